/*
 * Joins the engine chooser, the speed limit field and the document in one dialog. The constructor
 * builds the chooser from the program's tables, SetEngine supplies the document and the values,
 * and initialise fills the controls from them, so SetEngine belongs before the dialog runs. On
 * applying, takeFields checks the input and applyTo hands the dialog to the document, which can
 * read the choice through the CEngineEditor getters.
 */
#include "dialogs/engine_dialog.h"

#include "dialogs/field_validator.h"
#include "dialogs/values/field_checks.h"
#include "dialogs/values/unlisted_note.h"
#include "documents/config_doc.h"
#include "foundation/current_user.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "model/application.h"
#include "model/config_tables.h"
#include "model/engine.h"
#include "ui_engine_dialog.h"
#include "uikit/engine_select_controls.h"

#include <QComboBox>
#include <QPushButton>
#include <QScrollBar>

#include <exception>

namespace {

// With no current user the units are those of a default CUnitSettings.
CUnitSettings currentUnits()
{
    const CCurrentUser* user = GetCurrentUser();
    return user ? user->m_Units : CUnitSettings();
}

} // namespace

CEngineDialog::CEngineDialog(const CEngine& engine, QWidget* parent)
    : CComponentDialog(parent), m_Ui(std::make_unique<Ui::EngineDialog>()), m_Values(currentUnits())
{
    const CEngineTables tables = ProgramConfigTables().engine;
    // m_Select must exist before m_Controls, which is built on it, and it takes its units from
    // m_Values, set in the initialiser list.
    m_Select = std::make_unique<CEngineSelect>(tables.engines, tables.cruisePairs, engine, m_Values.units);
    m_Ui->setupUi(this);
    connectButtons(*m_Ui->buttons);
    m_Controls = new CEngineSelectControls(*m_Select, m_Ui->ratingType, m_Ui->year, m_Ui->engineType,
                                           m_Ui->rating, this);
    // Wide enough for the widest rating line at its tab stops.
    const QFontMetrics metrics = m_Ui->rating->fontMetrics();
    // The scroll bar and the frame on both sides take their width from the list, so they are added
    // to the width of the lines.
    m_Ui->rating->setMinimumWidth(CEngineSelectControls::RatingListWidth(metrics) +
                                  m_Ui->rating->verticalScrollBar()->sizeHint().width() +
                                  2 * m_Ui->rating->frameWidth());
    m_Ui->rating->setMinimumHeight(metrics.height() * 14);
    m_Ui->rating->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The combos are filled when the dialog opens: they grow to their texts then.
    m_Ui->ratingType->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_Ui->year->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Fits this ten-character sample plus two average characters as a margin.
    m_Ui->speedLimit->setMinimumWidth(
        m_Ui->speedLimit->fontMetrics().horizontalAdvance(QStringLiteral("402.336000")) +
        m_Ui->speedLimit->fontMetrics().averageCharWidth() * 2);
}

CEngineDialog::~CEngineDialog() = default;

void CEngineDialog::SetEngine(CConfigDoc& document, const CEngine& engine)
{
    m_Document = &document;
    m_Values.Set(engine);
}

void CEngineDialog::GetEngine(CEngine& engine) const
{
    // A null choice goes to Get while the held engine is unlisted; otherwise the chooser's current
    // rating does.
    m_Values.Get(engine, KeepsEngine() ? nullptr : &m_Select->Current());
}

void CEngineDialog::initialise()
{
    ShowFieldNumber(m_Ui->speedLimit, m_Values.speedLimit);
    m_Ui->speedUnit->setText(QString::fromStdString(m_Values.units.GetSpeedLabel()));
    // Without a document the vehicle type is 0.
    const std::uint8_t vehicleType = m_Document ? m_Document->GetApplication().m_VehicleType : 0;
    // The configuration's engine stays until the user picks a rating, also
    // when the lists leave it out.
    m_Controls->Init(GetApplicationClassBit(vehicleType), true);
    // Shown once by hand, since the connections below report only later changes. Qt calls slots in
    // the order of connection, so they must stay after the chooser's own.
    showUnlistedNote();
    // After the chooser has taken each change.
    connect(m_Ui->ratingType, &QComboBox::currentIndexChanged, this, &CEngineDialog::showUnlistedNote);
    connect(m_Ui->year, &QComboBox::currentIndexChanged, this, &CEngineDialog::showUnlistedNote);
    connect(m_Ui->engineType, &QListWidget::itemSelectionChanged, this, &CEngineDialog::showUnlistedNote);
    connect(m_Ui->rating, &QListWidget::itemSelectionChanged, this, &CEngineDialog::showUnlistedNote);
    m_Ui->speedLimit->setMaxLength(m_Values.SpeedLimitLength());
}

void CEngineDialog::showUnlistedNote()
{
    ShowUnlistedNote(*m_Ui->unlisted,
                     m_Select->IsUnlisted() ? UnlistedNote(m_Values.heldName) : std::string());
}

bool CEngineDialog::takeFields()
{
    CFieldValidator checks;
    checks.AddNumber(m_Ui->speedLimit, m_Values.SpeedLimitLow(), m_Values.SpeedLimitHigh(),
                     m_Values.speedLimit);
    // The lambda asks the chooser when it is run, so it tests the rating selected at that moment.
    checks.Add(m_Ui->rating, [this] { return CEngineValues::CheckRating(m_Select->Current().ratingId); });
    return checks.Validate();
}

void CEngineDialog::applyTo(CConfigDoc& document)
{
    document.GetEditing().ApplyEngine(*this);
}

std::unique_ptr<CEngineEditor> MakeEngineDialog(const CEngine& engine, QWidget* parent)
{
    return std::make_unique<CEngineDialog>(engine, parent);
}
