/*
 * Runs the program from start to finish while a timer lets a walker work its windows, and supplies
 * the small moves, readings, pictures, steps and answers that walks are written with. RunWalk sets
 * up the timers and the message sink and then stays inside RunTorvane until the program ends, so
 * the other functions here that reach into the program are meant to be called from a step, while
 * it runs. The moves act at once and mostly stay silent when a row or an item is missing; those
 * that return a bool let a step's act be tried again at the next look. The readings ask the
 * running program anew at each call and keep nothing between calls.
 */
#include "walk_steps.h"

#include "app/app_services.h"
#include "app/main_frame.h"
#include "app/print_reports_dialog.h"
#include "app/run_torvane.h"
#include "app/torvane_app.h"
#include "app/welcome_dialog.h"
#include "dialogs/engine_dialog.h"
#include "documents/config_doc.h"
#include "documents/document_finders.h"
#include "documents/journey_doc.h"
#include "foundation/lock_holder.h"
#include "foundation/recording_canvas.h"
#include "foundation/services.h"
#include "foundation/settings_store.h"
#include "foundation/storage_helper.h"
#include "foundation/version.h"
#include "model/config.h"
#include "people/accounts/access_code_setup.h"
#include "people/login_dialog.h"
#include "reports/views/config_view.h"
#include "ui_engine_dialog.h"
#include "uikit/command_ids.h"
#include "uikit/message_box_sink.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace walk {

// The walker, both timers and the message sink are locals that the program uses through references
// and pointers, so they have to stay alive until RunTorvane has returned. The result gives the
// number of steps beside the names of those taken, so that a test can tell a finished walk from
// one that the program's end cut short.
WALK_RESULT RunWalk(const CAccessCodeCheck* codes, Steps steps, std::vector<Answer> answers, Start start)
{
    CWalker walker(std::move(steps), std::move(answers));
    QTimer look;
    // The timer ticks inside whichever event loop is running, a modal dialog's own loop included.
    // That is how the walk reaches a dialog while the code that opened it is still waiting for it.
    QObject::connect(&look, &QTimer::timeout, [&walker] { walker.Look(); });
    look.start(50);

    // A wait for a lock runs no event loop that exit() could end: a walk
    // stopped there has its waiter stop at the wait's next look.
    std::optional<CScriptedLockWaiter> stopWaiting;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // Gathers what the screen shows before it ends the program, since the windows are gone
    // afterwards. A stuck message box would be told as "QMessageBox: its text, focus on
    // QPushButton" and the button's object name.
    QObject::connect(&watchdog, &QTimer::timeout, [&walker, &stopWaiting] {
        QWidget* modal = QApplication::activeModalWidget();
        QString shown =
            modal ? QString::fromLatin1(modal->metaObject()->className()) : QStringLiteral("none");
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            shown += QStringLiteral(": ") + box->text();
        if (auto* files = qobject_cast<QFileDialog*>(modal))
            shown += QStringLiteral(": ") + files->selectedFiles().join(QLatin1Char(','));
        if (const QWidget* focus = QApplication::focusWidget())
            shown += QStringLiteral(", focus on ") + QString::fromLatin1(focus->metaObject()->className()) +
                     QLatin1Char(' ') + focus->objectName();
        qWarning("walk-through stopped at step %s, modal window %s", walker.Waiting().c_str(),
                 qPrintable(shown));
        QCoreApplication::exit(99);
        // The waiter is made only now, so that lock waits before the stop run as usual. Its answer
        // is false whatever the file and the count, and it lasts until RunWalk returns.
        stopWaiting.emplace([](const fs::path&, int) { return false; });
    });
    // 120000 ms are two minutes for the whole run: the timer is started once, and no step starts
    // it again.
    watchdog.start(120000);

    // For a returning user the running version is stored before the program starts. When Init
    // fails, StoreCurrent is not tried; either failure gives a warning and the walk goes on. The
    // block also ends the settings object before the program starts.
    if (start == Start::Again) {
        CSettingsStore settings;
        CVersion version(settings);
        if (version.Init() != 0 || version.StoreCurrent() != 0)
            qWarning("walk-through: the running version was not stored");
    }
    CMessageBoxSink boxes;
    SetMessageSink(&boxes);
    TORVANE_RUN run;
    run.boxes = &boxes;
    run.codes = codes;
    run.splashMilliseconds = start == Start::FirstTime ? 600 : 0;
    const int result = RunTorvane(run);
    // The sink is taken out again before boxes goes out of scope, as the pointer would otherwise
    // outlive the object.
    SetMessageSink(nullptr);
    return {result, walker.StepCount(), walker.Taken()};
}

