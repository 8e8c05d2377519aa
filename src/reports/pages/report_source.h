#pragma once
// What a report's drawers ask of the window they draw for: its title, its
// configuration, the tables and chart pictures of its printed pages, and the
// comparisons open in the program. A view answers; tests answer with fixtures.
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CCanvas;
class CCanvasPicture;
class CConfig;
class CConfigStore;
class CDataTable;
class CReportJob;
class CSimStore;

// One engine of the engine performance comparison as the open comparison
// holds it: its texts and its engine power table (none allowed).
struct ENGINE_COMPARISON_ENTRY {
    std::string name;
    std::string description;
    std::string comment;
    const CDataTable* table = nullptr;
};

// One advisory note as the notes page prints it: the warning, then its tip.
struct ADVISORY_NOTE_TEXT {
    std::string warning;
    std::string tip;
};

class IReportSource {
public:
    virtual ~IReportSource() = default;

    virtual std::string GetViewTitle() const = 0;
    // The configuration reported on; none by default.
    virtual CConfig* GetConfig() const { return nullptr; }
    // The title of the document ("" without one).
    virtual std::string GetDocumentTitle() const { return {}; }

    // The table printed on a page type: none by default; the summary views
    // give their document's tables.
    virtual CDataTable* GetReportTable(int /*pageType*/) { return nullptr; }
    // The chart picture of a chart page type, made at the line drawer's
    // m_rcChart size: none by default.
    virtual std::shared_ptr<CCanvasPicture> CreatePageGraphPicture(int /*pageType*/) { return nullptr; }
    // The last step of a print job: the tables built for the job's pages are
    // freed (and taken off those pages).
    virtual void ReleaseJobTables(CReportJob&) {}

    // The comparisons open in the program, which the comparison pages print:
    // none by default.
    virtual const CConfigStore* GetPerfComparisonStore() const { return nullptr; }
    virtual const CSimStore* GetSimComparisonStore() const { return nullptr; }
    // The engines of the open performance comparison; none without one.
    virtual std::optional<std::vector<ENGINE_COMPARISON_ENTRY>> GetEngineComparisonEntries() const
    {
        return {};
    }

    // The notes the advisory notes page prints: those GetConfig() keeps.
    virtual std::vector<ADVISORY_NOTE_TEXT> GetAdvisoryNoteTexts() const;
    // A route statistics page's route block at the left; nothing by default.
    virtual void DrawRouteInformation(CCanvas&) {}
};
