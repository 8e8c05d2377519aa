/*
 * Lets the user pick a route by category, origin and destination, and hands the choice back
 * through ChooseRoute. m_Select holds the state: a change in a widget is passed to it, then
 * showLists rewrites the widgets from it with signals blocked, so that the rewriting does not
 * count as another choice. New routes come from a CRouteBuilderDialog given the same network, and
 * the new id is fed back into m_Select.
 */
#include "run_dialogs/route_select_dialog.h"

#include "run_dialogs/route_builder_dialog.h"

#include "foundation/services.h"
#include "uikit/window_helpers.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Each id is stored on its widget under kControlIdProperty and has meaning within its own dialog:
// 1389 is the origin list here but the path in the route builder.
constexpr int kCategoryControl = 1377;
constexpr int kOriginControl = 1389;
constexpr int kDestinationControl = 1388;
constexpr int kPathLabelControl = 1563;
constexpr int kPathControl = 1553;
constexpr int kNewRouteControl = 1557;
constexpr int kDeleteRouteControl = 1564;
constexpr int kCityControl = 1565;
constexpr int kRegionControl = 1566;

void fillList(QListWidget* list, const std::vector<LISTBOX_ENTRY>& rows, int selected)
{
    const QSignalBlocker blocker(list);
    list->clear();
    for (const LISTBOX_ENTRY& row : rows) {
        // Built with list as its parent, the item is added at once and belongs to the list, so
        // clear deletes it at the next fill.
        auto* item = new QListWidgetItem(QString::fromStdString(row.text), list);
        item->setData(Qt::UserRole, row.key);
    }
    list->setCurrentRow(selected);
    // A negative row means no choice; there is nothing to scroll to then, as item would return
    // null.
    if (selected < 0)
        list->clearSelection();
    else
        list->scrollToItem(list->item(selected));
}

// A list at least as wide as its longest row, so that no name is cut; it
// never narrows again, so the dialog does not jump as the rows change.
void widenToRows(QListWidget* list)
{
    int widest = 0;
    for (int row = 0; row < list->count(); ++row)
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->item(row)->text()));
    // The scroll bar's width is counted even while the bar is hidden, so its appearing cuts
    // nothing. With a widest row of 200 pixels, a frame of 1, a bar of 16 and characters of 7, the
    // room is 200 + 2 + 16 + 14 = 232; rows that later need 150 leave the minimum at 232.
    const int room = widest + 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width() +
                     list->fontMetrics().averageCharWidth() * 2;
    if (room > list->minimumWidth())
        list->setMinimumWidth(room);
}

} // namespace