// Clears the field first, so that the text replaces what stood there, then sends it key by key, so
// that the field's validator and its edit signals work as they do for a person. The text is read
// as UTF-8.
void Type(QLineEdit* field, const char* text)
{
    field->clear();
    QTest::keyClicks(field, QString::fromUtf8(text));
}

void Click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// The box must hold the button asked for: button() gives null for one that it lacks.
void ClickButton(QDialogButtonBox* buttons, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(buttons->button(which), Qt::LeftButton);
}

// Chooses nothing when no row or more than one has this text, and does not tell the caller, who
// sees it only from what the dialog shows later.
void ChooseExactRow(QListWidget* list, const QString& name)
{
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    if (found.size() == 1) {
        list->scrollToItem(found.front());
        list->setCurrentItem(found.front());
    }
}

// A tab ends the first column, so "Flatbed" takes the row "Flatbed" or one that goes on with a
// tab, but not "Flatbed Long". Without a match the choice stays as it was.
void ChooseRowStarting(QListWidget* list, const QString& start)
{
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->text() == start ||
            list->item(row)->text().startsWith(start + QLatin1Char('\t'))) {
            list->scrollToItem(list->item(row));
            list->setCurrentRow(row);
            return;
        }
}

bool ChooseRowHolding(QListWidget* list, const QString& text)
{
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchContains);
    if (found.isEmpty())
        return false;
    list->setCurrentItem(found.front());
    return true;
}

// The match ignores case. When no item starts with the text, findText gives -1, and the box is
// left with no item chosen.
void ChooseItemStarting(QComboBox* box, const QString& text)
{
    box->setCurrentIndex(box->findText(text, Qt::MatchStartsWith));
}

// True means that the key was sent to a widget, not that the widget did anything with it.
bool Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // An open menu takes the keys first.
    QWidget* target = QApplication::activePopupWidget();
    if (!target)
        target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    if (!target)
        return false;
    QTest::keyClick(target, key, modifiers);
    return true;
}

// The window itself has to be the active one; a dialog in front of it makes this false. The focus
// is asked for too, because Press would otherwise fall back to the window as a whole.
bool HasKeyboard(QWidget* window)
{
    return QApplication::activeWindow() == window && QApplication::focusWidget();
}

