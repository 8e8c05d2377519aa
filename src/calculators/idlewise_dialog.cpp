/*
 * Shows the inputs and results of a CIdleFuelCalculation and feeds it what the user types. A key
 * press first passes eventFilter, which drops characters the field does not accept; an edit that
 * gets through goes to the calculation as text, and all results are written again. OK closes the
 * dialog only when the calculation's validation passes. The row tables, the widget arrays and the
 * calculation share the same input and result indices, so their orders must stay in step.
 */
#include "calculators/idlewise_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

std::size_t at(int index)
{
    return static_cast<std::size_t>(index);
}

// The keys that move about the dialog or edit without typing a character.
bool isNavigationKey(int key)
{
    // These keys may still carry text, such as a carriage return or a tab, which the character
    // check would otherwise judge. Letting them through keeps the default button, Escape and Tab
    // working.
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return true;
    default:
        return false;
    }
}

} // namespace

CIdlewiseDialog::CIdlewiseDialog(const CUnitSettings& units, QWidget* parent)
    : QDialog(parent), m_Calculation(units)
{
    setWindowTitle(tr("Idlewise Calculator"));
    const QString distance = QString::fromStdString(units.GetDistanceLabel());
    const QString economy = QString::fromStdString(units.GetEconomyLabel());
    const QString volume = QString::fromStdString(units.GetVolumeLabel());
    const QString speed = QString::fromStdString(units.GetSpeedLabel());
    const QString percent = QStringLiteral("%");

    struct ROW {
        QString label;
        QString unit;
    };
    // The position in this table is the input index passed to the calculation, so a row cannot be
    // moved on its own. The fuel cost label comes from the calculation; the ampersand put before
    // it makes its first letter the shortcut.
    const ROW inputRows[IDLE_INPUT_COUNT] = {
        {tr("&Number of vehicles:"), tr("units")},
        {tr("&Annual mileage:"), distance},
        {tr("Current fuel &economy:"), economy},
        {tr("Current &idle percentage:"), percent},
        {tr("Idle fuel &usage/hour:"), volume},
        {tr("Average &speed:"), speed},
        {QStringLiteral("&") + QString::fromStdString(m_Calculation.GetFuelCostLabel()), QString()},
        {tr("E&quipment cost/vehicle:"), QString()},
        {tr("Idle percentage &target:"), percent},
    };
    // Ordered by result index in the same way; an empty unit leaves the third column blank.
    const ROW resultRows[IDLE_RESULT_COUNT] = {
        {tr("Resulting fuel economy:"), economy},
        {tr("Fuel economy improvement:"), percent},
        {tr("Required investment:"), QString()},
        {tr("Annual saving from reduced idle time:"), QString()},
        {tr("Time to recover investment:"), tr("months")},
    };
    const int fieldWidth = fontMetrics().horizontalAdvance(QStringLiteral("0000000000.00"));

    auto* inputs = new QGroupBox(tr("Inputs"), this);
    auto* inputGrid = new QGridLayout(inputs);
    for (int input = 0; input < IDLE_INPUT_COUNT; ++input) {
        auto* label = new QLabel(inputRows[input].label, inputs);
        auto* edit = new QLineEdit(QString::fromStdString(m_Calculation.GetInputText(input)), inputs);
        edit->setMinimumWidth(fieldWidth);
        edit->setAlignment(Qt::AlignRight);
        // The context menu offers Paste, which would put text in the field without a key press and
        // so go round eventFilter.
        edit->setContextMenuPolicy(Qt::NoContextMenu);
        edit->installEventFilter(this);
        // The label's shortcut letter moves the focus to its field.
        label->setBuddy(edit);
        inputGrid->addWidget(label, input, 0);
        inputGrid->addWidget(edit, input, 1);
        inputGrid->addWidget(new QLabel(inputRows[input].unit, inputs), input, 2);
        m_Inputs[at(input)] = edit;
        // textEdited reports the user's edits only, not setText. The index is captured by value
        // because the loop variable is gone by the time the signal comes.
        connect(edit, &QLineEdit::textEdited, this, [this, input](const QString& text) {
            m_Calculation.SetInputText(input, text.toStdString());
            showResults();
        });
    }
    // The loop keeps no pointers to its labels, so this one is fetched back from column 0 of its
    // row.
    m_FuelCostLabel = qobject_cast<QLabel*>(inputGrid->itemAtPosition(IDLE_FUEL_COST, 0)->widget());

    auto* results = new QGroupBox(tr("Results"), this);
    auto* resultGrid = new QGridLayout(results);
    for (int result = 0; result < IDLE_RESULT_COUNT; ++result) {
        auto* label = new QLabel(resultRows[result].label, results);
        auto* field = new QLineEdit(results);
        field->setReadOnly(true);
        field->setMinimumWidth(fieldWidth);
        field->setAlignment(Qt::AlignRight);
        // Tab passes over the results, while a click still lets the user select and copy one.
        field->setFocusPolicy(Qt::ClickFocus);
        resultGrid->addWidget(label, result, 0);
        resultGrid->addWidget(field, result, 1);
        resultGrid->addWidget(new QLabel(resultRows[result].unit, results), result, 2);
        m_Results[at(result)] = field;
    }
    // Both groups line their fields up alike.
    const int labelWidth = qMax(inputGrid->itemAtPosition(0, 0)->widget()->sizeHint().width(),
                                fontMetrics().horizontalAdvance(resultRows[IDLE_RESULT_SAVING].label));
    // The groups have separate grids that know nothing of each other's widths. If the first input
    // label needs 120 pixels and the saving label 210, both label columns get at least 210.
    inputGrid->setColumnMinimumWidth(0, labelWidth);
    resultGrid->setColumnMinimumWidth(0, labelWidth);
    const int unitWidth = fontMetrics().horizontalAdvance(QStringLiteral("mile/gal  "));
    inputGrid->setColumnMinimumWidth(2, unitWidth);
    resultGrid->setColumnMinimumWidth(2, unitWidth);

    QDialogButtonBox* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Enter in a field presses OK, and so runs the checks in accept().
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &CIdlewiseDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(inputs);
    layout->addWidget(results);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Fills the result fields before the dialog is first shown.
    Calculate();
}

