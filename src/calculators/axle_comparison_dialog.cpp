/*
 * Builds a fixed-size dialog that sets the current configuration's top gear figures beside a table
 * of alternative axle ratios. The constructor does all the work: it asks CAxleComparison for
 * finished strings, puts the row labels, current values and units in a grid, and fills a
 * QTableWidget with one column per alternative. The table is a separate widget inside that grid,
 * so its rows meet the labels only because both use the same row height and the grid has no
 * vertical spacing.
 */
#include "calculators/axle_comparison_dialog.h"

#include "foundation/string_table.h"
#include "foundation/unit_settings.h"
#include "model/string_ids.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Columns of the alternatives shown before the list scrolls.
constexpr int VISIBLE_ALTERNATIVES = 4;

QString textOf(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

CAxleComparisonDialog::CAxleComparisonDialog(const CConfig& config, const CAxleDataFile& axles,
                                             const CUnitSettings& units, QWidget* parent)
    : QDialog(parent), m_Manufacturer(new QLabel(this)),
      m_SpeedUnit(new QLabel(textOf(units.GetSpeedLabel()), this)), m_Alternatives(new QTableWidget(this))
{
    setWindowTitle(tr("Top Gear Axle Ratio Comparisons"));
    // Computed once, so the dialog shows the figures as they stood when it was built.
    const AXLE_COMPARISON comparison = CAxleComparison::Compare(config, axles, units);

    // Every row is as high as a line of the list, so that both line up.
    const int rowHeight = fontMetrics().height() + 10;
    // One width serves both the current values and the table columns: five digits, a point and a
    // decimal, plus 16 pixels of room.
    const int columnWidth = fontMetrics().horizontalAdvance(QStringLiteral("00000.0")) + 16;
    const QString rpm = textOf(LoadStringOrEmpty(IDS_RPM_LABEL));
    const QString labels[ROW_COUNT] = {tr("Axle Ratio:"), tr("Cruise Speed RPM:"), tr("Speed Limit RPM:"),
                                       tr("Geared Speed:")};
    const std::string current[ROW_COUNT] = {comparison.m_Current.m_Ratio, comparison.m_Current.m_CruiseRpm,
                                            comparison.m_Current.m_SpeedLimitRpm,
                                            comparison.m_Current.m_GearedSpeed};
    // Same row order as labels and current. The ratio has no unit, so its label is empty;
    // m_SpeedUnit was already created in the initialiser list and is only placed here.
    QLabel* const units4[ROW_COUNT] = {new QLabel(this), new QLabel(rpm, this), new QLabel(rpm, this),
                                       m_SpeedUnit};

    auto* grid = new QGridLayout;
    // Any spacing here would add up from row to row and push the labels away from the table's
    // rows.
    grid->setVerticalSpacing(0);
    grid->setHorizontalSpacing(10);
    auto* currentHeading = new QLabel(tr("Current Selection"), this);
    auto* alternativesHeading = new QLabel(tr("Alternatives"), this);
    QFont bold = font();
    bold.setBold(true);
    currentHeading->setFont(bold);
    alternativesHeading->setFont(bold);
    grid->addWidget(currentHeading, 0, 1, 1, 2);
    grid->addWidget(alternativesHeading, 0, 3);
    // Grid row 0 holds the headings, so figure row 0 goes to grid row 1 and row 3 to grid row 4.
    for (int row = 0; row < ROW_COUNT; ++row) {
        auto* value = new QLabel(textOf(current[row]), this);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(columnWidth);
        m_Current[static_cast<std::size_t>(row)] = value;
        grid->addWidget(new QLabel(labels[row], this), row + 1, 0);
        grid->addWidget(value, row + 1, 1);
        grid->addWidget(units4[row], row + 1, 2);
        grid->setRowMinimumHeight(row + 1, rowHeight);
    }
    m_Manufacturer->setText(textOf(comparison.m_Manufacturer));
    grid->setRowMinimumHeight(ROW_COUNT + 1, rowHeight);
    grid->addWidget(new QLabel(tr("Axle Manufacturer:"), this), ROW_COUNT + 1, 0);
    grid->addWidget(m_Manufacturer, ROW_COUNT + 1, 1, 1, 2);

    QTableWidget* list = m_Alternatives;
    const int count = static_cast<int>(comparison.m_Alternatives.size());
    list->setRowCount(ROW_COUNT);
    // With no alternatives the table has no columns, yet keeps its full size because height and
    // width are fixed below.
    list->setColumnCount(count);
    list->horizontalHeader()->hide();
    list->verticalHeader()->hide();
    list->setShowGrid(false);
    list->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Scrolls by whole columns, so the leftmost ratio is not cut in half.
    list->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    // The hidden headers still govern row heights and column widths; Fixed keeps them at the
    // default section sizes.
    list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->verticalHeader()->setDefaultSectionSize(rowHeight);
    list->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->horizontalHeader()->setDefaultSectionSize(columnWidth);
    for (int column = 0; column < count; ++column) {
        const AXLE_RATIO_COLUMN& alternative = comparison.m_Alternatives[static_cast<std::size_t>(column)];
        const std::string texts[ROW_COUNT] = {alternative.m_Ratio, alternative.m_CruiseRpm,
                                              alternative.m_SpeedLimitRpm, alternative.m_GearedSpeed};
        for (int row = 0; row < ROW_COUNT; ++row) {
            auto* item = new QTableWidgetItem(textOf(texts[row]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item.
            list->setItem(row, column, item);
        }
    }
    // Room for four rows and the scroll bar below them, whether it shows or
    // not: the bar takes the manufacturer's row.
    const int frame = 2 * list->frameWidth();
    // With rows of 26 pixels, a 14 pixel bar and a 1 pixel frame on each side, this gives 4 * 26 +
    // 14 + 2 = 120.
    list->setFixedHeight(ROW_COUNT * rowHeight + list->horizontalScrollBar()->sizeHint().height() + frame);
    // Four columns fit exactly; a fifth brings up the horizontal bar.
    list->setFixedWidth(VISIBLE_ALTERNATIVES * columnWidth + frame);
    // Spans grid rows 1 to 5, the four figures and the manufacturer. Aligning to the top keeps
    // table row 0 level with the ratio row.
    grid->addWidget(list, 1, 3, ROW_COUNT + 1, 1, Qt::AlignTop);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(tr("Close"), QDialogButtonBox::RejectRole);
    close->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    // The dialog takes the layout's size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