// Qt's dialog fills in its own proposal once it has read the folder, which
// on a busy machine comes after the name typed here, and selectFile leaves
// the name field alone while it has the focus: the name is typed into the
// field, again until a later look still finds it.
bool FileChosen(QFileDialog* files, const fs::path& wanted)
{
    // Paths are compared as they are written, without looking at the disk, so wanted has to be
    // spelled as the dialog reports its files: a relative path would never match an absolute one.
    const QStringList chosen = files->selectedFiles();
    if (chosen.size() == 1 && fs::path(chosen.front().toStdString()) == wanted)
        return true;
    const QString path = QString::fromStdString(wanted.string());
    if (auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->setText(path);
    else
        files->selectFile(path);
    return false;
}

// Finds the entry by its id first, then sets the controls from its values, each list being
// searched after the choice before it was made. An unknown id leaves the dialog untouched.
void ChooseRating(CEngineDialog* dialog, int ratingId)
{
    const ENGINE_RATING_ENTRY* entry = nullptr;
    for (const auto& one : dialog->Select().Entries())
        if (one->ratingId == ratingId)
            entry = one.get();
    if (!entry)
        return;
    const Ui::EngineDialog& ui = dialog->Controls();
    ui.ratingType->setCurrentIndex(ui.ratingType->findData(entry->ratingType));
    ui.year->setCurrentIndex(ui.year->findData(entry->modelYear));
    const QList<QListWidgetItem*> types =
        ui.engineType->findItems(QString::fromStdString(entry->model), Qt::MatchFixedString);
    if (!types.isEmpty())
        ui.engineType->setCurrentItem(types.front());
    // The row is found by the id it carries as data, as the text of a row need not tell two
    // ratings apart.
    for (int row = 0; row < ui.rating->count(); ++row)
        if (ui.rating->item(row)->data(Qt::UserRole).toInt() == ratingId)
            ui.rating->setCurrentRow(row);
}

// Adds to the selection and clears nothing chosen before. A name that no row has is passed over in
// silence.
void SelectReports(CPrintReportsDialog* dialog, const QStringList& names)
{
    for (int row = 0; row < dialog->ReportList()->count(); ++row) {
        QListWidgetItem* item = dialog->ReportList()->item(row);
        if (names.contains(item->text()))
            item->setSelected(true);
    }
}

// Sets the running program's own printer, so the format and the file name hold for later prints
// too, until something changes them.
void PrintTo(const fs::path& pdf)
{
    QPrinter& printer = GetTorvaneApp()->Services().Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
}

const CConfigDoc* CurrentConfig()
{
    return GetTorvaneApp()->Finders().GetCurrentConfigDoc();
}

// Gives -1 when no configuration is current, which a test can use as its "not read yet" value as
// well.
int CurrentRating()
{
    const CConfigDoc* config = CurrentConfig();
    return config ? config->GetConfig().GetEngine().GetRatingId() : -1;
}

// Null both when there is no journey document and when it holds no route yet. The pointer leads
// into the document, so it should not be kept beyond the step that asked for it.
const CLoadedRoute* CurrentRoute()
{
    const auto* route = qobject_cast<const CJourneyDoc*>(GetTorvaneApp()->Finders().FindRouteDoc());
    return route && route->HasRoute() ? &route->GetLoadedRoute() : nullptr;
}

QStringList ComponentMarks(const CMainFrame* frame)
{
    QStringList all;
    for (int component = 0; component < CONFIG_COMPONENT_COUNT; ++component)
        all << frame->ComponentMark(component);
    return all;
}

int SubWindowCount(const CMainFrame* frame)
{
    return static_cast<int>(frame->MdiArea()->subWindowList().size());
}

int OpenConfigurations()
{
    return GetTorvaneApp()->Finders().GetOpenConfigCount();
}

// Goes down the tree and joins the names with slashes: a stream B in a storage A is kept under
// "A/B". The root has an empty path, so that no key starts with a slash.
void CollectStreams(const CStorageElement& element, const std::string& path,
                    std::map<std::string, std::vector<std::uint8_t>>& streams)
{
    if (!element.m_IsStorage) {
        streams[path] = element.m_Bytes;
        return;
    }
    for (const auto& [name, child] : element.m_Children)
        CollectStreams(*child, path.empty() ? name : path + "/" + name, streams);
}

// Writes the configuration into a storage in memory. A failed write gives an empty map, and two
// failures would compare equal, so a comparison should also check that the map holds something.
std::map<std::string, std::vector<std::uint8_t>> ConfigStreams(const CConfig& config)
{
    const std::shared_ptr<CStorageElement> root = CStorageElement::NewStorage();
    CStorageHelper storage(root);
    std::map<std::string, std::vector<std::uint8_t>> streams;
    if (Succeeded(config.WriteStream(storage)))
        CollectStreams(*root, {}, streams);
    return streams;
}

// Has each summary view draw itself once more, onto a canvas that records the texts. Subwindows
// with another kind of view are skipped, and without a summary window the list is empty.
QStringList SummaryTexts(CMainFrame* frame)
{
    QStringList texts;
    for (QMdiSubWindow* window : frame->MdiArea()->subWindowList())
        if (auto* view = qobject_cast<CConfigView*>(window->widget())) {
            CRecordingCanvas canvas;
            view->OnDraw(canvas);
            for (const std::string& text : canvas.TextStrings())
                texts << QString::fromStdString(text);
        }
    return texts;
}

// With no picture folder set there is nothing to do, and that counts as success. Otherwise
// pdftoppm gets the folder and name as a prefix, to which it adds the page number and the
// extension. False covers a tool that does not start, one that takes over a minute and one that
// ends with an error.
bool ShotsOfPdf(const fs::path& pdf, const char* name, int dpi)
{
    const QByteArray folder = qgetenv("TORVANE_SHOTS_DIR");
    if (folder.isEmpty())
        return true;
    QProcess raster;
    raster.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                  QString::fromStdString(pdf.string()),
                  QString::fromUtf8(folder) + QLatin1Char('/') + QLatin1String(name)});
    return raster.waitForFinished(60000) && raster.exitCode() == 0;
}

