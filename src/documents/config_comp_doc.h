#pragma once
// The performance comparison document: up to four configuration rows side by
// side (CConfigStore), saved in a ".pct" compound file, and up to four engine
// power entries (CPerfStore) kept in memory only. The automatic comparison of
// the application (the user data folder's "AutoComp.pct") is such a document,
// filled and emptied through AddConfig, RemoveConfig, AddPowerTable and
// RemovePowerTable; its additions save the file at once.
#include "documents/comparison_doc.h"
#include "simulation/config_store.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class CConfig;
class CViewFormats;

class CConfigCompDoc : public CComparisonDoc {
    Q_OBJECT
public:
    // What the "Header" stream of a ".pct" file gives as its kind.
    static constexpr int DOCUMENT_KIND = 4;

    // The path of the automatic comparison: "AutoComp.pct" in the user data
    // folder.
    static std::filesystem::path AutoComparisonPath();

    CConfigCompDoc();
    ~CConfigCompDoc() override;

    // A copy of config becomes the row of that name, at the end of the list,
    // and the document is saved (to the automatic comparison's path when it
    // has none). "auto" becomes "Configuration <n>", another name without a
    // "." gets ".cfg". Refused with a message (false): a fifth row (silently
    // while batch tests run) and an empty name. Else what the save answers;
    // a failed save is told naming the file, once while its cause stays
    // (CAdditionSaves).
    [[nodiscard]] bool AddConfig(const CConfig& config, const std::string& name);
    // Removes every row of that name; an empty name is refused with a
    // message. A comparison other than the automatic one is then modified.
    // True when a row was removed.
    [[nodiscard]] bool RemoveConfig(const std::string& name);
    // The engine power entry of that name, owning table, replacing any of
    // the same name. Refused with a message (false): a fifth entry (silently
    // while batch tests run), an empty name, and an entry that cannot be
    // listed; a refused table is deleted.
    [[nodiscard]] bool AddPowerTable(std::unique_ptr<CDataTable> table, const std::string& name,
                                     const std::string& description, const std::string& comment);
    // Removes every entry of that name; an empty name is refused with a
    // message. True when one was removed.
    [[nodiscard]] bool RemovePowerTable(const std::string& name);
    bool HasPerfTables() const { return m_PerfStore && !m_PerfStore->IsEmpty(); }

    // Comparison Tables > Edit: the edit dialog over a copy of the rows; OK
    // makes the copy the document's rows and the document modified.
    void OnEdit();
    // Plot Performance Curves: the curve asked for (nothing more on Cancel,
    // or while no dialog is installed) becomes the curve choice, and the
    // engine curves' window, chart or table as formats choose, opens, or
    // opens again when it is open to show the new curve.
    void OnPlotPerformanceCurves(const CViewFormats& formats);
    // Asks with save-as: Yes always offers the Save As dialog.
    [[nodiscard]] bool SaveModified() override;
    // When modified, asks "Save Configuration File" under the document's
    // title (Yes, No, Cancel).
    [[nodiscard]] bool PromptToSave(bool saveAs) override;

    std::unique_ptr<CConfigStore> m_ConfigStore;
    std::unique_ptr<CPerfStore> m_PerfStore;
    std::int32_t m_CurveChoice = 0; // 0 power, 1 torque

private:
    bool isAutoComparison() const;
    std::string storeComment() const override { return m_ConfigStore->m_Comment; }
    [[nodiscard]] HRESULT writeStore(CStorageHelper& root) override { return m_ConfigStore->Write(root); }
    [[nodiscard]] HRESULT readStore(CStorageHelper& root, std::int16_t version) override
    {
        return m_ConfigStore->Read(root, version);
    }
};
