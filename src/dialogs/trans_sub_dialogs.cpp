/*
 * Backs three small input forms with members that hold the values between the setter and getter
 * calls. The two number forms read their fields into a local copy and store it only once the
 * validator passes, so a refused OK changes no stored number. The converter form has no such step:
 * it looks up its list when first shown, which is why its query must be set before that, and from
 * then on follows the selection as it changes.
 */
#include "dialogs/trans_sub_dialogs.h"

#include "datafiles/converter_compatibility_data_file.h"
#include "dataset/data_file_manager.h"
#include "dialogs/field_validator.h"
#include "dialogs/string_ids.h"
#include "dialogs/values/field_checks.h"
#include "dialogs/values/trans_values.h"
#include "foundation/current_user.h"
#include "foundation/services.h"
#include "foundation/string_table.h"
#include "ui_aux_trans_dialog.h"
#include "ui_converter_dialog.h"
#include "ui_prog_shift_dialog.h"

#include <QButtonGroup>
#include <QPushButton>

#include <cmath>
#include <vector>

namespace {

// QDialog::accept is virtual, so this connection still runs a dialog's own override, and OK cannot
// bypass the checks made there.
void setUpButtons(QDialog* dialog, QDialogButtonBox* buttons)
{
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
}

} // namespace

// --- Auxiliary ratios -------------------------------------------------------------

CAuxTransDialog::CAuxTransDialog(QWidget* parent)
    : QDialog(parent), m_Ui(std::make_unique<Ui::AuxTransDialog>())
{
    m_Ui->setupUi(this);
    auto* counts = new QButtonGroup(this);
    counts->addButton(m_Ui->two, 2);
    counts->addButton(m_Ui->three, 3);
    counts->addButton(m_Ui->four, 4);
    // idClicked reports clicks only, so the setChecked calls in SetRatios do not come back through
    // here.
    connect(counts, &QButtonGroup::idClicked, this, [this](int count) {
        m_Count = count;
        showCount();
    });
    setUpButtons(this, m_Ui->buttons);
}

CAuxTransDialog::~CAuxTransDialog() = default;

// A count outside 2 to 4 is pulled to the nearer end: 0 becomes 2 and 7 becomes 4. All four ratios
// are kept and shown whatever the count, so raising the count later brings back the old figures.
void CAuxTransDialog::SetRatios(std::uint8_t count, const std::array<double, 4>& ratios)
{
    m_Count = std::clamp<int>(count, 2, 4);
    m_Ratios = ratios;
    m_Ui->two->setChecked(m_Count == 2);
    m_Ui->three->setChecked(m_Count == 3);
    m_Ui->four->setChecked(m_Count == 4);
    QLineEdit* fields[] = {m_Ui->ratio1, m_Ui->ratio2, m_Ui->ratio3, m_Ui->ratio4};
    for (std::size_t i = 0; i < 4; ++i)
        ShowFieldNumber(fields[i], m_Ratios[i]);
    showCount();
}

// The ratios are those last set or accepted, while the count follows the buttons at once, even
// before OK.
void CAuxTransDialog::GetRatios(std::uint8_t& count, std::array<double, 4>& ratios) const
{
    count = static_cast<std::uint8_t>(m_Count);
    ratios = m_Ratios;
}

// A disabled field keeps its text, and accept() still reads it.
void CAuxTransDialog::showCount()
{
    m_Ui->ratio3->setEnabled(m_Count >= 3);
    m_Ui->ratio4->setEnabled(m_Count == 4);
}