QStringList ShowPopup(CMainFrame* frame, const QString& title, const char* shot)
{
    QStringList items;
    for (QAction* action : frame->menuBar()->actions()) {
        // The title is compared with the action's text as it was set, so a mnemonic's & belongs in
        // it.
        if (action->text() != title || !action->menu())
            continue;
        QMenu* menu = action->menu();
        // popup() returns at once, where exec() would wait for a person; the events are then
        // processed so that the menu is painted before its picture is taken. Disabled items are
        // listed too, hidden ones and separators are not.
        menu->popup(frame->mapToGlobal(frame->menuBar()->actionGeometry(action).bottomLeft()));
        QCoreApplication::processEvents();
        Shot(menu, shot);
        for (QAction* item : menu->actions())
            if (item->isVisible() && !item->isSeparator())
                items << item->text();
        menu->hide();
    }
    return items;
}

void ShotAtScreenSizes(QWidget* frame, const char* name)
{
    const QSize before = frame->size();
    // The width goes into the picture's name, so "x" gives "x-1920" and "x-1024". Events are
    // processed after each resize, so that the layout has followed before the picture.
    for (const QSize size : {QSize(1920, 1080), QSize(1024, 700)}) {
        frame->resize(size);
        QCoreApplication::processEvents();
        Shot(frame, std::string(name) + "-" + std::to_string(size.width()));
    }
    frame->resize(before);
}

void ShotOfMainWindow(CMainFrame* frame, const char* name)
{
    // Leaves before anything is moved or closed, so a run without pictures keeps its windows.
    if (qgetenv("TORVANE_SHOTS_DIR").isEmpty())
        return;
    const QRect before = frame->geometry();
    frame->showNormal();
    frame->resize(1280, 800);
    QCoreApplication::processEvents();
    for (QMdiSubWindow* window : frame->MdiArea()->subWindowList()) {
        const QString title = window->windowTitle();
        // Here the whole title has to match, while the placing below asks only how a title ends. A
        // summary with something in front of those words therefore stays open and is given the
        // left side.
        if (title == QLatin1String("Configuration Summary") ||
            title == QLatin1String("Performance Comparison Table"))
            window->close();
    }
    QCoreApplication::processEvents();
    const QSize area = frame->MdiArea()->viewport()->size();
    // The summary gets 9/20 of the width: of 1200 pixels it takes 540 and leaves 660 for the
    // charts. The lower chart takes the height that remains after halving, so 701 becomes 350 and
    // 351 with no gap.
    const int left = area.width() * 9 / 20;
    for (QMdiSubWindow* window : frame->MdiArea()->subWindowList()) {
        const QString title = window->windowTitle();
        if (title.endsWith(QLatin1String("Configuration Summary")))
            window->setGeometry(0, 0, left, area.height());
        else if (title.endsWith(QLatin1String("Acceleration")))
            window->setGeometry(left, 0, area.width() - left, area.height() / 2);
        else if (title.endsWith(QLatin1String("Gradeability")))
            window->setGeometry(left, area.height() / 2, area.width() - left,
                                area.height() - area.height() / 2);
    }
    QCoreApplication::processEvents();
    Shot(frame, name);
    frame->setGeometry(before);
}

