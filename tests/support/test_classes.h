#pragma once
// The test classes of one folder build one program: each class registers
// itself here instead of bringing its own main, and the program runs the class
// its first argument names (support/qtest_main.cpp). Each class still runs in
// a process of its own under ctest, so what one class leaves behind in the
// process (settings, installed sinks, the application object) never reaches
// another.
#include <QTest>

namespace torvane_test {

// What a class needs before it is made, as QtTest's own mains give it.
enum class AppKind {
    Widgets, // a QApplication
    Core,    // a QCoreApplication, for classes that open no window
    None,    // none at all
};

struct TestClass {
    const char* name;
    AppKind kind;
    void (*initMain)();
    int (*run)(int argc, char** argv);
};

bool RegisterTestClass(const TestClass& testClass);

} // namespace torvane_test

#define TORVANE_TEST_CLASS_OF_KIND(TestObject, appKind)                                                      \
    namespace {                                                                                              \
    [[maybe_unused]] const bool registered##TestObject = torvane_test::RegisterTestClass(                    \
        {#TestObject, appKind, [] { QTest::Internal::callInitMain<TestObject>(); },                          \
         [](int argc, char** argv) {                                                                         \
             TestObject tc;                                                                                  \
             QTEST_SET_MAIN_SOURCE_PATH                                                                      \
             return QTest::qExec(&tc, argc, argv);                                                           \
         }});                                                                                                \
    }

#define TORVANE_TEST_CLASS(TestObject) TORVANE_TEST_CLASS_OF_KIND(TestObject, torvane_test::AppKind::Widgets)
#define TORVANE_TEST_CLASS_GUILESS(TestObject)                                                               \
    TORVANE_TEST_CLASS_OF_KIND(TestObject, torvane_test::AppKind::Core)
#define TORVANE_TEST_CLASS_APPLESS(TestObject)                                                               \
    TORVANE_TEST_CLASS_OF_KIND(TestObject, torvane_test::AppKind::None)
