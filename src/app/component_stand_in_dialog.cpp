/*
 * Shows a component's records in a list with OK, Apply and Cancel, and puts that dialog behind the
 * editor interfaces the configuration document works with. The dialog changes nothing but the
 * selection in the records it was given, so the choice can be read after it has closed. An editor
 * is first given its document and component, then run, then asked for the result; Apply calls the
 * document in between, while the dialog is still open. The factory methods at the end return the
 * editors of the components' own dialogs.
 */
#include "app/component_stand_in_dialog.h"

#include "app/config_doc.h"
#include "dialogs/accessories_dialog.h"
#include "dialogs/applic_dialog.h"
#include "dialogs/trans_dialog.h"
#include "dialogs/engine_dialog.h"
#include "dialogs/axles_dialog.h"
#include "dialogs/driveline_dialog.h"
#include "dialogs/tires_dialog.h"
#include "dialogs/choice_dialogs.h"
#include "dialogs/regen_trigger_dialog.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "model/config.h"
#include "model/config_warnings.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

CComponentStandInDialog::CComponentStandInDialog(CComponentStandIn& records, std::function<void()> apply,
                                                 QWidget* parent)
    : QDialog(parent), m_Records(records), m_Apply(std::move(apply))
{
    setWindowTitle(QString::fromStdString(records.GetCaption()));
    auto* layout = new QVBoxLayout(this);
    // The list is made only when there are rows. For a component without a table m_List stays
    // null, which takeChoice tests for.
    if (records.GetRows().empty()) {
        layout->addWidget(new QLabel(QStringLiteral("This component keeps its values."), this));
    } else {
        auto* label = new QLabel(QStringLiteral("&Records:"), this);
        m_List = new QListWidget(this);
        // The lines are laid out in columns of characters.
        m_List->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        label->setBuddy(m_List);
        for (const std::string& row : records.GetRows())
            m_List->addItem(QString::fromStdString(row));
        // The row must be made current first, because scrollToItem is given the current item. With
        // -1 the list opens with no row chosen here.
        if (records.GetSelection() >= 0) {
            m_List->setCurrentRow(records.GetSelection());
            m_List->scrollToItem(m_List->currentItem(), QAbstractItemView::PositionAtCenter);
        }
        m_List->setMinimumSize(520, 320);
        // QDialog::accept is virtual, so a double click, like OK below, reaches this class's
        // accept and the choice is taken before the dialog closes.
        connect(m_List, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
        layout->addWidget(label);
        layout->addWidget(m_List);
    }
    m_Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Apply | QDialogButtonBox::Cancel, this);
    m_Buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(m_Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A button with the apply role sends neither accepted nor rejected from the box, so its click
    // is connected by itself.
    connect(m_Buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, this,
            &CComponentStandInDialog::onApply);
    layout->addWidget(m_Buttons);
}

void CComponentStandInDialog::takeChoice()
{
    // With no current row the list gives -1, which SetSelection keeps as no choice.
    if (m_List)
        m_Records.SetSelection(m_List->currentRow());
}

void CComponentStandInDialog::accept()
{
    // Taken before the base class ends the dialog, so that the caller finds the choice in the
    // records once exec returns. Cancel does not pass here and leaves the selection of the last
    // Apply, or the first one.
    takeChoice();
    QDialog::accept();
}

void CComponentStandInDialog::onApply()
{
    takeChoice();
    // Calling an empty std::function would throw, so a dialog made without an apply action only
    // notes the choice.
    if (!m_Apply)
        return;
    // The event loop cannot pass an error on: it is told here and the
    // dialog stays open.
    try {
        m_Apply();
    } catch (const std::exception& error) {
        ShowCaptionedMessage(error.what(), "Error", MB_OK | MB_ICONERROR);
    }
}

namespace {

// The stand-in behind one component's interface: the records of its table
// and the dialog over them, Apply calling the document.
template <class TBase> class CStandIn : public TBase {
public:
    // The table is read and its rows are formatted here, in the units in force at this moment; a
    // later change of units does not reach them.
    CStandIn(int component, QWidget* parent) : m_Records(component, GetDataFileManager()), m_Parent(parent) {}
    bool Run() override
    {
        // The dialog lives only for this call while m_Records stays with the editor, so the
        // getters work after it. False means only that the dialog was cancelled: what Apply did
        // before that stands.
        CComponentStandInDialog dialog(
            m_Records, [this] { apply(); }, m_Parent);
        return dialog.exec() == QDialog::Accepted;
    }

protected:
    // Left to each component, because the document has a separate Apply method for each, which
    // takes the editor under its own interface type. It uses m_Document unchecked, so the document
    // must be set before Run and outlive it.
    virtual void apply() = 0;
    CComponentStandIn m_Records;
    CConfigDoc* m_Document = nullptr;
    QWidget* m_Parent;
};

class CDrivelineStandIn : public CStandIn<CDrivelineEditor> {
public:
    using CStandIn::CStandIn;
    void SetDriveline(CConfigDoc& document, const CDrivelineData& driveline) override
    {
        m_Document = &document;
        // Kept because GetDriveline returns a value and must have one to give when no row is
        // chosen.
        m_Driveline = driveline;
        m_Records.SelectDriveline(driveline);
    }
    CDrivelineData GetDriveline() const override { return m_Records.GetDriveline(m_Driveline); }

private:
    void apply() override { m_Document->ApplyDriveline(this); }
    CDrivelineData m_Driveline;
};

class CTiresStandIn : public CStandIn<CTiresEditor> {
public:
    using CStandIn::CStandIn;
    void SetTires(CConfigDoc& document, const CTires& tires) override
    {
        m_Document = &document;
        m_Records.SelectTires(tires);
    }
    void GetTires(CTires& tires) const override { m_Records.ToTires(tires); }

private:
    void apply() override { m_Document->ApplyTires(this); }
};

class CAxlesStandIn : public CStandIn<CAxlesEditor> {
public:
    using CStandIn::CStandIn;
    void SetAxles(CConfigDoc& document, const CAxles& axles) override
    {
        m_Document = &document;
        // The table's records have no axle count, so the count travels beside them, from the
        // configuration or from SetAxleCount.
        m_Count = axles.m_AxleCount;
        m_Records.SelectAxles(axles);
    }
    void GetAxles(CAxles& axles) const override
    {
        m_Records.ToAxles(axles);
        // Written after the record and also without a chosen row, so that the count held here is
        // the one that stands.
        axles.m_AxleCount = static_cast<std::uint8_t>(m_Count);
    }
    int GetAxleCount() const override { return m_Count; }
    void SetAxleCount(int count) override { m_Count = count; }

private:
    void apply() override { m_Document->ApplyAxles(this); }
    int m_Count = 0;
};

class CAccessoriesStandIn : public CStandIn<CAccessoriesEditor> {
public:
    using CStandIn::CStandIn;
    // There are no records to select from, so only the document is kept, for Apply.
    void SetAccessories(CConfigDoc& document, const CAccessories&) override { m_Document = &document; }
    void GetAccessories(CAccessories&) const override {}

private:
    void apply() override { m_Document->ApplyAccessories(this); }
};

} // namespace

// As with the other makers, each call gives a new editor, which the caller owns.
std::unique_ptr<CApplicationEditor> CStandInEditors::MakeApplicationEditor()
{
    return MakeApplicDialog(m_Parent);
}

// The one maker that needs the component itself: the engine is handed over when the dialog is
// made.
std::unique_ptr<CEngineEditor> CStandInEditors::MakeEngineEditor(const CEngine& engine)
{
    return MakeEngineDialog(engine, m_Parent);
}

std::unique_ptr<CTransmissionEditor> CStandInEditors::MakeTransmissionEditor()
{
    return MakeTransDialog(m_Parent);
}

std::unique_ptr<CDrivelineEditor> CStandInEditors::MakeDrivelineEditor()
{
    return MakeDrivelineDialog(m_Parent);
}

std::unique_ptr<CTiresEditor> CStandInEditors::MakeTiresEditor()
{
    return MakeTiresDialog(m_Parent);
}

std::unique_ptr<CAxlesEditor> CStandInEditors::MakeAxlesEditor()
{
    return MakeAxlesDialog(m_Parent);
}

std::unique_ptr<CAccessoriesEditor> CStandInEditors::MakeAccessoriesEditor()
{
    return MakeAccessoriesDialog(m_Parent);
}

std::unique_ptr<CRegenerationEditor> CStandInEditors::MakeRegenerationEditor()
{
    return std::make_unique<CRegenTriggerDialog>(m_Parent);
}

std::unique_ptr<CPerformanceCurveChooser> CStandInEditors::MakePerformanceCurveChooser()
{
    return std::make_unique<CPerformanceDialog>(m_Parent);
}
