#pragma once
// What the simulation comparison's cases share, over the host the test
// makes: the documents' test host for the document, its file and the rules
// of adding runs, the reports' for its window, the application for the
// shell's automatic comparison and commands. The runs are results documents
// filled by hand; the tests of Run Simulation make real ones.
#include "app_test_folders.h"
#include "documents/doc_template_id.h"
#include "documents/document_finders.h"
#include "documents/results_doc.h"
#include "documents/sim_comp_doc.h"
#include "foundation/current_user.h"
#include "foundation/services.h"
#include "model/config.h"
#include "model/config_document_file.h"
#include "scripted_sink.h"
#include "simulation/sim_data.h"
#include "simulation/sim_run_driver.h"
#include "test_seams.h"
#include "uikit/doc_template.h"

#include <QMdiArea>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sim_comp_doc {

inline const char* const kManual = "Manual T10-1650.cfg";
inline const char* const kAutomated = "Automated VX9-OA-1450.cfg";
inline const char* const kRoute = "Tavrin port arterial";

inline std::vector<std::string> descriptions(const CSimCompDoc& doc)
{
    std::vector<std::string> names;
    for (const auto& row : doc.m_SimStore->m_Rows)
        names.push_back(row->m_Description);
    return names;
}

inline std::unique_ptr<CConfig> sampleConfig(const char* sample)
{
    CONFIG_DOCUMENT read;
    if (Failed(ReadConfigDocument(std::filesystem::path(TORVANE_SOURCE_DIR) / "samples" / sample, read)))
        return nullptr;
    return std::move(read.config);
}

// The Save As dialog as the test scripts it: records what it was offered and
// answers the path it was given (none: Cancel).
struct ScriptedSaveDialog {
    ScriptedSaveDialog()
    {
        SetSeam(&CAppSeams::simCompSaveDialog,
                [this](const std::string& proposed) -> std::optional<std::string> {
                    offered.push_back(proposed);
                    return answer;
                });
    }
    ~ScriptedSaveDialog() { SetSeam(&CAppSeams::simCompSaveDialog, {}); }
    ScriptedSaveDialog(const ScriptedSaveDialog&) = delete;
    ScriptedSaveDialog& operator=(const ScriptedSaveDialog&) = delete;

    std::vector<std::string> offered;
    std::optional<std::string> answer;
};

// The shipped data, the host with its windows in a visible area, a scripted
// sink and Save As dialog.
template <class Host> struct TestProgram {
    TestProgram() : folders("torvane-simcomp", CAppTestFolders::Data::Shipped), app(Host::DataLoad::AtStartUp)
    {
        area.resize(1100, 700);
        area.show();
        app.SetMainWindow(&area, &area);
        GetCurrentUser()->m_Units = CUnitSettings();
        std::filesystem::create_directories(work());
    }
    ~TestProgram() { app.CloseAllDocuments(); }
    TestProgram(const TestProgram&) = delete;
    TestProgram& operator=(const TestProgram&) = delete;

    std::filesystem::path work() const { return folders.Root() / "work"; }
    CSimCompDoc* newComparison()
    {
        return qobject_cast<CSimCompDoc*>(app.NewDocument(&app.GetTemplate(DocTemplateId::SimComp), true));
    }
    CSimCompDoc* comparison() { return qobject_cast<CSimCompDoc*>(app.Finders().FindSimCompDoc()); }
    int comparisonCount()
    {
        return static_cast<int>(app.GetTemplate(DocTemplateId::SimComp).GetDocuments().size());
    }

    // A results document holding a finished run of the sample over route, as
    // the run leaves it: the configuration copy, the route and the totals.
    CResultsDoc* run(const char* sample, const std::string& route = kRoute, double miles = 25.0,
                     double fuel = 4.0)
    {
        auto* results =
            qobject_cast<CResultsDoc*>(app.NewDocument(&app.GetTemplate(DocTemplateId::Results), false));
        const auto config = sampleConfig(sample);
        if (!results || !config)
            return nullptr;
        CSimTable& row = results->GetSimDataRef().m_SimTable;
        row.SetConfig(config.get());
        row.m_RouteName = route;
        row.CRouteDataSettings::m_Distance = miles;
        row.m_OutboundWeight = 80000.0;
        row.m_ReturnWeight = 80000.0;
        row.m_ShiftCount = 42;
        row.SetResults(fuel, 0.25, miles, 3725.0, 61.5, 120.0, 0.0);
        results->OnRunComplete(RUN_FINISHED);
        return results;
    }

    CAppTestFolders folders;
    QMdiArea area;
    Host app;
    CScriptedSink sink;
    ScriptedSaveDialog dialog;
};

// A comparison saved at path with a run of the manual and of the automated
// sample (both without a torque converter).
template <class Host> CSimCompDoc* twoRows(TestProgram<Host>& program, const std::filesystem::path& path)
{
    CSimCompDoc* doc = program.newComparison();
    if (!doc)
        return nullptr;
    doc->SetPathName(path.string(), false);
    doc->m_SimStore->m_Comment = "Two trucks";
    if (!program.run(kManual) || !doc->AddResults("Manual"))
        return nullptr;
    if (!program.run(kAutomated, kRoute, 25.0, 3.5) || !doc->AddResults("Automated"))
        return nullptr;
    return doc;
}

} // namespace sim_comp_doc
