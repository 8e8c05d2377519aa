#include "app/component_stand_in_dialog.h"

#include "app/config_doc.h"
#include "dialogs/applic_dialog.h"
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
        if (records.GetSelection() >= 0) {
            m_List->setCurrentRow(records.GetSelection());
            m_List->scrollToItem(m_List->currentItem(), QAbstractItemView::PositionAtCenter);
        }
        m_List->setMinimumSize(520, 320);
        connect(m_List, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
        layout->addWidget(label);
        layout->addWidget(m_List);
    }
    m_Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Apply | QDialogButtonBox::Cancel, this);
    m_Buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(m_Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_Buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, this,
            &CComponentStandInDialog::onApply);
    layout->addWidget(m_Buttons);
}

void CComponentStandInDialog::takeChoice()
{
    if (m_List)
        m_Records.SetSelection(m_List->currentRow());
}

void CComponentStandInDialog::accept()
{
    takeChoice();
    QDialog::accept();
}

void CComponentStandInDialog::onApply()
{
    takeChoice();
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
    CStandIn(int component, QWidget* parent) : m_Records(component, GetDataFileManager()), m_Parent(parent) {}
    bool Run() override
    {
        CComponentStandInDialog dialog(
            m_Records, [this] { apply(); }, m_Parent);
        return dialog.exec() == QDialog::Accepted;
    }

protected:
    virtual void apply() = 0;
    CComponentStandIn m_Records;
    CConfigDoc* m_Document = nullptr;
    QWidget* m_Parent;
};

class CEngineStandIn : public CStandIn<CEngineEditor> {
public:
    using CStandIn::CStandIn;
    void SetEngine(CConfigDoc& document, const CEngine& engine) override
    {
        m_Document = &document;
        m_RatingId = engine.GetRatingId();
        m_Model = engine.m_Rated.Model;
        m_Exempt = engine.m_ExemptGears;
        m_Records.SelectRatingId(m_RatingId);
    }
    void GetEngine(CEngine&) const override {}
    std::uint16_t GetRatingId() const override { return m_Records.GetRatingId(m_RatingId); }
    // Pairings are chosen in the engine's own dialog.
    bool IsCruiseRating() const override { return false; }
    std::string GetEngineModel() const override { return m_Records.GetEngineModel(m_Model); }
    std::uint16_t GetTorqueLimit() const override { return 0; }
    std::uint16_t GetExemptGears() const override { return m_Exempt; }

private:
    void apply() override { m_Document->ApplyEngine(*this); }
    std::uint16_t m_RatingId = 0;
    std::string m_Model;
    std::uint16_t m_Exempt = 0;
};

class CTransmissionStandIn : public CStandIn<CTransmissionEditor> {
public:
    using CStandIn::CStandIn;
    void SetTransmission(CConfigDoc& document, const CTransmission& transmission) override
    {
        m_Document = &document;
        m_Records.SelectTransmission(transmission);
    }
    void GetTransmission(CTransmission& transmission) const override { m_Records.ToTransmission(transmission); }
    bool IsUserShiftSchedule() const override { return false; }

private:
    void apply() override { m_Document->ApplyTransmission(*this); }
};

class CDrivelineStandIn : public CStandIn<CDrivelineEditor> {
public:
    using CStandIn::CStandIn;
    void SetDriveline(CConfigDoc& document, const CDrivelineData& driveline) override
    {
        m_Document = &document;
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
        m_Count = axles.m_AxleCount;
        m_Records.SelectAxles(axles);
    }
    void GetAxles(CAxles& axles) const override
    {
        m_Records.ToAxles(axles);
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
    void SetAccessories(CConfigDoc& document, const CAccessories&) override { m_Document = &document; }
    void GetAccessories(CAccessories&) const override {}

private:
    void apply() override { m_Document->ApplyAccessories(this); }
};

} // namespace

std::unique_ptr<CApplicationEditor> CStandInEditors::MakeApplicationEditor()
{
    return MakeApplicDialog(m_Parent);
}

std::unique_ptr<CEngineEditor> CStandInEditors::MakeEngineEditor(const CEngine&)
{
    return std::make_unique<CEngineStandIn>(COMPONENT_ENGINE, m_Parent);
}

std::unique_ptr<CTransmissionEditor> CStandInEditors::MakeTransmissionEditor()
{
    return std::make_unique<CTransmissionStandIn>(COMPONENT_TRANSMISSION, m_Parent);
}

std::unique_ptr<CDrivelineEditor> CStandInEditors::MakeDrivelineEditor()
{
    return std::make_unique<CDrivelineStandIn>(COMPONENT_DRIVELINE, m_Parent);
}

std::unique_ptr<CTiresEditor> CStandInEditors::MakeTiresEditor()
{
    return std::make_unique<CTiresStandIn>(COMPONENT_TIRES, m_Parent);
}

std::unique_ptr<CAxlesEditor> CStandInEditors::MakeAxlesEditor()
{
    return std::make_unique<CAxlesStandIn>(COMPONENT_AXLES, m_Parent);
}

std::unique_ptr<CAccessoriesEditor> CStandInEditors::MakeAccessoriesEditor()
{
    return std::make_unique<CAccessoriesStandIn>(COMPONENT_ACCESSORIES, m_Parent);
}

std::unique_ptr<CRegenerationEditor> CStandInEditors::MakeRegenerationEditor()
{
    return std::make_unique<CRegenTriggerDialog>(m_Parent);
}

std::unique_ptr<CPerformanceCurveChooser> CStandInEditors::MakePerformanceCurveChooser()
{
    return std::make_unique<CPerformanceDialog>(m_Parent);
}
