#pragma once
// What the performance comparison's cases share, over the host the test
// makes: the documents' test host for the document and its file, the
// reports' for its window, the application for the shell's automatic
// comparison and commands.
#include "app_test_folders.h"
#include "documents/config_comp_doc.h"
#include "documents/doc_template_id.h"
#include "documents/document_finders.h"
#include "foundation/current_user.h"
#include "foundation/services.h"
#include "model/config.h"
#include "model/config_document_file.h"
#include "scripted_sink.h"
#include "test_seams.h"
#include "uikit/doc_template.h"

#include <QMdiArea>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace perf_comp_doc {

inline const char* const kManual = "Manual T10-1650.cfg";
inline const char* const kAutomated = "Automated VX9-OA-1450.cfg";
inline const char* const kAutomatic = "Automatic KB-6 Severe.cfg";

inline std::vector<std::string> descriptions(const CConfigCompDoc& doc)
{
    std::vector<std::string> names;
    for (const auto& row : doc.m_ConfigStore->m_Rows)
        names.push_back(row->m_Description);
    return names;
}

// The Save As dialog as the test scripts it: records what it was offered and
// answers the path it was given (none: Cancel).
struct ScriptedSaveDialog {
    ScriptedSaveDialog()
    {
        SetSeam(&CAppSeams::perfCompSaveDialog,
                [this](const std::string& proposed) -> std::optional<std::string> {
                    offered.push_back(proposed);
                    return answer;
                });
    }
    ~ScriptedSaveDialog() { SetSeam(&CAppSeams::perfCompSaveDialog, {}); }
    ScriptedSaveDialog(const ScriptedSaveDialog&) = delete;
    ScriptedSaveDialog& operator=(const ScriptedSaveDialog&) = delete;

    std::vector<std::string> offered;
    std::optional<std::string> answer;
};

// The shipped data, the host with its windows in a visible area, a scripted
// sink and Save As dialog.
template <class Host> struct TestProgram {
    TestProgram()
        : folders("torvane-perfcomp", CAppTestFolders::Data::Shipped), app(Host::DataLoad::AtStartUp)
    {
        area.resize(900, 700);
        area.show();
        app.SetMainWindow(&area, &area);
        GetCurrentUser()->m_Units = CUnitSettings();
        std::filesystem::create_directories(work());
    }

    std::filesystem::path work() const { return folders.Root() / "work"; }
    std::filesystem::path sampleCopy(const char* sample, const std::string& name) const
    {
        const std::filesystem::path path = work() / name;
        std::filesystem::copy_file(std::filesystem::path(TORVANE_SOURCE_DIR) / "samples" / sample, path,
                                   std::filesystem::copy_options::overwrite_existing);
        return path;
    }
    // The configuration of a sample, read without a document.
    static std::unique_ptr<CConfig> sampleConfig(const char* sample)
    {
        CONFIG_DOCUMENT read;
        if (Failed(ReadConfigDocument(std::filesystem::path(TORVANE_SOURCE_DIR) / "samples" / sample, read)))
            return nullptr;
        return std::move(read.config);
    }
    CConfigCompDoc* newComparison()
    {
        return qobject_cast<CConfigCompDoc*>(
            app.NewDocument(&app.GetTemplate(DocTemplateId::PerfComp), true));
    }
    CConfigCompDoc* comparison() { return qobject_cast<CConfigCompDoc*>(app.Finders().FindPerfCompDoc()); }
    int comparisonCount()
    {
        return static_cast<int>(app.GetTemplate(DocTemplateId::PerfComp).GetDocuments().size());
    }

    CAppTestFolders folders;
    QMdiArea area;
    Host app;
    CScriptedSink sink;
    ScriptedSaveDialog dialog;
};

// A comparison saved at path with three rows of the three samples.
template <class Host> CConfigCompDoc* threeRows(TestProgram<Host>& program, const std::filesystem::path& path)
{
    CConfigCompDoc* doc = program.newComparison();
    if (!doc)
        return nullptr;
    doc->SetPathName(path.string(), false);
    doc->m_ConfigStore->m_Comment = "Three trucks";
    for (const char* sample : {kManual, kAutomated, kAutomatic}) {
        const auto config = TestProgram<Host>::sampleConfig(sample);
        if (!config || !doc->AddConfig(*config, std::filesystem::path(sample).stem().string()))
            return nullptr;
    }
    return doc;
}

} // namespace perf_comp_doc
