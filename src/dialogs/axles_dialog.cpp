/*
 * Edits a configuration's axles, with the single ratio chosen from the axle table or typed. The
 * choices form a chain: the drive type determines the makers, the maker determines the ratios, and
 * each handler updates m_Values and redraws from its own link downwards (showMakers, showMaker,
 * showRatios). SetAxles has to come before initialise, which shows the stored values and only then
 * connects the list and the ratio box. takeFields checks a copy and replaces m_Values when all of
 * it is valid.
 */
#include "dialogs/axles_dialog.h"

#include "datafiles/axle_data_file.h"
#include "dataset/data_file_manager.h"
#include "dialogs/component_dialog.h"
#include "dialogs/field_validator.h"
#include "dialogs/string_ids.h"
#include "dialogs/values/field_checks.h"
#include "documents/config_doc.h"
#include "foundation/services.h"
#include "foundation/string_table.h"
#include "model/axles.h"
#include "model/transmission.h"
#include "ui_axles_dialog.h"

#include <QButtonGroup>
#include <QIntValidator>
#include <QPushButton>

namespace {

// Read once, when the dialog is constructed; without a data file manager the table is empty.
std::vector<CAxleData> axleTable()
{
    const CDataFileManager* data = GetDataFileManager();
    return data ? TableRecords<CAxleData>(data->GetAxleDataFile()) : std::vector<CAxleData>();
}

} // namespace

CAxlesDialog::CAxlesDialog(QWidget* parent)
    : CComponentDialog(parent), m_Ui(std::make_unique<Ui::AxlesDialog>()), m_Values(axleTable())
{
    m_Ui->setupUi(this);
    // Restricts typing to whole numbers of up to two digits. The real limits depend on the values
    // and are checked in takeFields.
    m_Ui->axleCount->setValidator(new QIntValidator(0, 99, m_Ui->axleCount));
    auto* drives = new QButtonGroup(this);
    drives->setObjectName(QStringLiteral("driveButtons"));
    // The ids are the drive types themselves, so initialise can look up a radio with
    // button(driveType).
    drives->addButton(m_Ui->single, 1);
    drives->addButton(m_Ui->tandem, 2);
    drives->addButton(m_Ui->tridem, 3);
    auto* speeds = new QButtonGroup(this);
    speeds->addButton(m_Ui->singleSpeed, 0);
    speeds->addButton(m_Ui->twoSpeed, 1);
    connectButtons(*m_Ui->buttons);
    connect(drives, &QButtonGroup::idClicked, this, &CAxlesDialog::onDriveType);
    connect(speeds, &QButtonGroup::idClicked, this, [this](int mode) {
        m_Values.speedMode = mode;
        showSpeedMode();
    });
    connect(m_Ui->alm, &QCheckBox::clicked, this, [this](bool checked) { m_Values.alm = checked ? 1 : 0; });
}

CAxlesDialog::~CAxlesDialog() = default;

void CAxlesDialog::SetAxles(CConfigDoc& document, const CAxles& axles)
{
    m_Document = &document;
    m_Values.Set(axles);
}

void CAxlesDialog::initialise()
{
    // Setting the drive type and showing the makers below can select another ratio, so the stored
    // one is saved first and put back afterwards.
    const double singleRatio = m_Values.singleRatio;
    m_Ui->axleCount->setText(QString::number(m_Values.axleCount));
    ShowFieldNumber(m_Ui->ratio1, m_Values.ratio1);
    ShowFieldNumber(m_Ui->ratio2, m_Values.ratio2);
    showSpeedMode();
    const bool automatic = m_Document && m_Document->GetTransmission().IsAutomatic();
    m_Ui->twoSpeed->setEnabled(!automatic);
    // A quad drive has no radio: none is checked and it stays until one is.
    if (QAbstractButton* drive =
            findChild<QButtonGroup*>(QStringLiteral("driveButtons"))->button(m_Values.driveType))
        drive->setChecked(true);
    // Called directly, because setChecked above does not emit idClicked and onDriveType has not
    // run.
    m_Values.SetDriveType(m_Values.driveType, true);
    showMakers();
    // The configuration's ratio, also when the table does not list it.
    m_Values.singleRatio = singleRatio;
    m_Ui->ratio->setEditText(QString::fromStdString(CAxlesValues::RatioText(singleRatio)));
    // Connected last: setEditText above would otherwise start the handler that reads the ratio
    // back from its displayed text.
    connect(m_Ui->makers, &QListWidget::currentRowChanged, this, &CAxlesDialog::onMaker);
    // activated is emitted for a choice by the user, not for setCurrentIndex in showRatios.
    connect(m_Ui->ratio, &QComboBox::activated, this, [this](int index) { m_Values.SelectRatio(index); });
    connect(m_Ui->ratio, &QComboBox::editTextChanged, this, [this](const QString& text) {
        // Only the first five characters count while typing: "3.4215" is read as "3.421".
        m_Values.singleRatio = ParseLeadingNumber(text.left(5).toStdString());
    });
}

