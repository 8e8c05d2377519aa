/*
 * Builds the Print Reports dialog over a CPrintReportsChoice that the caller owns and that has to
 * outlive it. Choosing a kind updates the choice first and then refills the list from what it
 * offers. Print and Preview share one path, which copies the selected rows into the choice and
 * closes with a result that tells them apart. Cancel closes without touching the selection, though
 * a change of kind has already reached the choice by then.
 */
#include "app/print_reports_dialog.h"

#include "app/print_reports.h"
#include "app/string_ids.h"
#include "foundation/message_sink.h"
#include "foundation/string_table.h"
#include "reports/pages/report_pages.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

CPrintReportsDialog::CPrintReportsDialog(CPrintReportsChoice& choice, const std::string& configTitle,
                                         QWidget* parent)
    : QDialog(parent), m_Choice(choice)
{
    QString caption = tr("Print Reports");
    if (!configTitle.empty())
        caption += QStringLiteral(": ") + QString::fromStdString(configTitle);
    setWindowTitle(caption);

    auto* kindBox = new QGroupBox(tr("Report"), this);
    m_Performance = new QRadioButton(tr("&Performance"), kindBox);
    m_Simulation = new QRadioButton(tr("&Simulation"), kindBox);
    // A kind that nothing can print stays visible but disabled.
    m_Performance->setEnabled(m_Choice.CanChoose(REPORT_PERFORMANCE));
    m_Simulation->setEnabled(m_Choice.CanChoose(REPORT_SIMULATION));
    (m_Choice.GetKind() == REPORT_SIMULATION ? m_Simulation : m_Performance)->setChecked(true);
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(m_Performance);
    kinds->addButton(m_Simulation);
    auto* kindLayout = new QHBoxLayout(kindBox);
    kindLayout->addWidget(m_Performance);
    kindLayout->addWidget(m_Simulation);
    kindLayout->addStretch();
    // Connected only after the initial setChecked above, because the handler refills m_List, which
    // does not exist yet at that point. A change of kind toggles both buttons, one off and one on;
    // acting only on the one turned on refills the list once.
    connect(m_Performance, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseKind(REPORT_PERFORMANCE);
    });
    connect(m_Simulation, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseKind(REPORT_SIMULATION);
    });

    auto* listLabel = new QLabel(tr("&Reports:"), this);
    m_List = new QListWidget(this);
    m_List->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_List->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    listLabel->setBuddy(m_List);
    m_SelectAll = new QPushButton(tr("Select &All"), this);
    // Push buttons in a dialog are auto-default, so one that gets the focus would take Enter for
    // itself. Turning that off here and for Preview and Cancel keeps Enter on Print.
    m_SelectAll->setAutoDefault(false);
    connect(m_SelectAll, &QPushButton::clicked, m_List, &QListWidget::selectAll);

    auto* buttons = new QDialogButtonBox(Qt::Horizontal, this);
    m_Print = buttons->addButton(tr("Print"), QDialogButtonBox::AcceptRole);
    m_Preview = buttons->addButton(tr("Pre&view"), QDialogButtonBox::ActionRole);
    m_Cancel = buttons->addButton(QDialogButtonBox::Cancel);
    m_Cancel->setText(tr("Cancel"));
    m_Print->setDefault(true);
    m_Preview->setAutoDefault(false);
    m_Cancel->setAutoDefault(false);
    // The buttons' own clicks are used rather than the box's accepted signal, so that an empty
    // selection can keep the dialog open.
    connect(m_Print, &QPushButton::clicked, this, [this] { finish(QDialog::Accepted); });
    connect(m_Preview, &QPushButton::clicked, this, [this] { finish(PREVIEW); });
    connect(m_Cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* listRow = new QHBoxLayout;
    listRow->addWidget(m_List, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(m_SelectAll);
    side->addStretch();
    listRow->addLayout(side);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kindBox);
    layout->addWidget(listLabel);
    layout->addLayout(listRow, 1);
    layout->addWidget(buttons);

    setTabOrder(m_Performance, m_Simulation);
    setTabOrder(m_Simulation, m_List);
    setTabOrder(m_List, m_SelectAll);
    setTabOrder(m_SelectAll, m_Print);
    setTabOrder(m_Print, m_Preview);
    setTabOrder(m_Preview, m_Cancel);

    fillList();
    // Tall enough for the longest list (the performance pages at the highest
    // level) without scrolling.
    constexpr int LONGEST_LIST = 13;
    // With a font 16 pixels high and a 1-pixel frame this gives 13 * 16 + 2 * 1 + 8 = 218 pixels.
    m_List->setMinimumHeight(LONGEST_LIST * m_List->fontMetrics().height() + 2 * m_List->frameWidth() + 8);
    // The scroll bar is always shown, so its width is added to that of the text.
    m_List->setMinimumWidth(
        m_List->fontMetrics().horizontalAdvance(QStringLiteral("Engine Performance Comparison")) +
        m_List->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 24);
    m_List->setFocus();
}

void CPrintReportsDialog::chooseKind(std::uint8_t kind)
{
    // The choice has to change first, since fillList reads the pages it offers.
    m_Choice.SetKind(kind);
    fillList();
}

void CPrintReportsDialog::fillList()
{
    m_List->clear();
    for (int type : m_Choice.GetOffered()) {
        const REPORT_PAGE& page = g_reportPages[static_cast<std::size_t>(type)];
        // Giving m_List as parent appends the item and hands over its ownership, so the clear
        // above deletes the old ones.
        auto* item = new QListWidgetItem(QString::fromStdString(LoadStringOrEmpty(page.titleId)), m_List);
        // The row number cannot stand for the page type, because pages that are not offered leave
        // gaps in the catalogue order.
        item->setData(Qt::UserRole, type);
    }
}

void CPrintReportsDialog::finish(int result)
{
    std::vector<int> selected;
    // Going through the rows from the top gives the pages in list order, whatever order they were
    // clicked in.
    for (int row = 0; row < m_List->count(); ++row) {
        if (m_List->item(row)->isSelected())
            selected.push_back(m_List->item(row)->data(Qt::UserRole).toInt());
    }
    if (selected.empty()) {
        // Printing nothing would only look like a failed print.
        ShowMessage(LoadStringOrThrow(IDS_SELECT_A_PAGE_TO_PRINT), MB_OK | MB_ICONWARNING);
        m_List->setFocus();
        return;
    }
    // Stored before done ends exec, so the caller finds the selection in the choice as soon as
    // exec returns.
    m_Choice.SetSelection(selected);
    done(result);
}
