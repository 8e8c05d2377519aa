#include "app/auto_comparisons.h"

#include "app/string_ids.h"
#include "app/torvane_app.h"
#include "documents/config_comp_doc.h"
#include "documents/config_doc.h"
#include "documents/document_finders.h"
#include "documents/sim_comp_doc.h"
#include "foundation/messages.h"
#include "foundation/string_table.h"
#include "model/config.h"
#include "model/display_units.h"
#include "model/engine.h"
#include "performance/result_frame.h"
#include "reports/tables/engine_power_table.h"
#include "uikit/torvane_doc.h"

namespace {

// Closes other after asking to save its changes: true when there was none
// or it closed.
bool closeAfterAsking(CTorvaneDoc* other, const CTorvaneDoc* keep)
{
    if (!other || other == keep)
        return true;
    if (!other->SaveModified())
        return false;
    other->OnCloseDocument();
    return true;
}

} // namespace

void CAutoComparisons::AddToAutoPerfComparison(CConfigDoc& document, const std::string& name)
{
    auto* comparison = qobject_cast<CConfigCompDoc*>(m_App.Finders().FindPerfCompDoc());
    // The document the caller acts for, not whichever configuration is current:
    // its row is the one meant.
    if (!document.IsConfigComplete()) {
        ShowMessageBox(IDS_INVALID_CONFIGURATION_FOR_COMPARISON);
        return;
    }
    if (m_bSuppressAutoComparison)
        return;
    if (!comparison) {
        comparison = qobject_cast<CConfigCompDoc*>(
            m_App.NewDocument(m_App.Finders().FindTemplate(DocTemplateId::PerfComp), true));
        if (!comparison)
            return;
        comparison->SetPathName(CConfigCompDoc::AutoComparisonPath().string(), false);
        comparison->m_ConfigStore->m_Comment = LoadStringOrThrow(IDS_AUTO_PERF_COMPARISON_COMMENT);
    }
    const std::string rowName = document.GetTitle().empty() ? name : document.GetTitle();
    // A refused row and a failed save have told the user why.
    static_cast<void>(comparison->AddConfig(document.GetConfig(), rowName));

    // The comparison keeps the curves in internal units; whoever shows them
    // converts them once, for display.
    auto table = std::make_unique<CEnginePowerTable>(&document.GetConfig(), EnglishUnitSettings());
    const CUnitSettings units = CurrentUnitSettings();
    const CEngineRating& rated = document.GetConfig().GetEngine().GetRating();
    const std::string text = EnginePowerText(rated.RatedHP * units.GetPowerFactor(), rated.RatedRPM,
                                             rated.PeakTorque * units.GetTorqueFactor());
    // A refused entry has told the user why.
    static_cast<void>(comparison->AddPowerTable(std::move(table), rowName, text, text));

    comparison->UpdateAllViews(nullptr);
    document.UpdateAllViews(nullptr);
}

void CAutoComparisons::RemoveFromAutoPerfComparison(const std::string& name)
{
    auto* comparison = qobject_cast<CConfigCompDoc*>(m_App.Finders().FindPerfCompDoc());
    if (!comparison)
        return;
    // The closing document passes its own title: its rows go, whichever
    // configuration is current. A title without an extension (a configuration
    // never saved) was stored with ".cfg", and is looked for so.
    // No row of that name is nothing to remove.
    static_cast<void>(comparison->RemoveConfig(name == "auto" ? name : AutoRowDescription(name, 0)));
    static_cast<void>(comparison->RemovePowerTable(name));
    comparison->UpdateAllViews(nullptr);
    if (CConfigDoc* current = m_App.Finders().GetCurrentConfigDoc())
        current->UpdateAllViews(nullptr);
}

bool CAutoComparisons::CloseOtherPerfCompDoc(const CTorvaneDoc* keep)
{
    return closeAfterAsking(m_App.Finders().FindPerfCompDoc(keep), keep);
}

CSimCompDoc* CAutoComparisons::NewAutoSimComparison()
{
    auto* comparison = qobject_cast<CSimCompDoc*>(
        m_App.NewDocument(m_App.Finders().FindTemplate(DocTemplateId::SimComp), true));
    if (!comparison)
        return nullptr;
    comparison->SetPathName(CSimCompDoc::AutoComparisonPath().string(), false);
    comparison->m_SimStore->m_Comment = LoadStringOrThrow(IDS_AUTO_SIM_COMPARISON_COMMENT);
    return comparison;
}

void CAutoComparisons::AddToAutoSimComparison(const std::string& name)
{
    auto* comparison = qobject_cast<CSimCompDoc*>(m_App.Finders().FindSimCompDoc());
    if (!comparison) {
        comparison = NewAutoSimComparison();
        if (!comparison)
            return;
    }
    // The run just made is the last results document; the current
    // configuration's link may still name an earlier one.
    CTorvaneDoc* results = m_App.Finders().FindResultsDoc();
    if (!results || !results->HasResults()) {
        ShowMessageBox(IDS_UNABLE_TO_ADD_RESULTS);
        return;
    }
    const CConfigDoc* config = m_App.Finders().GetCurrentConfigDoc();
    const std::string rowName = config && !config->GetTitle().empty() ? config->GetTitle() : name;
    // A refused row and a failed save have told the user why.
    static_cast<void>(comparison->AddResults(rowName));
    results->UpdateAllViews(nullptr);
}

void CAutoComparisons::RemoveFromAutoSimComparison(const std::string& name)
{
    auto* comparison = qobject_cast<CSimCompDoc*>(m_App.Finders().FindSimCompDoc());
    if (!comparison)
        return;
    // The closing results document names its row by its configuration's
    // title; whether other results are open does not matter.
    // No row of that name is nothing to remove.
    static_cast<void>(comparison->RemoveResults(name));
    if (CTorvaneDoc* results = m_App.Finders().GetCurrentResultsDoc())
        results->UpdateAllViews(nullptr);
}

bool CAutoComparisons::CloseOtherSimCompDoc(const CTorvaneDoc* keep)
{
    return closeAfterAsking(m_App.Finders().FindSimCompDoc(keep), keep);
}