// Works on a copy of the ratios, so that a refused entry leaves m_Ratios as it was and the dialog
// open.
void CAuxTransDialog::accept()
{
    QLineEdit* fields[] = {m_Ui->ratio1, m_Ui->ratio2, m_Ui->ratio3, m_Ui->ratio4};
    std::array<double, 4> ratios = m_Ratios;
    CFieldValidator checks;
    // Ratios beyond the count are kept as typed, but must still read as numbers.
    for (int i = 0; i < 4; ++i) {
        // With a count of 3, fields 1 to 3 must lie within 0.5 to 4.0, while field 4 takes a
        // number of any size.
        if (i < 2 || i < m_Count)
            checks.AddNumber(fields[i], AUX_RATIO_LOW, AUX_RATIO_HIGH, ratios[static_cast<std::size_t>(i)]);
        else
            checks.AddNumber(fields[i], ratios[static_cast<std::size_t>(i)]);
    }
    // Each field from the second on gets its own order check over the ratios up to and including
    // itself. It complains only when the index returned is its own, so that a break further up is
    // reported at the field that causes it.
    for (int i = 1; i < m_Count; ++i)
        checks.Add(fields[i], [fields, i] {
            // The texts are parsed afresh because the order check compares several fields at once;
            // one that is not a number counts as 0 here and is left to the number checks above.
            std::array<double, 4> typed{};
            for (std::size_t k = 0; k < 4; ++k)
                typed[k] = ParseFieldNumber(fields[k]->text().toStdString()).value_or(0.0);
            return FirstRatioNotFalling(typed, i + 1) == i ? LoadStringOrThrow(IDS_AUX_RATIOS_DESCENDING)
                                                           : std::string();
        });
    if (!checks.Validate())
        return;
    m_Ratios = ratios;
    QDialog::accept();
}

// --- Progressive shift ------------------------------------------------------------

CProgShiftDialog::CProgShiftDialog(QWidget* parent)
    : QDialog(parent), m_Ui(std::make_unique<Ui::ProgShiftDialog>())
{
    m_Ui->setupUi(this);
    setUpButtons(this, m_Ui->buttons);
}

CProgShiftDialog::~CProgShiftDialog() = default;

// The limits are not checked here; a value outside the accepted range is shown as it is and
// refused only on OK.
void CProgShiftDialog::SetMaxRpms(std::uint16_t low, std::uint16_t mid, std::uint16_t high)
{
    m_Rpm = {low, mid, high};
    QLineEdit* fields[] = {m_Ui->low, m_Ui->mid, m_Ui->high};
    for (std::size_t i = 0; i < 3; ++i)
        fields[i]->setText(QString::number(m_Rpm[i]));
}

void CProgShiftDialog::GetMaxRpms(std::uint16_t& low, std::uint16_t& mid, std::uint16_t& high) const
{
    low = m_Rpm[0];
    mid = m_Rpm[1];
    high = m_Rpm[2];
}

void CProgShiftDialog::accept()
{
    QLineEdit* fields[] = {m_Ui->low, m_Ui->mid, m_Ui->high};
    std::array<std::uint16_t, 3> rpm = m_Rpm;
    CFieldValidator checks;
    // Each check writes through a reference into the local rpm array, which is sound because
    // Validate() runs before this function returns.
    for (std::size_t i = 0; i < 3; ++i)
        checks.Add(fields[i], [field = fields[i], &value = rpm[i]] {
            // The fraction has to be caught before the cast below, which would silently turn
            // 1500.5 into 1500. Text that is no number passes on to the range check.
            const auto number = ParseFieldNumber(field->text().toStdString());
            if (number && *number != std::floor(*number))
                return LoadStringOrThrow(IDS_FIELD_ENTER_INTEGER);
            double checked = 0.0;
            std::string prompt = CheckNumberField(field->text().toStdString(), PROGRESSIVE_RPM_LOW,
                                                  PROGRESSIVE_RPM_HIGH, checked);
            // The range of 1200 to 3000 has been enforced by now, so the cast to 16 bits cannot
            // overflow.
            if (prompt.empty())
                value = static_cast<std::uint16_t>(checked);
            return prompt;
        });
    if (!checks.Validate())
        return;
    m_Rpm = rpm;
    QDialog::accept();
}

