// Every dialog of the program, opened over a shipped sample as its command
// opens it, walked widget by widget: no two controls share a mnemonic, and
// every field has a label whose mnemonic leads to it (keyboard_checks.h). A
// dialog also fits a screen of 1024 x 700. With TORVANE_SHOTS_DIR set, each is
// kept there as a picture. A dialog laid out in a form shows every text that
// the form offers translators: one that the dialog replaces as it opens (a
// unit the user's settings choose) would be translated for nothing.
#include "app/app_services.h"
#include "dialog_keys.h"
#include "documents/config_doc.h"
#include "test_classes.h"

#include "app/torvane_app.h"
#include "app_test_folders.h"
#include "chart_checks.h"
#include "keyboard_checks.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace dialog_keys;

void KeepPicture(QWidget* dialog, const QString& name)
{
    const QString folder = qEnvironmentVariable("TORVANE_SHOTS_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    dialog->grab().save(folder + QStringLiteral("/dialog-") +
                        QString(name).replace(QLatin1Char(' '), QLatin1Char('-')) + QStringLiteral(".png"));
}

// Translates the texts of one form, the context its dialog is named after,
// into marked ones ("⟦revs/mile⟧"), and keeps each text the form asked for.
class CMarkingTranslator : public QTranslator {
public:
    explicit CMarkingTranslator(QByteArray context) : m_Context(std::move(context)) {}

    static QString Marked(const QString& text)
    {
        return QStringLiteral("\u27E6") + text + QStringLiteral("\u27E7");
    }
    const QSet<QString>& Asked() const { return m_Asked; }

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (!context || m_Context != context || !source || !*source)
            return {};
        m_Asked.insert(QString::fromUtf8(source));
        return Marked(QString::fromUtf8(source));
    }

private:
    QByteArray m_Context;
    mutable QSet<QString> m_Asked;
};

// Every text the dialog holds, shown or waiting for a state that shows it.
QStringList heldTexts(QWidget& dialog)
{
    QStringList texts{dialog.windowTitle()};
    QList<QWidget*> widgets = dialog.findChildren<QWidget*>();
    widgets.append(&dialog);
    for (QWidget* widget : widgets) {
        texts << widget->accessibleName() << widget->toolTip();
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            texts << group->title();
        if (auto* field = qobject_cast<QLineEdit*>(widget))
            texts << field->placeholderText();
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        if (auto* tree = qobject_cast<QTreeWidget*>(widget))
            for (int column = 0; column < tree->columnCount(); ++column)
                texts << tree->headerItem()->text(column);
    }
    return texts;
}

} // namespace

class TestDialogKeys : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup() { KeptBeside().clear(); }
    void everyMnemonicLeadsToOneControlAndEveryFieldHasOne_data();
    void everyMnemonicLeadsToOneControlAndEveryFieldHasOne();
    void theWalkFindsClashesAndUnlabelledFields();
    void everyTextAFormOffersTranslatorsIsShown_data();
    void everyTextAFormOffersTranslatorsIsShown();

private:
    std::unique_ptr<CAppTestFolders> m_Folders;
    std::unique_ptr<CTorvaneApp> m_App;
    std::unique_ptr<QMdiArea> m_Area;
    CConfigDoc* m_Doc = nullptr;
};

void TestDialogKeys::initTestCase()
{
    m_Folders = std::make_unique<CAppTestFolders>("torvane-dialog-keys", CAppTestFolders::Data::Shipped);
    m_App = std::make_unique<CTorvaneApp>(CTorvaneApp::DataLoad::AtStartUp);
    m_Area = std::make_unique<QMdiArea>();
    m_Area->resize(1024, 700);
    m_Area->show();
    m_App->SetMainWindow(m_Area.get(), m_Area.get());
    CScopedRecordingSink quiet;
    m_Doc = OpenSampleCopy(*m_App, m_Folders->Root(), "Manual T10-1650.cfg", "keys.cfg");
    QVERIFY(m_Doc);
}

void TestDialogKeys::cleanupTestCase()
{
    if (m_Doc) {
        m_Doc->SetModifiedFlag(false);
        m_Doc->OnCloseDocument();
    }
    m_App.reset();
    m_Area.reset();
    m_Folders.reset();
}

void TestDialogKeys::everyMnemonicLeadsToOneControlAndEveryFieldHasOne_data()
{
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < AllDialogs().size(); ++i)
        QTest::newRow(AllDialogs()[i].name) << static_cast<int>(i);
}

