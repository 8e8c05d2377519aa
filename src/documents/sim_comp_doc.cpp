#include "documents/sim_comp_doc.h"

#include "documents/app_host.h"
#include "documents/app_seams.h"
#include "documents/comparison_file.h"
#include "documents/results_doc.h"
#include "documents/sim_table_dialog.h"
#include "documents/sim_table_edit.h"
#include "documents/string_ids.h"
#include "foundation/feature_tracker.h"
#include "foundation/message_sink.h"
#include "foundation/messages.h"
#include "foundation/services.h"
#include "foundation/storage_helper.h"
#include "foundation/string_table.h"
#include "model/display_units.h"
#include "simulation/sim_data.h"
#include "uikit/wait_cursor.h"

#include <QCoreApplication>

#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* AUTO_COMPARISON_FILE = "AutoComp.sct";
constexpr const char* SIM_COMP_FILTER =
    QT_TRANSLATE_NOOP("ComparisonFile", "Sim. Comp. Files (*.sct);;All Files (*.*)");

constexpr const char* SIM_COMP_EXTENSION = ".sct";

void showDifferentRoute()
{
    ShowMessage(LoadStringOrThrow(IDS_DIFFERENT_ROUTE_1) + LoadStringOrThrow(IDS_DIFFERENT_ROUTE_2) +
                    LoadStringOrThrow(IDS_DIFFERENT_ROUTE_3),
                MB_OK);
}

// The same route on another trip: the user can put that right, once told
// which of the trip's settings differ.
void showDifferentTrip(const std::vector<std::string>& differences)
{
    std::string text = LoadStringOrThrow(IDS_DIFFERENT_TRIP_1);
    for (const std::string& line : differences)
        text += line + "\n";
    ShowMessage(text + LoadStringOrThrow(IDS_DIFFERENT_TRIP_2), MB_OK);
}

} // namespace

CResultsDoc* LastRunWithResults()
{
    const CAppHost* app = GetAppHost();
    auto* results = app ? qobject_cast<CResultsDoc*>(app->FindResultsDoc()) : nullptr;
    return results && results->HasResults() ? results : nullptr;
}

std::filesystem::path CSimCompDoc::AutoComparisonPath()
{
    return std::filesystem::path(GetUserDataFolder()) / AUTO_COMPARISON_FILE;
}

CSimCompDoc::CSimCompDoc()
    : CComparisonDoc({DOCUMENT_KIND, SIM_COMP_EXTENSION, SIM_COMP_FILTER, &CAppSeams::simCompSaveDialog,
                      FEATURE_SAVE_SIMULATION_COMP}),
      m_SimStore(std::make_unique<CSimStore>())
{
}

CSimCompDoc::~CSimCompDoc() = default;

bool CSimCompDoc::takeRoute(const CRouteDataSettings& route)
{
    if (m_SimStore->GetRouteCount() == 0) {
        m_SimStore->CRouteDataSettings::Copy(&route);
        return true;
    }
    if (m_SimStore->IsEqual(route))
        return true;
    if (route.IsSameRoute(*m_SimStore))
        showDifferentTrip(route.TripDifferences(*m_SimStore, CurrentUnitSettings()));
    else
        showDifferentRoute();
    return false;
}

bool CSimCompDoc::AddResults(const std::string& name)
{
    if (!m_SimStore)
        return false;
    CResultsDoc* results = LastRunWithResults();
    if (!results)
        return false;
    const CSimTable& run = results->GetSimDataRef().m_SimTable;
    if (!takeRoute(run))
        return false;
    if (m_SimStore->GetCount() >= CSimStore::MAX_ROWS) {
        ShowMessageBox(IDS_DELETE_RESULTS_BEFORE_ADDING);
        return false;
    }
    if (name.empty()) {
        ShowMessage(LoadStringOrThrow(IDS_TYPE_A_DESCRIPTION_FOR_CURRENT) +
                        LoadStringOrThrow(IDS_RESULTS_INTO_TABLE),
                    MB_OK);
        return false;
    }
    const std::int32_t kind = RunTransmissionKind(run);
    if (m_SimStore->GetCount() > 0) {
        for (const auto& row : m_SimStore->m_Rows) {
            if (row && row->m_Description == name) {
                ShowMessageBox(IDS_RESULTS_ALREADY_IN_TABLE);
                return false;
            }
        }
        if (kind != m_SimStore->m_Automatic) {
            ShowMessageBox(IDS_MIXED_TRANSMISSION_KINDS);
            return false;
        }
    } else {
        m_SimStore->m_Automatic = kind;
    }
    CSimTable& row = m_SimStore->AddRow();
    row.Copy(&run);
    row.m_Description = name;

    if (GetPathName().empty())
        SetPathName(AutoComparisonPath().string(), false);
    // A row that is not yet saved is a change like any other.
    SetModifiedFlag(true);
    const bool saved = saveAddition();
    UpdateAllViews(nullptr);
    return saved;
}

bool CSimCompDoc::RemoveResults(const std::string& name)
{
    if (name.empty()) {
        ShowMessageBox(IDS_NO_RESULTS_ID_TO_DELETE);
        return false;
    }
    const bool removed = m_SimStore && m_SimStore->RemoveDescription(name) > 0;
    UpdateAllViews(nullptr);
    return removed;
}

void CSimCompDoc::OnEdit()
{
    if (!m_SimStore)
        return;
    // A results document without a run (a ".sim" file opened) has no route
    // to hold against the rows'.
    if (const CResultsDoc* results = LastRunWithResults();
        results && !takeRoute(results->GetSimDataRef().m_SimTable))
        return;
    CAppHost* app = GetAppHost();
    std::unique_ptr<CSimStore> edited =
        EditSimComparisonTable(*m_SimStore, app ? app->GetMainWindow() : nullptr);
    if (!edited)
        return;
    m_SimStore = std::move(edited);
    SetModifiedFlag(true);
    RefreshViews();
}

HRESULT CSimCompDoc::writeStore(CStorageHelper& root)
{
    return m_SimStore ? m_SimStore->Write(root) : E_FAIL;
}

HRESULT CSimCompDoc::readStore(CStorageHelper& root, std::int16_t version)
{
    return m_SimStore ? m_SimStore->Read(root, version) : E_FAIL;
}

// Unlike the performance comparison, whose save question offers the Save As
// dialog itself, this document answers every save the framework starts with
// the Save As dialog: the question's Yes then asks for the file even for a
// document that has one, while Save and the added rows save to the path
// without a dialog.
bool CSimCompDoc::SaveDocument(bool)
{
    return CComparisonDoc::SaveDocument(true);
}