void CIdlewiseDialog::Calculate()
{
    m_Calculation.Calculate();
    showResults();
}

void CIdlewiseDialog::showResults()
{
    for (int result = 0; result < IDLE_RESULT_COUNT; ++result)
        m_Results[at(result)]->setText(QString::fromStdString(m_Calculation.GetResultText(result)));
}

void CIdlewiseDialog::accept()
{
    // Validate returns the index of the failing input, or a negative number when there is none.
    // Index 0 is a real field, hence the test for >= 0.
    const int failing = m_Calculation.Validate();
    if (failing >= 0) {
        QLineEdit* field = m_Inputs[at(failing)];
        // The field is focused with its text selected, so that typing replaces the refused value.
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
        // Leaving without QDialog::accept() is what keeps the dialog open.
        return;
    }
    QDialog::accept();
}

bool CIdlewiseDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Everything but key presses takes the default path; the cast to QKeyEvent below relies on
    // this test.
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    // Stays -1 when the watched object is not an input field, and the event is then passed on.
    int input = -1;
    for (int index = 0; index < IDLE_INPUT_COUNT; ++index) {
        if (watched == m_Inputs[at(index)])
            input = index;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (input < 0 || isNavigationKey(key->key()))
        return QDialog::eventFilter(watched, event);
    // The clipboard keys type control characters that the filter swallows,
    // whatever text the platform gives them.
    for (QKeySequence::StandardKey typed :
         {QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Undo, QKeySequence::Redo,
          QKeySequence::SelectAll}) {
        // Returning true ends the event here, so the field never sees the shortcut.
        if (key->matches(typed))
            return true;
    }
    const QString text = key->text();
    // Backspace can carry a control character as its text, so it is let through before the
    // character check.
    if (key->key() == Qt::Key_Backspace)
        return QDialog::eventFilter(watched, event);
    // Keys without text, such as the arrows, pass. Otherwise only the first UTF-16 unit is tested,
    // against the rule for this input; a refused key is swallowed before the field changes.
    if (!text.isEmpty() && !CIdleFuelCalculation::AcceptsCharacter(input, text.at(0).unicode()))
        return true;
    return QDialog::eventFilter(watched, event);
}