void TestDialogKeys::everyMnemonicLeadsToOneControlAndEveryFieldHasOne()
{
    QFETCH(int, index);
    const KEYS_DIALOG& entry = AllDialogs()[static_cast<std::size_t>(index)];
    CScopedRecordingSink quiet;
    KEYS_WORLD world{*m_App, *m_Doc, m_App->Services().DataFiles()};
    std::unique_ptr<QDialog> dialog = entry.open(world);
    QVERIFY(dialog);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    KeepPicture(dialog.get(), QString::fromLatin1(entry.name));

    const QStringList problems = keyboard_checks::KeyboardProblems(dialog.get());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    const QSize size = dialog->size();
    QVERIFY2(size.width() <= 1024 && size.height() <= 700,
             qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
    dialog->reject();
}

// The walk itself, on a window made to break each rule once.
void TestDialogKeys::theWalkFindsClashesAndUnlabelledFields()
{
    QDialog window;
    auto* ratio = new QLineEdit(&window);
    auto* ratioLabel = new QLabel(QStringLiteral("&Ratio:"), &window);
    ratioLabel->setBuddy(ratio);
    new QPushButton(QStringLiteral("T&ridem"), &window);
    auto* maker = new QComboBox(&window);
    auto* makerLabel = new QLabel(QStringLiteral("Manufacturer:"), &window);
    makerLabel->setBuddy(maker);
    new QLineEdit(&window);
    new QLabel(QStringLiteral("&Orphan"), &window);
    auto* shown = new QPushButton(QStringLiteral("Fish && &Chips"), &window);
    auto* hidden = new QPushButton(QStringLiteral("&Cached"), &window);
    hidden->hide();
    (void)shown;

    QStringList problems = keyboard_checks::KeyboardProblems(&window);
    problems.sort();
    QCOMPARE(problems.size(), 4);
    QVERIFY2(problems[0].startsWith(QStringLiteral("Alt+R is shared by ")), qPrintable(problems[0]));
    QVERIFY(problems[0].contains(QStringLiteral("QLineEdit")) &&
            problems[0].contains(QStringLiteral("T&ridem")));
    QVERIFY2(problems[1].startsWith(QStringLiteral("field without a label: QLineEdit")),
             qPrintable(problems[1]));
    QCOMPARE(problems[2], QStringLiteral("label without a mnemonic: QLabel \"Manufacturer:\""));
    QCOMPARE(problems[3], QStringLiteral("mnemonic leads nowhere: QLabel \"&Orphan\""));
}

void TestDialogKeys::everyTextAFormOffersTranslatorsIsShown_data()
{
    everyMnemonicLeadsToOneControlAndEveryFieldHasOne_data();
}

void TestDialogKeys::everyTextAFormOffersTranslatorsIsShown()
{
    QFETCH(int, index);
    const KEYS_DIALOG& entry = AllDialogs()[static_cast<std::size_t>(index)];
    CScopedRecordingSink quiet;
    KEYS_WORLD world{*m_App, *m_Doc, m_App->Services().DataFiles()};
    // A form names its dialog after itself, and translates under that name.
    QByteArray form;
    {
        std::unique_ptr<QDialog> dialog = entry.open(world);
        QVERIFY(dialog);
        form = dialog->objectName().toUtf8();
    }
    if (form.isEmpty())
        QSKIP("built in code: no form offers its texts");
    CMarkingTranslator marking(form);
    QCoreApplication::installTranslator(&marking);
    const auto uninstall = qScopeGuard([&marking] { QCoreApplication::removeTranslator(&marking); });
    std::unique_ptr<QDialog> dialog = entry.open(world);
    QVERIFY(dialog);
    // Run as the program runs it: some dialogs fill themselves in exec.
    QStringList held;
    QTimer::singleShot(0, dialog.get(), [&held, &dialog] {
        held = heldTexts(*dialog);
        dialog->reject();
    });
    dialog->exec();
    // A form asks for its title at least: none asked means the translator
    // was never consulted under the form's name, and nothing was checked.
    QVERIFY2(!marking.Asked().isEmpty(), form.constData());

    QStringList replaced;
    for (const QString& text : marking.Asked()) {
        const QString marked = CMarkingTranslator::Marked(text);
        if (std::none_of(held.begin(), held.end(),
                         [&marked](const QString& shown) { return shown.contains(marked); }))
            replaced << text;
    }
    replaced.sort();
    QVERIFY2(replaced.isEmpty(), qPrintable(QString::fromUtf8(form) + QStringLiteral(": ") +
                                            replaced.join(QStringLiteral(" | "))));
}

TORVANE_TEST_CLASS(TestDialogKeys)
#include "test_dialog_keys.moc"
