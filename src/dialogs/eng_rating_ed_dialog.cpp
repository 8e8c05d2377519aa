/*
 * Builds the controls of the rating editor and moves one record's values between them and
 * m_Values. The constructor loads the record, creates the controls, fills them and then applies
 * the mode. On OK, accept reads the controls back into a RATING_FIELDS, lets m_Values check it and
 * passes the resulting rating to the store. m_Fields ties each field to its widget, so a refusal
 * that names a field can be shown at the right control. The power curve does not go through
 * RATING_FIELDS: onRating changes it directly in the rating that m_Values holds.
 */
#include "dialogs/eng_rating_ed_dialog.h"

#include "dialogs/component_dialog.h"
#include "dialogs/engine_edit_dialog.h"
#include "dialogs/field_validator.h"
#include "foundation/label_text.h"
#include "foundation/message_sink.h"
#include "foundation/string_table.h"
#include "model/string_ids.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// fromStdString reads the bytes as UTF-8 and toStdString in text() writes UTF-8, so the two form a
// matching pair for filling and reading the controls.
QString qt(const std::string& text)
{
    return QString::fromStdString(text);
}
std::string text(const QLineEdit* edit)
{
    return edit->text().toStdString();
}

} // namespace

CEngRatingEdDlg::CEngRatingEdDlg(RatingEditMode mode, std::optional<std::uint16_t> engineId,
                                 const CEngineDataFile& engines, StoreRating store, QWidget* parent)
    : QDialog(parent), m_Mode(mode), m_Values(CurrentDialogUnits()), m_Store(std::move(store))
{
    setWindowTitle(tr("Engine Rating Editor"));
    // A rating not found has been told, and the editor starts from an empty one.
    static_cast<void>(m_Values.LoadRating(engines, engineId, mode));
    // build has to come before showFields and onDualPower, which use the control pointers it sets
    // without testing them for null.
    build();
    showFields(m_Values.Show());
    // Called by hand because toggled is emitted only on a change: a record without dual power
    // leaves the new, unchecked box as it is, and the two dual inputs would stay enabled.
    onDualPower();
    if (m_Mode == RatingEditMode::View) {
        // This also reaches the four vehicle type boxes: their group box stands in the map, and
        // disabling a parent disables its children.
        for (const auto& [field, widget] : m_Fields)
            widget->setEnabled(false);
        // The push buttons are not in m_Fields, so they are disabled one by one. Cancel takes over
        // as the default button, which lets Enter close the view.
        m_CurveButton->setEnabled(false);
        m_Ok->setEnabled(false);
        m_Cancel->setDefault(true);
        m_Cancel->setFocus();
    }
}

CEngRatingEdDlg::~CEngRatingEdDlg() = default;