CRouteSelectDialog::CRouteSelectDialog(const ROUTE_NETWORK& network, int currentRouteId, bool reversed,
                                       QWidget* parent)
    : QDialog(parent), m_Network(network), m_Select(network)
{
    setWindowTitle(tr("Select Route"));

    m_Category = new QComboBox(this);
    m_Category->setProperty(kControlIdProperty, kCategoryControl);
    m_Origins = new QListWidget(this);
    m_Origins->setProperty(kControlIdProperty, kOriginControl);
    m_Destinations = new QListWidget(this);
    m_Destinations->setProperty(kControlIdProperty, kDestinationControl);
    m_PathLabel = new QLabel(tr("&Path:"), this);
    m_PathLabel->setProperty(kControlIdProperty, kPathLabelControl);
    // A route's name becomes part of this label, so text in it that looks like markup must show as
    // typed.
    m_PathLabel->setTextFormat(Qt::PlainText);
    m_Path = new QListWidget(this);
    m_Path->setProperty(kControlIdProperty, kPathControl);
    m_Path->setSelectionMode(QAbstractItemView::NoSelection);
    m_PathLabel->setBuddy(m_Path);
    m_NewRoute = new QPushButton(tr("&New Route..."), this);
    m_NewRoute->setProperty(kControlIdProperty, kNewRouteControl);
    m_DeleteRoute = new QPushButton(tr("&Delete Route"), this);
    m_DeleteRoute->setProperty(kControlIdProperty, kDeleteRouteControl);
    for (QPushButton* button : {m_NewRoute, m_DeleteRoute})
        button->setAutoDefault(false);
    const CSortByChoice sortBy(this, kCityControl, kRegionControl, [this](bool byCity) {
        m_Select.SetSortByCity(byCity);
        showLists();
    });
    m_City = sortBy.City();
    m_Region = sortBy.Region();

    auto* buttons = new QDialogButtonBox(this);
    m_Ok = buttons->addButton(tr("&OK"), QDialogButtonBox::AcceptRole);
    m_Ok->setDefault(true);
    m_Cancel = buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* grid = new QGridLayout;
    grid->addWidget(BuddyLabel(tr("C&ategory:"), m_Category, this), 0, 0);
    grid->addWidget(m_Category, 1, 0);
    grid->addWidget(BuddyLabel(tr("Ori&gin:"), m_Origins, this), 2, 0);
    grid->addWidget(m_Origins, 3, 0);
    grid->addWidget(BuddyLabel(tr("D&estination:"), m_Destinations, this), 2, 1);
    grid->addWidget(m_Destinations, 3, 1);
    grid->addWidget(m_PathLabel, 4, 0, 1, 2);
    grid->addWidget(m_Path, 5, 0, 1, 2);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 3);
    grid->setRowStretch(3, 3);
    grid->setRowStretch(5, 2);

    auto* routeButtons = new QHBoxLayout;
    routeButtons->addWidget(m_NewRoute);
    routeButtons->addWidget(m_DeleteRoute);
    routeButtons->addSpacing(fontMetrics().averageCharWidth() * 3);
    sortBy.AddTo(*routeButtons);
    routeButtons->addStretch();
    routeButtons->addWidget(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(routeButtons);

    const int character = fontMetrics().averageCharWidth();
    const int line = fontMetrics().height();
    // These minimums are set before the first showLists, which may widen the lists further; set
    // afterwards, they could narrow them again and cut long names.
    m_Origins->setMinimumWidth(character * 24);
    m_Destinations->setMinimumWidth(character * 36);
    m_Origins->setMinimumHeight(line * 9);
    m_Path->setMinimumHeight(line * 6);

    setTabOrder(m_Category, m_Origins);
    setTabOrder(m_Origins, m_Destinations);
    setTabOrder(m_Destinations, m_Path);
    setTabOrder(m_Path, m_NewRoute);
    setTabOrder(m_NewRoute, m_DeleteRoute);
    setTabOrder(m_DeleteRoute, m_City);
    setTabOrder(m_City, m_Region);
    setTabOrder(m_Region, m_Ok);
    setTabOrder(m_Ok, m_Cancel);

    connect(m_Category, &QComboBox::currentIndexChanged, this, [this](int row) {
        m_Select.SelectCategory(row);
        showLists();
    });
    // showLists refills the very list that sent this signal; the blocking in fillList stops that
    // from calling the handler again.
    connect(m_Origins, &QListWidget::currentRowChanged, this, [this](int row) {
        m_Select.SelectOrigin(row);
        showLists();
    });
    connect(m_Destinations, &QListWidget::currentRowChanged, this, [this](int row) {
        m_Select.SelectDestination(row);
        showLists();
    });
    connect(m_NewRoute, &QPushButton::clicked, this, &CRouteSelectDialog::newRoute);
    connect(m_DeleteRoute, &QPushButton::clicked, this, [this] {
        if (m_Select.DeleteCurrentRoute())
            showLists();
    });

    // A route gone from the tables leaves none current, and the lists open without one.
    static_cast<void>(m_Select.SetCurrentRoute(currentRouteId, reversed));
    // Open follows SetCurrentRoute so that the lists can start on the current route.
    m_Select.Open();
    sortBy.Show(m_Select.IsSortByCity());
    {
        // The first item added becomes current by itself and would call SelectCategory(0),
        // replacing the category that Open left in m_Select. showLists sets the real index
        // afterwards.
        const QSignalBlocker blocker(m_Category);
        for (const LISTBOX_ENTRY& row : m_Select.Categories())
            m_Category->addItem(QString::fromStdString(row.text), row.key);
    }
    showLists();
    m_Category->setFocus();
}

void CRouteSelectDialog::showLists()
{
    {
        const QSignalBlocker blocker(m_Category);
        m_Category->setCurrentIndex(m_Select.GetCategory());
    }
    fillList(m_Origins, m_Select.Origins(), m_Select.GetOrigin());
    widenToRows(m_Origins);
    fillList(m_Destinations, m_Select.Destinations(), m_Select.GetDestination());
    widenToRows(m_Destinations);
    {
        const QSignalBlocker blocker(m_Path);
        m_Path->clear();
        for (const std::string& row : m_Select.PathRows())
            m_Path->addItem(QString::fromStdString(row));
    }
    // A name such as A & B is set as A && B and reads A & B on screen. The label's own ampersand
    // stays outside the replacement, so it still marks the shortcut to the path list.
    const auto& name = m_Select.PathName();
    // An ampersand of the route's name is shown, not taken for the mnemonic.
    m_PathLabel->setText(
        name ? tr("&Path: ") + QString::fromStdString(*name).replace(QLatin1Char('&'), QStringLiteral("&&"))
             : tr("&Path:"));
    const bool enabled = m_Select.AreRouteButtonsEnabled();
    // The list type is spelled out because the braces alone cannot deduce one from a mix of radio
    // buttons and push buttons.
    for (QWidget* control : std::initializer_list<QWidget*>{m_City, m_Region, m_NewRoute, m_DeleteRoute})
        control->setEnabled(enabled);
}

void CRouteSelectDialog::newRoute()
{
    CRouteBuilderDialog builder(m_Network, this);
    // Leaving the builder by Cancel keeps the lists and the selection as they were. After Save the
    // id is read while builder still exists; an id of -1, for no route saved, is left to
    // RouteBuilt.
    if (builder.exec() != QDialog::Accepted)
        return;
    m_Select.RouteBuilt(builder.GetNewRouteId());
    showLists();
}

// An empty result stands for a missing data file manager as well as for a cancelled dialog, and
// the caller cannot tell the two apart.
std::optional<ROUTE_CHOICE> ChooseRoute(QWidget* parent, int currentRouteId, bool reversed)
{
    CDataFileManager* manager = GetDataFileManager();
    if (!manager)
        return std::nullopt;
    CRouteSelectDialog dialog(GetRouteNetwork(*manager), currentRouteId, reversed, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.GetChoice();
}
