#pragma once
// "Transmission": the configuration's transmission chosen from the table
// through the maker, gear-count and model lists, with its auxiliary box, the
// shift-schedule kind and, for automatics, the torque converter; records that
// do not suit the engine or vehicle are listed in grey. Its User-Entered
// buttons open the transmission data editor and delete records. The values
// and their rules are CTransValues'; this binds them to the controls. The
// document runs it as the transmission's editor; its Apply and OK hand it
// back to the document.
#include "dialogs/component_dialog.h"
#include "dialogs/values/trans_values.h"
#include "documents/component_editors.h"

#include <memory>
#include <string>
#include <vector>

class CTransDialog;

namespace Ui {
class TransDialog;
}

// The transmission data editor as the dialog opens it; the dialog's Add,
// Modify and View stay disabled until one is installed.
class CTransDataEditor {
public:
    enum class Mode { Add, Modify, View };
    virtual ~CTransDataEditor() = default;
    // Runs over the owner's selected record (none for Add): true on OK, with
    // keyChanged set when a modified record got another key.
    virtual bool Edit(Mode mode, CTransDialog& owner, bool& keyChanged) = 0;
};

// The editor the application installed in its seams; null for none.
CTransDataEditor* GetTransDataEditor();

class CTransDialog : public CComponentDialog, public CTransmissionEditor {
    Q_OBJECT
public:
    explicit CTransDialog(QWidget* parent = nullptr);
    ~CTransDialog() override;

    void SetTransmission(CConfigDoc& document, const CTransmission& transmission) override;
    void GetTransmission(CTransmission& transmission) const override;
    bool IsUserShiftSchedule() const override;
    bool KeepsTransmission() const override { return m_Values.unlisted; }
    bool Run() override { return runModal(); }

    // The makers listed, without "All".
    void GetManufacturerList(std::vector<std::string>& makers) const;
    // The three refills, each ending with the next; reset gives up a
    // user-entered schedule (and says so) when the selection changes it.
    // A refill keeps the filters chosen while they are still listed;
    // filterChanged: the user chose another filter.
    void FillSelectionLists(bool reset);
    void FillTransmissionList(bool reset, bool filterChanged = false);
    void ReadModelSelection(bool reset);

    // The selected row; null for none.
    const TRANS_ROW* SelectedRow() const;
    const CTransValues& Values() const { return m_Values; }
    const Ui::TransDialog& Controls() const { return *m_Ui; }

protected:
    void initialise() override;
    [[nodiscard]] bool takeFields() override;
    void applyTo(CConfigDoc& document) override;

private:
    void showKinds();
    void showButtons();
    void onAuxiliary();
    void onKind(int index);
    void onAuxRatios();
    void onMaxRpms();
    void onConverter();
    void onEdit(CTransDataEditor::Mode mode);
    void onDelete();

    std::unique_ptr<Ui::TransDialog> m_Ui;
    CTransValues m_Values;
    std::vector<TRANS_ROW> m_Rows;
};

// The transmission's editor for the document's Transmission command.
std::unique_ptr<CTransmissionEditor> MakeTransDialog(QWidget* parent);
