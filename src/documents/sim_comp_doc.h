#pragma once
// The simulation comparison document: up to four simulation runs of one
// route side by side (CSimStore), saved in a ".sct" compound file. The
// automatic simulation comparison of the application (the user data folder's
// "AutoComp.sct") is such a document, filled by AddResults after every run
// with results, which saves the file at once, and emptied by RemoveResults
// when the results close.
#include "documents/comparison_doc.h"
#include "simulation/sim_store.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class CResultsDoc;

class CSimCompDoc : public CComparisonDoc {
    Q_OBJECT
public:
    // What the "Header" stream of a ".sct" file gives as its kind.
    static constexpr int DOCUMENT_KIND = 5;

    // The path of the automatic comparison: "AutoComp.sct" in the user data
    // folder.
    static std::filesystem::path AutoComparisonPath();

    CSimCompDoc();
    ~CSimCompDoc() override;

    // The last run (the last results document opened) becomes the row of that
    // name, at the end of the list, and the document is saved (to the
    // automatic comparison's path when it has none). The first run of an
    // empty comparison fixes its route (even when the row is then refused)
    // and its transmission kind. Refused with a message (false): a run on
    // another route, a fifth row, an empty name, a name a row has already, a
    // run of the other transmission kind. Silently: no results document, or
    // one without results. Else what the save answers; a failed save is told
    // naming the file, once while its cause stays (CAdditionSaves).
    [[nodiscard]] bool AddResults(const std::string& name);
    // Removes every row of that name; an empty name is refused with a
    // message. Neither saved nor marked modified. True when a row was removed.
    [[nodiscard]] bool RemoveResults(const std::string& name);

    // Simulation > Comparison Tables > Edit: a run on another route than the
    // rows' is refused with a message; else the edit dialog over a copy of
    // the rows, whose OK makes the copy the document's rows and the document
    // modified.
    void OnEdit();
    // Always asks for a file, whatever saveAs says: Yes in the save question
    // offers the Save As dialog even to a document with a path.
    [[nodiscard]] bool SaveDocument(bool saveAs) override;

    std::unique_ptr<CSimStore> m_SimStore;

private:
    // Whether the store may take a run of route: true when the store records
    // no route yet (it then takes route) or the same one; otherwise the user
    // is told.
    [[nodiscard]] bool takeRoute(const CRouteDataSettings& route);
    std::string storeComment() const override { return m_SimStore ? m_SimStore->m_Comment : std::string(); }
    [[nodiscard]] HRESULT writeStore(CStorageHelper& root) override;
    [[nodiscard]] HRESULT readStore(CStorageHelper& root, std::int16_t version) override;
};

// The last results document when it holds a run with results; else none.
CResultsDoc* LastRunWithResults();