void CEngRatingEdDlg::build()
{
    // Each half of the grid has three columns for caption, input and unit: the left half starts at
    // column 0, the right one at 3. An edit added at column 3 thus has its caption in 3, its input
    // in 4 and its unit in 5.
    auto* grid = new QGridLayout;
    const QString rpm = qt(LoadStringOrThrow(IDS_RPM_LABEL));
    const auto unitLabel = [&](RatingField field, const QString& unit) {
        auto* label = new QLabel(unit, this);
        m_Units[field] = label;
        return label;
    };
    // Created in the order Tab visits them: the left column, the right one.
    const auto addEdit = [&](RatingField field, const QString& caption, int row, int column, QLineEdit*& edit,
                             int maxLength, const QString& unit) {
        auto* label = new QLabel(caption, this);
        edit = new QLineEdit(this);
        // A maxLength of 0 sets no limit here, and QLineEdit keeps its own default of 32767
        // characters.
        if (maxLength > 0)
            edit->setMaxLength(maxLength);
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000000000")));
        edit->setAccessibleName(qt(WithoutMnemonic(caption.toStdString())));
        // The buddy link makes the Alt shortcut in the caption move the focus to the input; a
        // label alone would ignore it.
        label->setBuddy(edit);
        grid->addWidget(label, row, column);
        grid->addWidget(edit, row, column + 1);
        // A unit given as {} is a null QString and gets no label, so UnitLabel returns null for
        // that field. An empty string that is not null would still create one.
        if (!unit.isNull())
            grid->addWidget(unitLabel(field, unit), row, column + 2);
        m_Fields[field] = edit;
    };
    const auto addCombo = [&](RatingField field, const QString& caption, int row, int column,
                              QComboBox*& combo, const std::vector<std::pair<std::string, int>>& items) {
        auto* label = new QLabel(caption, this);
        combo = new QComboBox(this);
        // The code is stored as the item's data, but showFields and fields work with the index.
        // The order of the items must therefore agree with the indexes in RATING_FIELDS.
        for (const auto& [name, code] : items)
            combo->addItem(tr(name.c_str()), code);
        label->setBuddy(combo);
        grid->addWidget(label, row, column);
        grid->addWidget(combo, row, column + 1);
        m_Fields[field] = combo;
    };
    const auto addCheck = [&](RatingField field, const QString& caption, int row, int column,
                              QCheckBox*& box) {
        box = new QCheckBox(caption, this);
        // The box carries its own caption, so it spans the caption and input columns.
        grid->addWidget(box, row, column, 1, 2);
        m_Fields[field] = box;
    };

    // The letter after each & occurs once among these captions, the vehicle types and the curve
    // button. A new caption must not repeat one, or the shortcut becomes ambiguous.
    addCombo(RatingField::Rating, tr("&Rating:"), 0, 0, m_Rating, CEngineRatingValues::RatingItems());
    addEdit(RatingField::Model, tr("&Model:"), 1, 0, m_Model,
            static_cast<int>(CEngineRatingValues::MODEL_LENGTH), {});
    addEdit(RatingField::Year, tr("&Year:"), 2, 0, m_Year, 0, {});
    addEdit(RatingField::CertCode, tr("C&ert Code:"), 3, 0, m_CertCode, 0, {});
    addCombo(RatingField::Cert, tr("Cert&ification:"), 4, 0, m_Cert, CEngineRatingValues::CertItems());
    addEdit(RatingField::CurveNumber, tr("Curve &No:"), 5, 0, m_CurveNumber,
            static_cast<int>(CEngineRatingValues::CURVE_NUMBER_LENGTH), {});
    addEdit(RatingField::EngineId, tr("&VELTA Id:"), 6, 0, m_EngineId, 0, {});
    addEdit(RatingField::FuelMap, tr("Fue&l Map:"), 7, 0, m_FuelMap,
            static_cast<int>(CEngineRatingValues::FUEL_MAP_LENGTH), {});
    addCombo(RatingField::FuelType, tr("F&uel Type:"), 8, 0, m_FuelType,
             CEngineRatingValues::FuelTypeItems());
    addEdit(RatingField::Inertia, tr("En&gine Inertia:"), 9, 0, m_Inertia, 0, qt(m_Values.InertiaLabel()));

    const QString power = qt(m_Values.PowerLabel());
    const QString torque = qt(m_Values.TorqueLabel());
    addEdit(RatingField::MinPeakRpm, tr("Min Pea&k Torque RPM:"), 0, 3, m_MinPeakRpm, 0, rpm);
    addEdit(RatingField::MaxPeakRpm, tr("Ma&x Peak Torque RPM:"), 1, 3, m_MaxPeakRpm, 0, rpm);
    addEdit(RatingField::PeakTorque, tr("Peak Tor&que:"), 2, 3, m_PeakTorque, 0, torque);
    addEdit(RatingField::T800Torque, tr("T&800 Torque:"), 3, 3, m_T800Torque, 0, torque);
    addEdit(RatingField::RatedRpm, tr("Rated R&PM:"), 4, 3, m_RatedRpm, 0, rpm);
    addEdit(RatingField::RatedPower, tr("Rated Po&wer:"), 5, 3, m_RatedPower, 0, power);
    // No letter is left for the two dual-power fields: they are the values of
    // this box, which Alt+D reaches, and follow it in the Tab order.
    addCheck(RatingField::DualPowerFlag, tr("&Dual Power"), 6, 3, m_btnDualPower);
    addEdit(RatingField::DualRpm, tr("Dual Power RPM:"), 7, 3, m_DualRpm, 0, rpm);
    addEdit(RatingField::DualPower, tr("Dual Power:"), 8, 3, m_DualPower, 0, power);
    addCheck(RatingField::CruiseOnly, tr("&Cruise Power Only"), 9, 3, m_btnCruiseOnly);
    // Only the inertia row puts a unit into column 2. The minimum width leaves room for this
    // sample text and 12 pixels more, while the stretch below goes to the two input columns.
    grid->setColumnMinimumWidth(2, fontMetrics().horizontalAdvance(QStringLiteral("lb-ft/sec\u00b2")) + 12);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);

    auto* types = new QGroupBox(tr("Vehicle Type"), this);
    auto* typeLayout = new QGridLayout(types);
    m_Truck = new QCheckBox(tr("&Truck Engine"), types);
    m_Transit = new QCheckBox(tr("Tran&sit Engine"), types);
    m_Coach = new QCheckBox(tr("C&oach Engine"), types);
    m_FireTruck = new QCheckBox(tr("&Fire Truck Engine"), types);
    typeLayout->addWidget(m_Truck, 0, 0);
    typeLayout->addWidget(m_Transit, 0, 1);
    typeLayout->addWidget(m_Coach, 1, 0);
    typeLayout->addWidget(m_FireTruck, 1, 1);
    // One field stands for all four boxes, so a refusal of the vehicle types is shown at the group
    // as a whole.
    m_Fields[RatingField::VehicleTypes] = types;

    m_CurveButton = new QPushButton(tr("R&ating..."), this);
    // Push buttons in a dialog are auto-default: with the focus on this one, Enter would open the
    // curve instead of pressing OK.
    m_CurveButton->setAutoDefault(false);
    auto* buttons = new QDialogButtonBox(this);
    m_Ok = buttons->addButton(QDialogButtonBox::Ok);
    m_Cancel = buttons->addButton(QDialogButtonBox::Cancel);
    m_Ok->setDefault(true);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(m_CurveButton);
    buttonRow->addStretch(1);
    buttonRow->addWidget(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(types);
    layout->addLayout(buttonRow);

    connect(m_Ok, &QPushButton::clicked, this, &CEngRatingEdDlg::accept);
    connect(m_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    // toggled also fires when the code calls setChecked, so showFields updates the dual inputs too
    // when it changes the box.
    connect(m_btnDualPower, &QCheckBox::toggled, this, &CEngRatingEdDlg::onDualPower);
    connect(m_CurveButton, &QPushButton::clicked, this, &CEngRatingEdDlg::onRating);
}

QWidget* CEngRatingEdDlg::Field(RatingField field) const
{
    // A lookup with find adds no entry for an unknown field, as operator[] would, and lets the
    // method stay const.
    const auto it = m_Fields.find(field);
    return it == m_Fields.end() ? nullptr : it->second;
}

QLabel* CEngRatingEdDlg::UnitLabel(RatingField field) const
{
    const auto it = m_Units.find(field);
    return it == m_Units.end() ? nullptr : it->second;
}

void CEngRatingEdDlg::showFields(const RATING_FIELDS& shown)
{
    // The length limits set in build already apply here: QLineEdit cuts a longer text to its
    // limit, and fields would then read back the shortened one.
    m_EngineId->setText(qt(shown.engineId));
    m_CurveNumber->setText(qt(shown.curveNumber));
    m_FuelMap->setText(qt(shown.fuelMap));
    m_Model->setText(qt(shown.model));
    m_Year->setText(qt(shown.year));
    m_CertCode->setText(qt(shown.certCode));
    m_Inertia->setText(qt(shown.inertia));
    m_RatedPower->setText(qt(shown.ratedPower));
    m_PeakTorque->setText(qt(shown.peakTorque));
    m_T800Torque->setText(qt(shown.t800Torque));
    m_RatedRpm->setText(qt(shown.ratedRpm));
    m_MinPeakRpm->setText(qt(shown.minPeakRpm));
    m_MaxPeakRpm->setText(qt(shown.maxPeakRpm));
    m_DualPower->setText(qt(shown.dualPower));
    m_DualRpm->setText(qt(shown.dualRpm));
    m_Rating->setCurrentIndex(shown.rating);
    m_FuelType->setCurrentIndex(shown.fuelType);
    m_Cert->setCurrentIndex(shown.cert);
    m_btnDualPower->setChecked(shown.dualPowerFlag);
    m_btnCruiseOnly->setChecked(shown.cruiseOnly);
    m_Truck->setChecked(shown.truck);
    m_Transit->setChecked(shown.transit);
    m_Coach->setChecked(shown.coach);
    m_FireTruck->setChecked(shown.fireTruck);
}

RATING_FIELDS CEngRatingEdDlg::fields() const
{
    // The dual power texts are read even while their inputs are disabled. The flag travels with
    // them, so Take sees both. A combo with nothing selected gives the index -1.
    RATING_FIELDS f;
    f.engineId = text(m_EngineId);
    f.curveNumber = text(m_CurveNumber);
    f.fuelMap = text(m_FuelMap);
    f.model = text(m_Model);
    f.year = text(m_Year);
    f.certCode = text(m_CertCode);
    f.inertia = text(m_Inertia);
    f.ratedPower = text(m_RatedPower);
    f.peakTorque = text(m_PeakTorque);
    f.t800Torque = text(m_T800Torque);
    f.ratedRpm = text(m_RatedRpm);
    f.minPeakRpm = text(m_MinPeakRpm);
    f.maxPeakRpm = text(m_MaxPeakRpm);
    f.dualPower = text(m_DualPower);
    f.dualRpm = text(m_DualRpm);
    f.rating = m_Rating->currentIndex();
    f.fuelType = m_FuelType->currentIndex();
    f.cert = m_Cert->currentIndex();
    f.dualPowerFlag = m_btnDualPower->isChecked();
    f.cruiseOnly = m_btnCruiseOnly->isChecked();
    f.truck = m_Truck->isChecked();
    f.transit = m_Transit->isChecked();
    f.coach = m_Coach->isChecked();
    f.fireTruck = m_FireTruck->isChecked();
    return f;
}

void CEngRatingEdDlg::onDualPower()
{
    // Only the enabled state changes; the texts stay, so clearing the box and checking it again
    // brings back what was typed. The mode test keeps the inputs disabled in view mode whatever
    // the box says.
    const bool dual = m_btnDualPower->isChecked() && m_Mode != RatingEditMode::View;
    m_DualPower->setEnabled(dual);
    m_DualRpm->setEnabled(dual);
}

void CEngRatingEdDlg::onRating()
{
    // An accepted curve is in m_Values at once, but it reaches the store only when accept passes
    // the rating on. Cancelling the curve editor leaves the rating's curve as it was.
    CEngineEditDlg curve(this);
    curve.SetCurve(m_Values.Rating().Curve);
    if (curve.exec() == QDialog::Accepted)
        m_Values.Rating().Curve.Copy(curve.Curve());
}

void CEngRatingEdDlg::accept()
{
    // OK is disabled in view mode, but accept is public and can be called without the button.
    if (m_Mode == RatingEditMode::View)
        return;
    // Take has to succeed before the store is called, because the store is given the rating in
    // m_Values and not the texts in the controls.
    if (const auto refusal = m_Values.Take(fields())) {
        ShowFieldPrompt(Field(refusal->field), refusal->prompt);
        return;
    }
    // Without a store the rating counts as stored and the dialog closes, leaving the result to be
    // read through Values(). The rating is passed by reference, so an id changed by the store is
    // in m_Values afterwards.
    const RatingStore stored = m_Store ? m_Store(m_Values.Rating()) : RatingStore::Stored;
    // The store has said why; the id is what to change.
    if (stored == RatingStore::IdTaken) {
        if (QWidget* id = Field(RatingField::EngineId)) {
            id->setFocus(Qt::OtherFocusReason);
            if (auto* edit = qobject_cast<QLineEdit*>(id))
                edit->selectAll();
        }
    }
    // Ends the IdTaken case as well as the other refusals. The controls are not refilled, so the
    // typed texts remain for the next try.
    if (stored != RatingStore::Stored)
        return;
    QDialog::accept();
}
