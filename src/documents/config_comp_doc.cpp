/*
 * Keeps the two lists behind a performance comparison, configuration rows and engine power
 * entries, and runs the commands that change or plot them. An added row passes the capacity and
 * name checks, replaces its namesake, goes to the end of the list and is written to disk before
 * the views update. Power entries take a similar path but are never written. The table editor
 * works on a copy that replaces the whole row store, and the plot command stores the chosen curve
 * before its window is built.
 */
#include "documents/config_comp_doc.h"

#include "documents/app_host.h"
#include "documents/app_seams.h"
#include "documents/comparison_file.h"
#include "documents/component_editors.h"
#include "documents/config_table_dialog.h"
#include "documents/result_window_kinds.h"
#include "documents/string_ids.h"
#include "foundation/feature_tracker.h"
#include "foundation/message_sink.h"
#include "foundation/messages.h"
#include "foundation/services.h"
#include "foundation/storage_helper.h"
#include "foundation/string_table.h"
#include "model/config.h"
#include "simulation/automated_test.h"
#include "uikit/doc_template.h"
#include "uikit/view_formats.h"
#include "uikit/wait_cursor.h"

#include <QCoreApplication>
#include <QPointer>

#include <new>
#include <utility>

namespace {

constexpr const char* AUTO_COMPARISON_FILE = "AutoComp.pct";
// Only marked for translation here; the text stays as written until it is looked up under the
// "ComparisonFile" context.
constexpr const char* PERF_COMP_FILTER =
    QT_TRANSLATE_NOOP("ComparisonFile", "Perf. Comp. Files (*.pct);;All Files (*.*)");

constexpr const char* PERF_COMP_EXTENSION = ".pct";

} // namespace

std::filesystem::path CConfigCompDoc::AutoComparisonPath()
{
    return std::filesystem::path(GetUserDataFolder()) / AUTO_COMPARISON_FILE;
}

CConfigCompDoc::CConfigCompDoc()
    : CComparisonDoc({DOCUMENT_KIND, PERF_COMP_EXTENSION, PERF_COMP_FILTER, &CAppSeams::perfCompSaveDialog,
                      FEATURE_SAVE_PERFORMANCE_COMP}),
      m_ConfigStore(std::make_unique<CConfigStore>()), m_PerfStore(std::make_unique<CPerfStore>())
{
}

CConfigCompDoc::~CConfigCompDoc() = default;

// The paths are compared without consulting the disk, so a link or relative spelling of the same
// file does not count. A document with no path yet is not the automatic one.
bool CConfigCompDoc::isAutoComparison() const
{
    return !GetPathName().empty() && std::filesystem::path(GetPathName()) == AutoComparisonPath();
}

bool CConfigCompDoc::AddConfig(const CConfig& config, const std::string& name)
{
    // Checked before a namesake is removed: with the list full, even a name already in it is
    // refused, and a row must be removed first.
    if (m_ConfigStore->GetCount() >= CConfigStore::MAX_ROWS) {
        if (!IsAutomatedTestRunning())
            ShowMessageBox(IDS_DELETE_BEFORE_ADDING);
        return false;
    }
    if (name.empty()) {
        ShowMessageBox(IDS_TYPE_A_DESCRIPTION);
        return false;
    }
    const std::string description = AutoRowDescription(name, m_ConfigStore->GetCount());
    m_ConfigStore->RemoveDescription(description);
    CConfigTable& row = m_ConfigStore->AddRow();
    row.SetConfig(&config);
    row.m_Description = description;

    // The path must be set before saveAddition. From then on isAutoComparison holds for this
    // document, so RemoveConfig leaves its modified flag alone.
    if (GetPathName().empty())
        SetPathName(AutoComparisonPath().string(), false);
    // A failed save does not take the row back: false here means unsaved, and the views still show
    // the new row.
    const bool saved = saveAddition();
    UpdateAllViews(nullptr);
    return saved;
}

bool CConfigCompDoc::RemoveConfig(const std::string& name)
{
    if (name.empty()) {
        ShowMessageBox(IDS_CANNOT_REMOVE_WITHOUT_ID);
        return false;
    }
    const bool removed = m_ConfigStore->RemoveDescription(name) > 0;
    // The automatic comparison is saved by its additions, not marked here.
    if (!isAutoComparison())
        SetModifiedFlag(true);
    UpdateAllViews(nullptr);
    return removed;
}