// Mode 0 uses the ratio box, mode 1 the two ratio fields; the unused ones are disabled, and
// takeFields skips them in the same way.
void CAxlesDialog::showSpeedMode()
{
    m_Ui->singleSpeed->setChecked(m_Values.speedMode == 0);
    m_Ui->twoSpeed->setChecked(m_Values.speedMode == 1);
    m_Ui->ratio->setEnabled(m_Values.speedMode == 0);
    m_Ui->ratio1->setEnabled(m_Values.speedMode == 1);
    m_Ui->ratio2->setEnabled(m_Values.speedMode == 1);
}

void CAxlesDialog::onDriveType(int driveType)
{
    m_Values.SetDriveType(driveType);
    showMakers();
}

void CAxlesDialog::showMakers()
{
    {
        // Clearing the list would otherwise reach onMaker with row -1 and change the chosen maker.
        // showMaker is called explicitly instead, once the row is set.
        const QSignalBlocker block(m_Ui->makers);
        m_Ui->makers->clear();
        for (const std::string& maker : m_Values.Makers())
            m_Ui->makers->addItem(QString::fromStdString(maker));
        m_Ui->makers->setCurrentRow(m_Values.MakerIndex());
    }
    showMaker();
}

void CAxlesDialog::onMaker()
{
    m_Values.SelectMaker(m_Ui->makers->currentRow());
    showMaker();
}

void CAxlesDialog::showMaker()
{
    ShowUnlistedNote(*m_Ui->unlisted, m_Values.UnlistedNote());
    const bool allowed = m_Values.AlmAllowed();
    m_Ui->alm->setEnabled(allowed);
    m_Ui->alm->setChecked(m_Values.alm != 0);
    showRatios();
}

void CAxlesDialog::showRatios()
{
    // Held to the end of the method: clear() and setEditText() change the edit text, and the
    // handler for that would overwrite singleRatio while it is still needed below.
    const QSignalBlocker block(m_Ui->ratio);
    m_Ui->ratio->clear();
    for (const std::string& ratio : m_Values.Ratios())
        m_Ui->ratio->addItem(QString::fromStdString(ratio));
    m_Ui->ratio->setCurrentIndex(m_Values.RatioIndex());
    // A ratio missing from the list has no row, so it is shown as text in the edit line.
    if (m_Values.RatioIndex() < 0)
        m_Ui->ratio->setEditText(QString::fromStdString(CAxlesValues::RatioText(m_Values.singleRatio)));
}

bool CAxlesDialog::takeFields()
{
    // The checks write into a copy, so a refusal leaves m_Values as it was.
    CAxlesValues taken = m_Values;
    double count = 0.0;
    CFieldValidator checks;
    checks.AddNumber(m_Ui->axleCount, taken.minAxles, AXLE_COUNT_HIGH, count);
    // Only the fields of the chosen mode are checked; whatever a disabled field holds cannot block
    // OK.
    if (taken.speedMode == 0)
        checks.AddNumber(m_Ui->ratio->lineEdit(), AXLE_RATIO_LOW, AXLE_RATIO_HIGH, taken.singleRatio);
    else {
        checks.AddNumber(m_Ui->ratio1, AXLE_RATIO_LOW, AXLE_RATIO_HIGH, taken.ratio1);
        checks.AddNumber(m_Ui->ratio2, AXLE_RATIO_LOW, AXLE_RATIO_HIGH, taken.ratio2);
        // The two fields were taken by the checks before this one.
        checks.Add(m_Ui->ratio1, [this] {
            // Compares the texts, with unreadable ones counting as 0. The second ratio must be
            // strictly smaller: 6.20 with 4.10 passes, 4.10 with 6.20 or two equal ratios is
            // refused.
            const double first = ParseFieldNumber(m_Ui->ratio1->text().toStdString()).value_or(0.0);
            const double second = ParseFieldNumber(m_Ui->ratio2->text().toStdString()).value_or(0.0);
            return second < first ? std::string() : LoadStringOrThrow(IDS_RATIO_ORDER);
        });
    }
    if (!checks.Validate())
        return false;
    // AddNumber delivers a double, so the count is converted here, after its range has been
    // checked.
    taken.axleCount = static_cast<int>(count);
    taken.alm = m_Ui->alm->isChecked() ? 1 : 0;
    m_Values = taken;
    return true;
}

void CAxlesDialog::applyTo(CConfigDoc& document)
{
    document.GetEditing().ApplyAxles(this);
}

std::unique_ptr<CAxlesEditor> MakeAxlesDialog(QWidget* parent)
{
    return std::make_unique<CAxlesDialog>(parent);
}
