/*
 * Builds the "Customize Views" dialog from two tables, one with the label of each choice and one
 * with its place in the grid. A slot number ties together the label, the combo and the entry in
 * m_Choices. Each change of a combo is written to m_Choices at once; LoadChoices and the "All
 * Charts" combo go the other way and set the combos from the choices. The main window's formats
 * change only when a caller uses StoreChoices.
 */
#include "app/format_dialog.h"

#include "app/string_ids.h"
#include "foundation/string_table.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The label of each choice, in the order of CFormatChoices::Views(), each
// with a letter of its own (A is Apply's).
constexpr std::array<const char*, CFormatChoices::COUNT> kLabels = {
    QT_TRANSLATE_NOOP("CFormatDialog", "S&tartability"),
    QT_TRANSLATE_NOOP("CFormatDialog", "&Shift Schedule"),
    QT_TRANSLATE_NOOP("CFormatDialog", "&Vehicle Power Capabilities"),
    QT_TRANSLATE_NOOP("CFormatDialog", "&Idlewise"),
    QT_TRANSLATE_NOOP("CFormatDialog", "&Operating Range"),
    QT_TRANSLATE_NOOP("CFormatDialog", "&Gradeability"),
    QT_TRANSLATE_NOOP("CFormatDialog", "Constant Speed &Fuel Economy"),
    QT_TRANSLATE_NOOP("CFormatDialog", "A&cceleration"),
    QT_TRANSLATE_NOOP("CFormatDialog", "Fuel in &Load/RPM Bands"),
    QT_TRANSLATE_NOOP("CFormatDialog", "Ti&me in Load/RPM Bands"),
    QT_TRANSLATE_NOOP("CFormatDialog", "Gea&r Shift Summary"),
};

// Where each choice sits: the steady-state results down the left column, the
// simulation results down the right one, "All Charts" under them.
struct PLACE {
    // Index into kLabels, m_Combos and m_Choices alike.
    std::size_t slot;
    int row;
    int column;
};
// Listed in the order the combos are created, down the left column and then the right. The entry
// {7, 0, 0} puts slot 7, "Acceleration", at the top left.
constexpr std::array<PLACE, CFormatChoices::COUNT> kPlaces = {{
    {7, 0, 0},
    {6, 1, 0},
    {5, 2, 0},
    {4, 3, 0},
    {1, 4, 0},
    {0, 5, 0},
    {2, 0, 1},
    {8, 1, 1},
    {9, 2, 1},
    {10, 3, 1},
    {3, 4, 1},
}};
// The right column's choices end at row 4, so row 5 is its first free one, level with
// "Startability" on the left.
constexpr int kAllChartsRow = 5;

// A view added to the dialog's choices needs its label and its place.
static_assert(std::ranges::none_of(kLabels, [](const char* label) { return label == nullptr; }));
// Counts how often each slot is placed and wants exactly one. A slot out of range is not counted,
// but it fails the check as well, because some other slot is then left at zero.
static_assert([] {
    std::array<int, CFormatChoices::COUNT> placed{};
    for (const PLACE& place : kPlaces)
        if (place.slot < placed.size())
            ++placed[place.slot];
    return std::ranges::all_of(placed, [](int places) { return places == 1; });
}());

// The order of the items matters: their index is stored as the choice itself, so chart must stay 0
// and table 1.
QComboBox* formatCombo(QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->addItem(QString::fromStdString(LoadStringOrThrow(IDS_FORMAT_CHART)));
    combo->addItem(QString::fromStdString(LoadStringOrThrow(IDS_FORMAT_TABLE)));
    return combo;
}

} // namespace

CFormatDialog::CFormatDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Customize Views"));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    // Grid column 2 is the gap between the halves. A place's column times 3 gives its label's
    // column, so the left half uses 0 and 1 and the right half 3 and 4.
    grid->setColumnMinimumWidth(2, 18);
    for (const PLACE& place : kPlaces) {
        auto* label = new QLabel(tr(kLabels[place.slot]), this);
        QComboBox* combo = formatCombo(this);
        label->setBuddy(combo);
        m_Combos[place.slot] = combo;
        grid->addWidget(label, place.row, place.column * 3);
        grid->addWidget(combo, place.row, place.column * 3 + 1);
        const std::size_t slot = place.slot;
        connect(combo, &QComboBox::currentIndexChanged, this, [this, slot](int index) {
            // A combo with no selection reports -1, which is not a format.
            if (index >= 0)
                m_Choices.Set(slot, index);
        });
    }
    auto* allLabel = new QLabel(tr("All C&harts"), this);
    m_AllCharts = formatCombo(this);
    // Starts blank, as it stands for no choice yet; set before the connect below, so it does not
    // reach onAllCharts.
    m_AllCharts->setCurrentIndex(-1);
    allLabel->setBuddy(m_AllCharts);
    grid->addWidget(allLabel, kAllChartsRow, 3);
    grid->addWidget(m_AllCharts, kAllChartsRow, 4);
    connect(m_AllCharts, &QComboBox::currentIndexChanged, this, &CFormatDialog::onAllCharts);

    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Apply | QDialogButtonBox::Cancel, this);
    m_Apply = buttons->button(QDialogButtonBox::Apply);
    m_Apply->setText(tr("&Apply"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The button box emits neither accepted nor rejected for Apply, so it needs its own
    // connection, and the dialog stays open.
    connect(m_Apply, &QPushButton::clicked, this, &CFormatDialog::onApply);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Gives the combos and m_Choices a common start until the caller loads the real formats.
    LoadChoices(CViewFormats());
}

void CFormatDialog::LoadChoices(const CViewFormats& formats)
{
    m_Choices.LoadChoices(formats);
    // Any format other than CHART selects the table item.
    for (std::size_t slot = 0; slot < CFormatChoices::COUNT; ++slot)
        m_Combos[slot]->setCurrentIndex(m_Choices.Get(slot) != CViewFormats::CHART ? 1 : 0);
}

void CFormatDialog::StoreChoices(CViewFormats& formats) const
{
    m_Choices.StoreChoices(formats);
}

void CFormatDialog::onAllCharts(int index)
{
    if (index < 0)
        return;
    m_Choices.SetAll(index);
    // Each combo that changes also runs its own handler, which stores the same index again.
    for (QComboBox* combo : m_Combos)
        combo->setCurrentIndex(index);
}

void CFormatDialog::onApply()
{
    for (std::size_t slot = 0; slot < CFormatChoices::COUNT; ++slot)
        m_Choices.Set(slot, m_Combos[slot]->currentIndex());
}