// The table is passed by value, so a refusal destroys it on return and the caller has nothing to
// free.
bool CConfigCompDoc::AddPowerTable(std::unique_ptr<CDataTable> table, const std::string& name,
                                   const std::string& description, const std::string& comment)
{
    if (m_PerfStore->GetCount() >= CConfigStore::MAX_ROWS) {
        if (!IsAutomatedTestRunning())
            ShowMessageBox(IDS_PERF_TABLE_FULL);
        return false;
    }
    if (name.empty()) {
        ShowMessageBox(IDS_NO_POWER_TABLE_DESCRIPTION);
        return false;
    }
    // Done only after both checks, so a refused call leaves the existing entry of that name in
    // place.
    m_PerfStore->RemoveName(name);
    auto entry = std::make_unique<CPerfTable>();
    entry->m_Name = name;
    entry->m_Description = description;
    entry->m_Comment = comment;
    entry->SetTable(std::move(table));
    try {
        m_PerfStore->m_Entries.push_back(std::move(entry));
    } catch (const std::bad_alloc&) {
        // An entry that is not listed would be lost: it goes, and the caller hears so.
        ShowMessageBox(IDS_ERROR_ADDING_POWER_TABLE);
        return false;
    }
    return true;
}

bool CConfigCompDoc::RemovePowerTable(const std::string& name)
{
    if (name.empty()) {
        ShowMessageBox(IDS_CANNOT_REMOVE_PERF_TABLE);
        return false;
    }
    const bool removed = m_PerfStore->RemoveName(name) > 0;
    UpdateAllViews(nullptr);
    return removed;
}

void CConfigCompDoc::OnEdit()
{
    CAppHost* app = GetAppHost();
    std::unique_ptr<CConfigStore> edited =
        EditComparisonTable(*m_ConfigStore, app ? app->GetMainWindow() : nullptr);
    if (!edited)
        return;
    // The old store is destroyed here; row pointers or references taken before the edit are no
    // longer valid.
    m_ConfigStore = std::move(edited);
    SetModifiedFlag(true);
    RefreshViews();
}

void CConfigCompDoc::OnPlotPerformanceCurves(const CViewFormats& formats)
{
    CAppHost* app = GetAppHost();
    if (!app)
        return;
    app->Features().UseFeature(FEATURE_PERFORMANCE_CURVE_PLOTS);
    CComponentEditors* dialogs = GetComponentEditors();
    // Null both without a factory and when the factory has no such dialog; either way the command
    // ends with the previous curve choice kept.
    std::unique_ptr<CPerformanceCurveChooser> chooser =
        dialogs ? dialogs->MakePerformanceCurveChooser() : nullptr;
    if (!chooser || !chooser->Run())
        return;
    CDocTemplate& curves =
        app->GetTemplate(ChosenTemplate(FindResultWindowKind(ViewFormat::PerformanceCurves), formats));
    m_CurveChoice = chooser->GetCurve();
    // An open window is closed and opened again, so that it is built for the
    // new curve; closing a document's last window closes the document.
    if (HasTemplateView(curves)) {
        // The first toggle closes the window and may delete this document. The QPointer then turns
        // null, and touching a member would be a use after free; otherwise the second toggle opens
        // the window again.
        const QPointer<CConfigCompDoc> self(this);
        ToggleTemplateView(&curves);
        if (!self)
            return;
    }
    ToggleTemplateView(&curves);
}

bool CConfigCompDoc::SaveModified()
{
    return PromptToSave(true);
}

// True means the caller may go on. No gives true without saving, while Cancel and a save that does
// not succeed both give false.
bool CConfigCompDoc::PromptToSave(bool saveAs)
{
    if (!IsModified())
        return true;
    const int answer = ShowCaptionedMessage(LoadStringOrThrow(IDS_SAVE_CONFIGURATION_FILE), GetTitle(),
                                            MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDCANCEL)
        return false;
    if (answer == IDYES)
        return SaveDocument(saveAs);
    return true;
}
