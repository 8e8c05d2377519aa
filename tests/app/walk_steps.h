#pragma once
// What the walk-throughs share: the program started as a user starts it, the
// steps and answers that most walks take (logging in, opening a file, a
// command of the main window) and the person's small moves in the program's
// windows (typing into a field, choosing a row, pressing a key).
#include "walk_runner.h"

#include "app/app_services.h"
#include "app/document_finders.h"
#include "app/main_frame.h"
#include "app/print_reports_dialog.h"
#include "app/run_torvane.h"
#include "app/torvane_app.h"
#include "app/welcome_dialog.h"
#include "dialogs/engine_dialog.h"
#include "documents/config_doc.h"
#include "documents/journey_doc.h"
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
#include <QComboBox>
#include <QCoreApplication>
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
#include <QtTest>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace walk {

namespace fs = std::filesystem;

struct WALK_RESULT {
    int exitCode = -1;
    std::size_t steps = 0;
    // The names of the steps taken, in order.
    std::vector<std::string> taken;
};

enum class Start {
    FirstTime, // the splash shown a while, the release notes not offered yet
    Again,     // a returning user: the release notes were offered at an earlier start
};

// Runs the program with the installation's codes while the walk answers its
// windows. A run stuck for two minutes ends with 99 and says at which step
// and window.
inline WALK_RESULT RunWalk(const CAccessCodeCheck* codes, Steps steps, std::vector<Answer> answers,
                           Start start = Start::Again)
{
    CWalker walker(std::move(steps), std::move(answers));
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&walker] { walker.Look(); });
    look.start(50);

    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&walker] {
        QWidget* modal = QApplication::activeModalWidget();
        QString shown = modal ? QString::fromLatin1(modal->metaObject()->className()) : QStringLiteral("none");
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            shown += QStringLiteral(": ") + box->text();
        if (auto* files = qobject_cast<QFileDialog*>(modal))
            shown += QStringLiteral(": ") + files->selectedFiles().join(QLatin1Char(','));
        if (const QWidget* focus = QApplication::focusWidget())
            shown += QStringLiteral(", focus on ") + QString::fromLatin1(focus->metaObject()->className()) +
                     QLatin1Char(' ') + focus->objectName();
        qWarning("walk-through stopped at step %s, modal window %s", walker.Waiting().c_str(), qPrintable(shown));
        QCoreApplication::exit(99);
    });
    watchdog.start(120000);

    if (start == Start::Again) {
        CSettingsStore settings;
        CVersion version(settings);
        version.Init();
        version.StoreCurrent();
    }
    CMessageBoxSink boxes;
    SetMessageSink(&boxes);
    TORVANE_RUN run;
    run.boxes = &boxes;
    run.codes = codes;
    run.splashMilliseconds = start == Start::FirstTime ? 600 : 0;
    const int result = RunTorvane(run);
    SetMessageSink(nullptr);
    return {result, walker.StepCount(), walker.Taken()};
}

// ---- A person's small moves ----------------------------------------------

inline void Type(QLineEdit* field, const char* text)
{
    field->clear();
    QTest::keyClicks(field, QString::fromUtf8(text));
}

inline void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

inline void ClickButton(QDialogButtonBox* buttons, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(buttons->button(which), Qt::LeftButton);
}

// Chooses the row whose text is name exactly.
inline void ChooseExactRow(QListWidget* list, const QString& name)
{
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    if (found.size() == 1) {
        list->scrollToItem(found.front());
        list->setCurrentItem(found.front());
    }
}

// Chooses the first row that is start, or whose first column is.
inline void ChooseRowStarting(QListWidget* list, const QString& start)
{
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->text() == start || list->item(row)->text().startsWith(start + QLatin1Char('\t'))) {
            list->scrollToItem(list->item(row));
            list->setCurrentRow(row);
            return;
        }
}

// Chooses the first row of list whose text holds text; false when there is
// none yet.
inline bool ChooseRowHolding(QListWidget* list, const QString& text)
{
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchContains);
    if (found.isEmpty())
        return false;
    list->setCurrentItem(found.front());
    return true;
}

inline void ChooseItemStarting(QComboBox* box, const QString& text)
{
    box->setCurrentIndex(box->findText(text, Qt::MatchStartsWith));
}

// A key as a person presses it: into the open menu, else the focused control
// of the active window. False when no window of the program is active, and
// the key is lost.
inline bool Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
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

// A person types into a window once it is there and has the keyboard.
inline bool HasKeyboard(QWidget* window)
{
    return QApplication::activeWindow() == window && QApplication::focusWidget();
}