// The step keeps the pointer, not a copy of the text, so code has to live until the step runs, as
// a string literal does.
Step LogIn(const char* code)
{
    return Modal<CLoginDialog>("log in")
        .Do([code](CLoginDialog* login) {
            Type(login->NameEdit(), "guest");
            Type(login->PasswordEdit(), code);
        })
        .Then([](CLoginDialog* login) { login->accept(); });
}

Answer ContinueWelcome()
{
    return AnswerTo<CWelcome>([](CWelcome* welcome) { welcome->ContinueButton()->click(); });
}

// No is looked for first, so a box that has both buttons is declined. A box with neither is left
// open.
Answer DeclineOrAcknowledge()
{
    return AnswerTo<QMessageBox>([](QMessageBox* box) {
        if (box->button(QMessageBox::No))
            box->button(QMessageBox::No)->click();
        else if (box->button(QMessageBox::Ok))
            box->button(QMessageBox::Ok)->click();
    });
}

Answer Decline()
{
    return AnswerTo<QMessageBox>([](QMessageBox* box) {
        if (box->button(QMessageBox::No))
            box->button(QMessageBox::No)->click();
    });
}

// Returns false for a box about something else, which leaves that box to the walk's other answers.
Answer DeclineNotes()
{
    return AnswerTo<QMessageBox>([](QMessageBox* box) {
        if (!box->text().contains(QLatin1String("advisory notes")) || !box->button(QMessageBox::No))
            return false;
        box->button(QMessageBox::No)->click();
        return true;
    });
}

bool HasButton(QMessageBox* box, QMessageBox::StandardButton which)
{
    return box->button(which) != nullptr;
}

// The button must be there when the step is left; a step makes sure of it by waiting with
// HasButton.
std::function<void(QMessageBox*)> Pick(QMessageBox::StandardButton which)
{
    return [which](QMessageBox* box) { box->button(which)->click(); };
}

Step Command(std::string name, int command)
{
    return Main(std::move(name)).Then(Trigger(command));
}

// When returns a reference to the temporary step that Main made, so the step is moved out into the
// result before the temporary ends.
StepIn<CMainFrame> WithConfiguration(std::string name, bool complete)
{
    return std::move(Main(std::move(name)).When([complete](CMainFrame*) {
        return CurrentConfig() && (!complete || GetTorvaneApp()->Finders().IsCurrentConfigComplete());
    }));
}

StepIn<QFileDialog> ChooseFile(std::string name, const fs::path& file)
{
    // The file is copied into the act, which may run at several looks until the dialog holds it.
    // QFileDialog keeps its own accept() protected, so it is called through QDialog, where it is
    // public; being virtual, it is still the file dialog's that runs.
    return std::move(Modal<QFileDialog>(std::move(name))
                         .Do([file](QFileDialog* files) { return FileChosen(files, file); })
                         .Then([](QFileDialog* files) { static_cast<QDialog*>(files)->accept(); }));
}

// Two steps, because the command opens a modal dialog that must be up before the second can work
// in it. The second is named after the file, such as "choose Manual T10-1650.cfg".
Steps OpenFile(const fs::path& file)
{
    return {Command("open", ID_FILE_OPEN_CONFIGURATION),
            ChooseFile("choose " + file.filename().string(), file)};
}

} // namespace walk
