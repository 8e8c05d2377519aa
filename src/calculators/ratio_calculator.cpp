/*
 * Lets the user pick one of five quantities to be solved and type the others, with a CRatioSolver
 * holding the values. Each quantity has an edit box and a result label in the same grid cell, and
 * only one of the two is visible. Typing sends the text to the solver and then calls Calculate;
 * choosing a radio button goes through SelectSolveFor, which swaps box and label and also ends in
 * Calculate. When a box gains focus, the others are rewritten from the solver's values.
 */
#include "calculators/ratio_calculator.h"

#include "calculators/calculator_units.h"
#include "foundation/label_text.h"
#include "foundation/string_table.h"
#include "model/string_ids.h"
#include "reports/string_ids.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Indexed by quantity. QT_TRANSLATE_NOOP only marks the texts; the translation happens at the tr()
// calls, whose context must be the class name given here.
constexpr const char* CAPTIONS[RATIO_QUANTITY_COUNT] = {
    QT_TRANSLATE_NOOP("CRatioCalculator", "&Engine Speed:"),
    QT_TRANSLATE_NOOP("CRatioCalculator", "&Tire Size:"),
    QT_TRANSLATE_NOOP("CRatioCalculator", "Transmission &Ratio:"),
    QT_TRANSLATE_NOOP("CRatioCalculator", "&Axle Ratio:"),
    QT_TRANSLATE_NOOP("CRatioCalculator", "&Vehicle Speed:")};

std::size_t at(int quantity)
{
    return static_cast<std::size_t>(quantity);
}

} // namespace

// m_UnitSettings is declared before m_Solver in the class and is therefore initialised first; the
// solver's constructor depends on that.
CRatioCalculator::CRatioCalculator(const CConfig* current, QWidget* parent)
    : QDialog(parent), m_UnitSettings(CalculatorUnits()), m_Solver(m_UnitSettings),
      m_Group(new QButtonGroup(this))
{
    setWindowTitle(tr("Ratio Calculator"));
    if (current)
        m_Solver.StartFrom(*current, m_UnitSettings);

    // One text per quantity, in the order of CAPTIONS; the two ratios have no unit.
    const QString unitTexts[RATIO_QUANTITY_COUNT] = {
        QString::fromStdString(LoadStringOrEmpty(IDS_RPM_LABEL)),
        QString::fromStdString(LoadStringOrEmpty(IDS_SUMMARY_REVS_PER) + m_UnitSettings.GetDistanceLabel()),
        QString(), QString(), QString::fromStdString(m_UnitSettings.GetSpeedLabel())};

    auto* grid = new QGridLayout;
    grid->setColumnMinimumWidth(1, fontMetrics().horizontalAdvance(QStringLiteral("000000000000")));
    for (int quantity = 0; quantity < RATIO_QUANTITY_COUNT; ++quantity) {
        auto* radio = new QRadioButton(tr(CAPTIONS[quantity]), this);
        auto* edit = new QLineEdit(this);
        // The field is the value of the choice beside it, and named by it.
        edit->setAccessibleName(
            QString::fromStdString(WithoutMnemonic(tr(CAPTIONS[quantity]).toStdString())));
        auto* result = new QLabel(this);
        auto* unit = new QLabel(unitTexts[quantity], this);
        result->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // As high as the edit box, so that a row keeps its height when one replaces the other.
        result->setMinimumHeight(edit->sizeHint().height());
        result->setTextInteractionFlags(Qt::TextSelectableByMouse);
        result->hide();
        edit->installEventFilter(this);
        // The quantity is the button's id, which idClicked hands straight to SelectSolveFor.
        m_Group->addButton(radio, quantity);
        grid->addWidget(radio, quantity, 0);
        grid->addWidget(edit, quantity, 1);
        grid->addWidget(result, quantity, 1);
        grid->addWidget(unit, quantity, 2);
        m_Radios[at(quantity)] = radio;
        m_Edits[at(quantity)] = edit;
        m_Results[at(quantity)] = result;
        m_Units[at(quantity)] = unit;
        // setText does not raise textEdited, so the rewriting done by Calculate and writeBoxes
        // does not come back here as input.
        connect(edit, &QLineEdit::textEdited, this, [this, quantity](const QString& text) {
            // The solved quantity is an output; its box must not feed a value to the solver.
            if (quantity == m_Solver.GetSolveFor())
                return;
            m_Solver.SetText(quantity, text.toStdString());
            Calculate();
        });
    }
    // idClicked follows the user's clicks and not setChecked, so SelectSolveFor can check a button
    // without being called again.
    connect(m_Group, &QButtonGroup::idClicked, this, [this](int quantity) { SelectSolveFor(quantity); });

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(tr("Close"), QDialogButtonBox::RejectRole);
    close->setDefault(true);
    close->setAutoDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // -1 matches no quantity, so every box but the solved one is filled; the call after it fills
    // that one and hides its box.
    writeBoxes(-1);
    SelectSolveFor(m_Solver.GetSolveFor());
}

void CRatioCalculator::SelectSolveFor(int quantity)
{
    // Every keystroke has already reached the solver, so the boxes need not
    // be read again (which would round what they show into the values).
    const int before = m_Solver.GetSolveFor();
    m_Solver.SelectSolveFor(quantity);
    // The box that was solved shows the value it holds again.
    if (before != quantity)
        m_Edits[at(before)]->setText(QString::fromStdString(m_Solver.GetText(before)));
    // Read back from the solver, so the widgets follow its choice and not the argument.
    const int solved = m_Solver.GetSolveFor();
    m_Radios[at(solved)]->setChecked(true);
    for (int other = 0; other < RATIO_QUANTITY_COUNT; ++other) {
        // Going from quantity 4 to 0 shows box 4 again with its label hidden, and does the reverse
        // in row 0.
        const bool isSolved = other == solved;
        m_Edits[at(other)]->setEnabled(!isSolved);
        m_Edits[at(other)]->setVisible(!isSolved);
        m_Results[at(other)]->setVisible(isSolved);
    }
    Calculate();
}

void CRatioCalculator::Calculate()
{
    m_Solver.Calculate();
    const int solved = m_Solver.GetSolveFor();
    const QString text = QString::fromStdString(m_Solver.GetResultText());
    m_Results[at(solved)]->setText(text);
    // The hidden box gets the same text as the label, so both widgets of the solved row agree.
    m_Edits[at(solved)]->setText(text);
}

bool CRatioCalculator::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed: it still goes to the base class below, and the box takes the
    // focus as usual.
    if (event->type() == QEvent::FocusIn) {
        for (int quantity = 0; quantity < RATIO_QUANTITY_COUNT; ++quantity) {
            if (watched == m_Edits[at(quantity)]) {
                // What was typed shows as it was read (the focused box is left
                // as the user has it).
                writeBoxes(quantity);
                Calculate();
                break;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CRatioCalculator::writeBoxes(int skip)
{
    for (int quantity = 0; quantity < RATIO_QUANTITY_COUNT; ++quantity) {
        // The solved box is left out because Calculate writes it.
        if (quantity != skip && quantity != m_Solver.GetSolveFor())
            m_Edits[at(quantity)]->setText(QString::fromStdString(m_Solver.GetText(quantity)));
    }
}