// Puts wanted into the file dialog; true once the dialog holds exactly it,
// when the caller may accept. Qt's dialog fills in its own proposal once it
// has read the folder, which on a busy machine comes after the name typed
// here, and selectFile leaves the name field alone while it has the focus:
// the name is typed into the field, again until a later look still finds it.
inline bool FileChosen(QFileDialog* files, const fs::path& wanted)
{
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

// Picks the rating of that id in the engine dialog as a user does: its
// rating type, year, engine type, then its row.
inline void ChooseRating(CEngineDialog* dialog, int ratingId)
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
    for (int row = 0; row < ui.rating->count(); ++row)
        if (ui.rating->item(row)->data(Qt::UserRole).toInt() == ratingId)
            ui.rating->setCurrentRow(row);
}

// Selects the lines of the Print Reports list whose names are given.
inline void SelectReports(CPrintReportsDialog* dialog, const QStringList& names)
{
    for (int row = 0; row < dialog->ReportList()->count(); ++row) {
        QListWidgetItem* item = dialog->ReportList()->item(row);
        if (names.contains(item->text()))
            item->setSelected(true);
    }
}

// Where the print dialog's "print to file" is to write.
inline void PrintTo(const fs::path& pdf)
{
    QPrinter& printer = GetTorvaneApp()->Services().Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
}

// ---- What the program shows ----------------------------------------------

inline const CConfigDoc* CurrentConfig()
{
    return GetTorvaneApp()->Finders().GetCurrentConfigDoc();
}

inline int CurrentRating()
{
    const CConfigDoc* config = CurrentConfig();
    return config ? config->GetConfig().GetEngine().GetRatingId() : -1;
}

inline const CLoadedRoute* CurrentRoute()
{
    const auto* route = qobject_cast<const CJourneyDoc*>(GetTorvaneApp()->Finders().FindRouteDoc());
    return route && route->HasRoute() ? &route->GetLoadedRoute() : nullptr;
}

inline QStringList ComponentMarks(const CMainFrame* frame)
{
    QStringList all;
    for (int component = 0; component < CONFIG_COMPONENT_COUNT; ++component)
        all << frame->ComponentMark(component);
    return all;
}

inline int SubWindowCount(const CMainFrame* frame) { return static_cast<int>(frame->MdiArea()->subWindowList().size()); }

inline int OpenConfigurations()
{
    return GetTorvaneApp()->Finders().GetOpenConfigCount();
}

// Every stream a configuration writes, by its path in the document: what a
// saved configuration holds of each component, to compare two of them.
inline void CollectStreams(const CStorageElement& element, const std::string& path,
                           std::map<std::string, std::vector<std::uint8_t>>& streams)
{
    if (!element.m_IsStorage) {
        streams[path] = element.m_Bytes;
        return;
    }
    for (const auto& [name, child] : element.m_Children)
        CollectStreams(*child, path.empty() ? name : path + "/" + name, streams);
}

inline std::map<std::string, std::vector<std::uint8_t>> ConfigStreams(const CConfig& config)
{
    const std::shared_ptr<CStorageElement> root = CStorageElement::NewStorage();
    CStorageHelper storage(root);
    std::map<std::string, std::vector<std::uint8_t>> streams;
    if (Succeeded(config.WriteStream(storage)))
        CollectStreams(*root, {}, streams);
    return streams;
}

// The texts the configuration's summary window draws.
inline QStringList SummaryTexts(CMainFrame* frame)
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

// ---- Pictures ------------------------------------------------------------

// Saves every page of a printed PDF as a picture when the run asks for
// pictures; false when the pages could not be rasterised.
inline bool ShotsOfPdf(const fs::path& pdf, const char* name, int dpi = 60)
{
    const QByteArray folder = qgetenv("TORVANE_SHOTS_DIR");
    if (folder.isEmpty())
        return true;
    QProcess raster;
    raster.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), QString::fromStdString(pdf.string()),
                  QString::fromUtf8(folder) + QLatin1Char('/') + QLatin1String(name)});
    return raster.waitForFinished(60000) && raster.exitCode() == 0;
}