// --- Torque converter -------------------------------------------------------------

CConverterDialog::CConverterDialog(QWidget* parent)
    : QDialog(parent), m_Ui(std::make_unique<Ui::ConverterDialog>())
{
    m_Ui->setupUi(this);
    setUpButtons(this, m_Ui->buttons);
    connect(m_Ui->converters, &QTreeWidget::itemSelectionChanged, this, &CConverterDialog::onSelection);
}

CConverterDialog::~CConverterDialog() = default;

// Only stores the keys. The lookup happens once, on the first show, so a later call does not
// refresh the list.
void CConverterDialog::SetQuery(int vocationCode, bool cruise, int engineId1, int engineId2,
                                int transmissionNumber, int converterNumber,
                                const std::string& converterModel)
{
    m_Vocation = vocationCode;
    m_Cruise = cruise;
    m_EngineId1 = engineId1;
    m_EngineId2 = engineId2;
    m_TransmissionNumber = transmissionNumber;
    m_ConverterNumber = converterNumber;
    m_ConverterModel = converterModel;
}

void CConverterDialog::GetConverter(std::string& converterModel, int& converterNumber) const
{
    converterModel = m_ConverterModel;
    converterNumber = m_ConverterNumber;
}

void CConverterDialog::showEvent(QShowEvent* event)
{
    // A show event can arrive more than once for the same dialog; filling again would append every
    // converter a second time.
    if (!m_Filled) {
        m_Filled = true;
        fill();
    }
    QDialog::showEvent(event);
}

// Without a current user the default units apply, and without a data file manager the list stays
// empty.
void CConverterDialog::fill()
{
    const CCurrentUser* user = GetCurrentUser();
    const CUnitSettings units = user ? user->m_Units : CUnitSettings();
    m_Ui->converters->headerItem()->setText(2, tr("Stall Torque\n") +
                                                   QString::fromStdString(units.GetTorqueLabel()));
    std::vector<CConverterCompatibilityData> rows;
    if (const CDataFileManager* data = GetDataFileManager())
        data->GetConverterCompatibilityDataFile().GetCompatibleConverters(
            m_Vocation, m_Cruise, m_EngineId1, m_EngineId2, m_TransmissionNumber, rows);
    // The list's own selection must not overwrite the values given until the user chooses.
    const QSignalBlocker block(m_Ui->converters);
    // Stays null when the current converter is not among the compatible ones. Nothing is selected
    // then, and the model and number given to SetQuery are still what GetConverter returns.
    QTreeWidgetItem* current = nullptr;
    for (const CConverterCompatibilityData& row : rows) {
        // Truncated toward zero, as the table's own figures are whole numbers.
        const auto torque = static_cast<long>(row.m_StallTorque * units.GetTorqueFactor());
        auto* item = new QTreeWidgetItem(m_Ui->converters, {QString::fromStdString(row.m_Converter),
                                                            QString::number(row.m_StallRPM),
                                                            QString::number(torque), QString()});
        // The number is not shown in a column, so it travels with the item for onSelection to read
        // back.
        item->setData(0, Qt::UserRole, row.m_ConverterNumber);
        if (row.m_ConverterNumber == m_ConverterNumber)
            current = item;
    }
    if (current)
        m_Ui->converters->setCurrentItem(current);
    for (int column = 0; column < 3; ++column)
        m_Ui->converters->resizeColumnToContents(column);
}

// Keeps the model and number in step with the list. Clearing the selection clears both, so the
// caller then gets an empty model and number 0.
void CConverterDialog::onSelection()
{
    const QList<QTreeWidgetItem*> selected = m_Ui->converters->selectedItems();
    if (selected.isEmpty()) {
        m_ConverterModel.clear();
        m_ConverterNumber = 0;
        return;
    }
    m_ConverterModel = selected.front()->text(0).toStdString();
    m_ConverterNumber = selected.front()->data(0, Qt::UserRole).toInt();
}
