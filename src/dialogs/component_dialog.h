#pragma once
// What the component dialogs share besides the field checks: the user's
// display units, the records of a component table, Apply run so that an
// error reaches the user instead of the event loop, and the dialogs' frame.
#include "foundation/unit_settings.h"

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class CConfigDoc;
class QDialogButtonBox;
class QLabel;

CUnitSettings CurrentDialogUnits();

// Every record of a table, in its order.
template <class TRecord, class TFile> std::vector<TRecord> TableRecords(const TFile& file)
{
    std::vector<TRecord> records;
    TRecord record;
    for (int i = 0; file.GetRecord(record, i) == 0; ++i)
        records.push_back(record);
    return records;
}

// The line naming the component kept out of the lists (UnlistedNote),
// shown while there is one, hidden (its room kept) otherwise.
void ShowUnlistedNote(QLabel& label, const std::string& note);

// Runs apply; an error is told in a message box and the dialog stays open.
void RunDialogApply(const std::function<void()>& apply);

// OK is the default button and closes through the dialog's accept, Cancel
// rejects, and an Apply button, when the box has one, reads "&Apply".
void ConnectDialogButtons(QDialog& dialog, QDialogButtonBox& buttons);

// The frame of the dialogs that edit one component of a configuration: OK,
// Apply and Cancel; the controls filled once, when the dialog first shows
// (the document has handed the component over by then); OK and Apply take
// the fields first and leave the dialog open on a refused one; Apply hands
// the dialog to its document (none: nothing is applied).
class CComponentDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;
    void accept() override;

protected:
    // Once the form has made the button box.
    void connectButtons(QDialogButtonBox& buttons);
    bool runModal() { return exec() == QDialog::Accepted; }
    void showEvent(QShowEvent* event) override;

    virtual void initialise() = 0;
    // The fields into the values, checked; false (with the prompt shown and
    // the focus on the field) when one is refused.
    [[nodiscard]] virtual bool takeFields() = 0;
    virtual void applyTo(CConfigDoc& document) = 0;

    CConfigDoc* m_Document = nullptr;

private:
    void onApply();
    bool m_Initialised = false;
};