// The main window's popup of that title, opened and pictured, then closed;
// the texts of its items.
inline QStringList ShowPopup(CMainFrame* frame, const QString& title, const char* shot)
{
    QStringList items;
    for (QAction* action : frame->menuBar()->actions()) {
        if (action->text() != title || !action->menu())
            continue;
        QMenu* menu = action->menu();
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

// The main window pictured as a screen of 1920 x 1080 and one of 1024 x 700
// show it maximised, whatever the display the walk runs on.
inline void ShotAtScreenSizes(QWidget* frame, const char* name)
{
    const QSize before = frame->size();
    for (const QSize size : {QSize(1920, 1080), QSize(1024, 700)}) {
        frame->resize(size);
        QCoreApplication::processEvents();
        Shot(frame, std::string(name) + "-" + std::to_string(size.width()));
    }
    frame->resize(before);
}

// Saves the main window at a size that reads on a web page, for the README:
// the configuration's summary on the left, its two charts on the right, the
// windows it does not show (the start's empty configuration, the automatic
// comparison) closed. The window gets its size back afterwards.
inline void ShotOfMainWindow(CMainFrame* frame, const char* name)
{
    if (qgetenv("TORVANE_SHOTS_DIR").isEmpty())
        return;
    const QRect before = frame->geometry();
    frame->showNormal();
    frame->resize(1280, 800);
    QCoreApplication::processEvents();
    for (QMdiSubWindow* window : frame->MdiArea()->subWindowList()) {
        const QString title = window->windowTitle();
        if (title == QLatin1String("Configuration Summary") || title == QLatin1String("Performance Comparison Table"))
            window->close();
    }
    QCoreApplication::processEvents();
    const QSize area = frame->MdiArea()->viewport()->size();
    const int left = area.width() * 9 / 20;
    for (QMdiSubWindow* window : frame->MdiArea()->subWindowList()) {
        const QString title = window->windowTitle();
        if (title.endsWith(QLatin1String("Configuration Summary")))
            window->setGeometry(0, 0, left, area.height());
        else if (title.endsWith(QLatin1String("Acceleration")))
            window->setGeometry(left, 0, area.width() - left, area.height() / 2);
        else if (title.endsWith(QLatin1String("Gradeability")))
            window->setGeometry(left, area.height() / 2, area.width() - left, area.height() - area.height() / 2);
    }
    QCoreApplication::processEvents();
    Shot(frame, name);
    frame->setGeometry(before);
}

// ---- Steps and answers most walks take -----------------------------------

// The login of a returning user, as the guest with the code of the level.
inline Step LogIn(const char* code = "gearing")
{
    return Modal<CLoginDialog>("log in")
        .Do([code](CLoginDialog* login) {
            Type(login->NameEdit(), "guest");
            Type(login->PasswordEdit(), code);
        })
        .Then([](CLoginDialog* login) { login->accept(); });
}

inline Answer ContinueWelcome()
{
    return AnswerTo<CWelcome>([](CWelcome* welcome) { welcome->ContinueButton()->click(); });
}

// No where a box asks, OK where it tells.
inline Answer DeclineOrAcknowledge()
{
    return AnswerTo<QMessageBox>([](QMessageBox* box) {
        if (box->button(QMessageBox::No))
            box->button(QMessageBox::No)->click();
        else if (box->button(QMessageBox::Ok))
            box->button(QMessageBox::Ok)->click();
    });
}

// No where a box asks.
inline Answer Decline()
{
    return AnswerTo<QMessageBox>([](QMessageBox* box) {
        if (box->button(QMessageBox::No))
            box->button(QMessageBox::No)->click();
    });
}

// Not now, thank you, to the offer of the advisory notes.
inline Answer DeclineNotes()
{
    return AnswerTo<QMessageBox>([](QMessageBox* box) {
        if (!box->text().contains(QLatin1String("advisory notes")) || !box->button(QMessageBox::No))
            return false;
        box->button(QMessageBox::No)->click();
        return true;
    });
}

inline bool HasButton(QMessageBox* box, QMessageBox::StandardButton which) { return box->button(which) != nullptr; }

inline std::function<void(QMessageBox*)> Pick(QMessageBox::StandardButton which)
{
    return [which](QMessageBox* box) { box->button(which)->click(); };
}

inline Step Command(std::string name, int command) { return Main(std::move(name)).Then(Trigger(command)); }

// The main window with a configuration current (and complete when asked).
inline StepIn<CMainFrame> WithConfiguration(std::string name, bool complete = false)
{
    return std::move(Main(std::move(name)).When([complete](CMainFrame*) {
        return CurrentConfig() && (!complete || GetTorvaneApp()->Finders().IsCurrentConfigComplete());
    }));
}

// The file dialog, once it holds file, accepted.
inline StepIn<QFileDialog> ChooseFile(std::string name, const fs::path& file)
{
    return std::move(Modal<QFileDialog>(std::move(name))
                         .Do([file](QFileDialog* files) { return FileChosen(files, file); })
                         .Then([](QFileDialog* files) { static_cast<QDialog*>(files)->accept(); }));
}

// File > Open Configuration and the file chosen in its dialog.
inline Steps OpenFile(const fs::path& file)
{
    return {Command("open", ID_FILE_OPEN_CONFIGURATION), ChooseFile("choose " + file.filename().string(), file)};
}

} // namespace walk
