// The main of every QtTest program: `<program> <TestClass> [QtTest options]`
// runs that class, `<program> --classes` lists the program's classes (the
// build reads the list to make one ctest entry per class).
#include "test_classes.h"

#include <QApplication>
#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<torvane_test::TestClass>& Registered()
{
    static std::vector<torvane_test::TestClass> classes;
    return classes;
}

int Usage(const char* program)
{
    std::fprintf(stderr, "usage: %s <test class> [QtTest options]\n       %s --classes\nclasses:\n", program,
                 program);
    for (const auto& testClass : Registered())
        std::fprintf(stderr, "  %s\n", testClass.name);
    return 2;
}

} // namespace

bool torvane_test::RegisterTestClass(const TestClass& testClass)
{
    Registered().push_back(testClass);
    return true;
}

int main(int argc, char** argv)
{
    auto& classes = Registered();
    std::sort(classes.begin(), classes.end(),
              [](const auto& a, const auto& b) { return std::strcmp(a.name, b.name) < 0; });
    if (argc >= 2 && std::strcmp(argv[1], "--classes") == 0) {
        for (const auto& testClass : classes)
            std::printf("%s\n", testClass.name);
        return 0;
    }
    if (argc < 2)
        return Usage(argv[0]);
    const auto found = std::find_if(classes.begin(), classes.end(), [&](const auto& testClass) {
        return std::strcmp(testClass.name, argv[1]) == 0;
    });
    if (found == classes.end()) {
        std::fprintf(stderr, "no test class %s here\n", argv[1]);
        return Usage(argv[0]);
    }

    // QtTest sees the program name and the options, as under its own main.
    std::vector<char*> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);

    found->initMain();
    std::unique_ptr<QCoreApplication> app;
    if (found->kind == torvane_test::AppKind::Widgets)
        app = std::make_unique<QApplication>(count, arguments.data());
    else if (found->kind == torvane_test::AppKind::Core)
        app = std::make_unique<QCoreApplication>(count, arguments.data());
    if (app)
        app->setAttribute(Qt::AA_Use96Dpi, true);
    return found->run(count, arguments.data());
}
