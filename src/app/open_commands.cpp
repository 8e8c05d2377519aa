/*
 * Lets the user choose a document file, checks its header and hands it to the application to open.
 * A chosen path runs from the dialog through the header check to a question that can still stop
 * the opening: the limit on configurations, or the closing of another comparison. Entries of the
 * recent-file list skip both steps and go straight to the application. Opening a configuration or
 * a recent file lifts the suppression of automatic comparisons for the length of the command and
 * sets it again afterwards.
 */
#include "app/open_commands.h"

#include "app/app_services.h"
#include "app/auto_comparisons.h"
#include "app/custom_file_dialog.h"
#include "app/main_frame.h"
#include "app/shell_seams.h"
#include "app/string_ids.h"
#include "app/torvane_app.h"
#include "documents/config_doc.h"
#include "documents/document_finders.h"
#include "foundation/message_sink.h"
#include "foundation/messages.h"
#include "foundation/storage_helper.h"
#include "foundation/string_table.h"
#include "uikit/command_ids.h"
#include "uikit/doc_template.h"
#include "uikit/window_helpers.h"

#include <QAction>
#include <QWidget>

#include <exception>

namespace {

[[nodiscard]] std::optional<std::string> showDocumentFileDialog(const OPEN_FILE_REQUEST& request)
{
    QStringList filters;
    if (!request.filterName.empty())
        filters << QString::fromStdString(request.filterName);
    // The all-files filter comes last, so the document kind's own filter, when it has a name, is
    // the first in the list.
    filters << QString::fromStdString(request.allFilesName);
    CCustomFileDialog dialog(GetTorvaneApp() ? GetTorvaneApp()->GetMainWindow() : nullptr,
                             QString::fromStdString(request.title),
                             QString::fromStdString(request.initialFolder), filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

OpenFileDialog openFileDialog(CTorvaneApp& app)
{
    // A dialog installed in the application's seams takes precedence; the document file dialog is
    // only the fallback. The function is returned by value, so the caller holds its own copy.
    const OpenFileDialog& installed = app.Seams().openFileDialog;
    return installed ? installed : OpenFileDialog(showDocumentFileDialog);
}

[[nodiscard]] std::optional<std::string> chooseFile(CTorvaneApp& app, DocTemplateId kind, unsigned titleId)
{
    OPEN_FILE_REQUEST request;
    request.title = LoadStringOrThrow(titleId);
    const DOC_STRINGS& strings = app.GetTemplate(kind).GetDocStrings();
    request.initialFolder = FileDialogFolder(strings.filterExt).toStdString();
    request.filterName = strings.filterName;
    request.allFilesName = LoadStringOrThrow(IDS_ALL_FILES_FILTER);
    std::optional<std::string> path = openFileDialog(app)(request);
    // An installed dialog may answer with an empty path instead of none; both count as Cancel, so
    // callers need to test only for a value.
    if (!path || path->empty())
        return std::nullopt;
    // This comes before the caller's header check, so it also happens for a file that is then
    // refused.
    app.Services().RememberOpenedFile(*path);
    return path;
}

// At once, not later: the component marks and the caption must show the
// documents as they are now.
void repaintMainWindow(const CTorvaneApp& app)
{
    if (QWidget* window = app.GetMainWindow())
        window->repaint();
}

// The comparison commands differ only in their kind, texts and template.
void openComparison(CTorvaneApp& app, DocTemplateId kind, int headerKind, unsigned titleId,
                    unsigned refusalId, bool (CAutoComparisons::*closeOther)(const CTorvaneDoc*))
{
    if (const std::optional<std::string> path = chooseFile(app, kind, titleId)) {
        // The header is checked before another comparison is asked to close, so choosing a wrong
        // file leaves the open one alone. When closeOther returns false, nothing is opened. The
        // null argument names no document to be spared.
        if (!CheckDocumentFile(*path, headerKind).valid)
            ShowMessageBox(refusalId);
        else if ((app.Comparisons().*closeOther)(nullptr))
            app.OpenDocumentFile(*path, kind);
    }
    // Reached after Cancel and after a refusal as well, since the dialog has covered the window in
    // those cases too.
    repaintMainWindow(app);
}

} // namespace

DOCUMENT_FILE_CHECK CheckDocumentFile(const std::filesystem::path& path, int kind)
{
    // Starts out invalid with version 0.0, which is what each early return hands back; the version
    // numbers mean something only when valid is true.
    DOCUMENT_FILE_CHECK check;
    CStorageHelper root;
    if (Failed(root.OpenDocument(path)))
        return check;
    std::int16_t version = 0;
    int readKind = 0;
    const HRESULT hr = root.ReadHeader(version, readKind);
    if (Failed(hr) || readKind != kind) {
        ShowFileError(Failed(hr) ? DocumentReadError(hr) : hr);
        return check;
    }
    check.valid = true;
    // The version holds the major number in its high byte and the minor number in its low byte:
    // 0x0203 gives 2 and 3. Going through the unsigned type keeps a negative value from being
    // shifted as a signed number.
    check.major = (static_cast<std::uint16_t>(version) >> 8) & 0xFF;
    check.minor = static_cast<std::uint16_t>(version) & 0xFF;
    return check;
}

void OnFileOpenConfiguration(CTorvaneApp& app)
{
    // Lifted before the dialog appears and set again below, so automatic comparisons are
    // suppressed except while an opening command runs.
    app.Comparisons().SetSuppressAutoComparison(false);
    try {
        if (const std::optional<std::string> path =
                chooseFile(app, DocTemplateId::Config, IDS_OPEN_CONFIGURATION_FILE)) {
            const DOCUMENT_FILE_CHECK check = CheckDocumentFile(*path, DOCUMENT_KIND_CONFIG);
            if (!check.valid) {
                ShowMessageBox(IDS_NOT_A_CONFIGURATION);
            } else if (app.MayOpenAnotherConfiguration()) {
                // The cast gives null both when nothing was opened and when the document is of
                // another class; the version and the count are then left alone.
                if (auto* config =
                        qobject_cast<CConfigDoc*>(app.OpenDocumentFile(*path, DocTemplateId::Config))) {
                    // The version comes from the header check made before opening, so the document
                    // receives it here.
                    config->SetFileVersion(check.major, check.minor);
                    app.Finders().CountOpenConfigs();
                }
            }
        }
    } catch (const std::exception& error) {
        ShowCaptionedMessage(LoadStringOrThrow(IDS_CONFIG_NOT_LOADED) + error.what(),
                             LoadStringOrThrow(IDS_OPEN_ERROR_CAPTION), MB_OK | MB_ICONERROR);
    }
    // Placed after the try block so that success, Cancel, a refusal and a caught exception all
    // pass through it.
    app.Comparisons().SetSuppressAutoComparison(true);
    repaintMainWindow(app);
}

void OnPerfCompOpen(CTorvaneApp& app)
{
    // The template, the header kind, the texts and the closing method must all belong to the same
    // kind of comparison. The compiler cannot notice a mix-up, because both comparison commands
    // pass arguments of the same types.
    openComparison(app, DocTemplateId::PerfComp, DOCUMENT_KIND_PERF_COMP, IDS_OPEN_PERF_COMP_TABLE,
                   IDS_NOT_A_COMPARISON_TABLE, &CAutoComparisons::CloseOtherPerfCompDoc);
}

void OnSimCompOpen(CTorvaneApp& app)
{
    openComparison(app, DocTemplateId::SimComp, DOCUMENT_KIND_SIM_COMP, IDS_OPEN_SIM_COMP_TABLE,
                   IDS_NOT_A_SIMULATION_TABLE, &CAutoComparisons::CloseOtherSimCompDoc);
}

bool OnOpenRecentFile(CTorvaneApp& app, int index)
{
    const std::vector<std::string>& entries = app.Services().RecentFiles().GetEntries();
    // The list can be shorter than the menu's fixed number of entries, so an index past its end is
    // refused before anything else is touched.
    if (index < 0 || index >= static_cast<int>(entries.size()))
        return false;
    // A copy: opening the file moves it to the top of the list.
    const std::string path = entries[static_cast<std::size_t>(index)];
    app.Comparisons().SetSuppressAutoComparison(false);
    const bool opened = app.OpenDocumentFile(path) != nullptr;
    app.Comparisons().SetSuppressAutoComparison(true);
    return opened;
}

void ConnectOpenCommands(CMainFrame& frame, CTorvaneApp& app)
{
    frame.SetCommandHandler(ID_FILE_OPEN_CONFIGURATION, [&app] { OnFileOpenConfiguration(app); });
    frame.SetCommandHandler(ID_PERF_COMP_OPEN, [&app] { OnPerfCompOpen(app); });
    frame.SetCommandHandler(ID_SIM_COMP_OPEN, [&app] { OnSimCompOpen(app); });
    // The identifiers of the recent-file commands must follow one another from ID_FILE_MRU_FILE1,
    // since the position is simply added to it.
    for (int index = 0; index < CAppServices::RECENT_FILE_COUNT; ++index) {
        QAction* action = frame.Command(ID_FILE_MRU_FILE1 + index);
        if (!action)
            continue;
        // Read before the update function can overwrite it, so that the original text can return
        // when the entry names no file.
        const QString placeholder = action->text();
        // A file that does not open has told the user why.
        frame.SetCommandHandler(
            ID_FILE_MRU_FILE1 + index, [&app, index] { static_cast<void>(OnOpenRecentFile(app, index)); },
            [&app, action, placeholder, index] {
                // Runs each time the command states are recomputed, so text, visibility and
                // enabling follow the current list. With two files, entries 0 and 1 read "&1" and
                // "&2" followed by their paths, and the later ones are hidden.
                const std::vector<std::string>& entries = app.Services().RecentFiles().GetEntries();
                const bool present = index < static_cast<int>(entries.size());
                // The entry's number is its mnemonic, as the menus of other programs number them.
                action->setText(present ? QStringLiteral("&%1 %2").arg(index + 1).arg(QString::fromStdString(
                                              entries[static_cast<std::size_t>(index)]))
                                        : placeholder);
                // The list grows as files are opened: the first line stands
                // in for an empty list, the others show only when they name a
                // file.
                if (index > 0)
                    action->setVisible(present);
                return COMMAND_STATE{present, {}};
            });
    }
}
