/*
 * Keeps one list per quantity in step with m_Choice, which holds the units. A pick by the user
 * goes from the list to m_Choice; SetUnits() and the two preset buttons go the other way, changing
 * m_Choice first and then moving the lists with their signals blocked.
 */
#include "people/units_dialog.h"

#include "uikit/window_helpers.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr int kEnglishControl = 1144;
constexpr int kMetricControl = 1145;

} // namespace

CUnitsDialog::CUnitsDialog(QWidget* parent)
    : QDialog(parent), m_English(new QPushButton(tr("&English"), this)),
      m_Metric(new QPushButton(tr("&Metric"), this))
{
    setWindowTitle(tr("Units"));

    auto* form = new QFormLayout;
    for (int q = 0; q < CUnitsChoice::QUANTITY_COUNT; ++q) {
        const UNIT_QUANTITY& quantity = CUnitsChoice::Quantities()[static_cast<std::size_t>(q)];
        auto* combo = new QComboBox(this);
        combo->setProperty(kControlIdProperty, quantity.controlId);
        const std::vector<std::string> texts = CUnitsChoice::ItemTexts(q);
        // Row i of the list has to be entry i of quantity.items as well as of the texts, because
        // Choose() is given nothing but the row number.
        for (std::size_t i = 0; i < texts.size(); ++i)
            combo->addItem(QString::fromStdString(texts[i]), quantity.items[i].code);
        // Selections made by the program (opening, the presets) are blocked:
        // they show codes already set.
        connect(combo, &QComboBox::currentIndexChanged, this,
                [this, q](int item) { m_Choice.Choose(q, item); });
        auto* label = new QLabel(tr(quantity.label), this);
        label->setBuddy(combo);
        form->addRow(label, combo);
        m_Combos[static_cast<std::size_t>(q)] = combo;
    }

    m_English->setProperty(kControlIdProperty, kEnglishControl);
    // Push buttons in a QDialog are auto-default: with the focus on a preset, Enter would press it
    // instead of the dialog's default button.
    m_English->setAutoDefault(false);
    m_Metric->setProperty(kControlIdProperty, kMetricControl);
    m_Metric->setAutoDefault(false);
    connect(m_English, &QPushButton::clicked, this, [this] {
        m_Choice.SetEnglish();
        selectCurrentUnits();
    });
    connect(m_Metric, &QPushButton::clicked, this, [this] {
        m_Choice.SetMetric();
        selectCurrentUnits();
    });
    auto* defaults = new QGroupBox(tr("Defaults"), this);
    auto* presets = new QHBoxLayout(defaults);
    presets->addWidget(m_English);
    presets->addWidget(m_Metric);

    QDialogButtonBox* buttons = MakeOkCancelButtons(this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(defaults);
    layout->addWidget(buttons);

    // An empty combo box selects the first item added to it, so until this call the lists show
    // item 0 whatever m_Choice holds. It needs every entry of m_Combos filled.
    SetUnits(CUnitSettings());
    m_Combos[0]->setFocus();
}

void CUnitsDialog::SetUnits(const CUnitSettings& units)
{
    m_Choice.SetUnits(units);
    for (int q = 0; q < CUnitsChoice::QUANTITY_COUNT; ++q) {
        QComboBox* combo = Combo(q);
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(m_Choice.ItemOfCode(q));
    }
}

void CUnitsDialog::selectCurrentUnits()
{
    for (int q = 0; q < CUnitsChoice::QUANTITY_COUNT; ++q) {
        QComboBox* combo = Combo(q);
        // The item found by label need not carry the code the preset has set; unblocked, the
        // change of index would send that item back through Choose() and replace the code.
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(m_Choice.ItemOfLabel(q));
    }
}
