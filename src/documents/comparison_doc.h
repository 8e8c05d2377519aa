#pragma once
// What the performance and the simulation comparison documents share: a
// store of rows saved whole in a compound file of the document's kind, the
// summary information titled by the store's comment, the saves that adding
// a row makes, and Save and Save As of the Comparison Tables menu.
#include "documents/app_seams.h"
#include "documents/comparison_file.h"
#include "foundation/hresult.h"
#include "foundation/summary.h"
#include "uikit/torvane_doc.h"

#include <cstdint>
#include <string>

class CStorageHelper;

class CComparisonDoc : public CTorvaneDoc, public CSummary {
    Q_OBJECT
public:
    // The oldest version word (major * 256 + minor) read.
    static constexpr std::int16_t OLDEST_VERSION = 8;

    ~CComparisonDoc() override;

    // Save (to the document's path, asking for one when it has none) and
    // Save As of the Comparison Tables menu; each counts the kind's save
    // feature. A save that fails has told the user why.
    void OnFileSave();
    void OnFileSaveAs();

    // The summary prepared for a save, its title and comments the comment.
    void UpdateSummary();

    [[nodiscard]] bool OnOpenDocument(const std::string& path) override;
    // Writes the whole file or nothing: a failed save (reported) keeps the old
    // file and leaves the document modified.
    [[nodiscard]] bool OnSaveDocument(const std::string& path);
    // With saveAs, or without a path, asks for the file first (the path, else
    // the title, proposed); the document then takes the file's path.
    [[nodiscard]] bool SaveDocument(bool saveAs) override;

protected:
    // What tells one kind of comparison file from the other.
    struct SFileKind {
        // What the "Header" stream gives as the document's kind.
        int documentKind;
        // Given to a chosen file without one.
        const char* extension;
        // The Save dialog's filter, untranslated.
        const char* filter;
        // The application's Save dialog for the kind, when it sets one.
        CAppSeams::SaveFileDialog CAppSeams::*saveDialog;
        // Counted by Save and Save As.
        int saveFeature;
    };

    explicit CComparisonDoc(const SFileKind& kind);

    // The file at path written whole, the document then unmodified, or the
    // failure (nothing shown).
    [[nodiscard]] HRESULT writeFile(const std::string& path);
    // The save an added row makes to the document's path; a failure is told
    // naming the file, once while its cause stays.
    [[nodiscard]] bool saveAddition();

private:
    // The document's store: its comment, and its rows written to or read
    // from the root storage.
    virtual std::string storeComment() const = 0;
    [[nodiscard]] virtual HRESULT writeStore(CStorageHelper& root) = 0;
    [[nodiscard]] virtual HRESULT readStore(CStorageHelper& root, std::int16_t version) = 0;

    [[nodiscard]] bool saveTo(const std::string& path);

    SFileKind m_Kind;
    CAdditionSaves m_AdditionSaves;
};
