/*
 * Lets the user chain legs into a new route, with m_Builder holding the state and the widgets
 * showing it. A choice goes by signal to m_Builder; after a new starting point or sort order, or
 * an added or removed leg, showLists reads the result back into the lists. Refilling blocks
 * signals, so it is not taken for the user's own choice. accept and reject save or cancel in
 * m_Builder before the dialog closes. CSortByChoice serves the route selection dialog too.
 */
#include "run_dialogs/route_builder_dialog.h"

#include "uikit/window_helpers.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr int kCategoryControl = 1377;
constexpr int kDescriptionControl = 1561;
constexpr int kStartControl = 1390;
constexpr int kEndControl = 1388;
constexpr int kAddControl = 1559;
constexpr int kRemoveControl = 1560;
constexpr int kPathControl = 1389;
constexpr int kCityControl = 1567;
constexpr int kRegionControl = 1568;
// The route table keeps a description of at most 32 bytes.
constexpr int kDescriptionLength = 32;

// Blocking the combo's signals keeps clear and addItem from reporting rows the user never picked:
// for m_Start that would call SelectStartPoint and then showLists, which calls this again. Each
// row's key goes along as the item's user data.
void fillRows(QComboBox* combo, const std::vector<LISTBOX_ENTRY>& rows, int selected)
{
    const QSignalBlocker blocker(combo);
    combo->clear();
    for (const LISTBOX_ENTRY& row : rows)
        combo->addItem(QString::fromStdString(row.text), row.key);
    // The first item added to an empty combo becomes current by itself, so the index is set last;
    // -1 then leaves no choice shown.
    combo->setCurrentIndex(selected);
}

} // namespace

// The widgets belong to dialog and the connections hold their own copies of sortByCity, so this
// object may go out of scope at the end of a dialog's constructor, as it does in both route
// dialogs.
CSortByChoice::CSortByChoice(QDialog* dialog, int cityControl, int regionControl,
                             std::function<void(bool)> sortByCity)
    : m_Label(new QLabel(CRouteBuilderDialog::tr("Sort By:"), dialog)),
      m_City(new QRadioButton(CRouteBuilderDialog::tr("C&ity"), dialog)),
      m_Region(new QRadioButton(CRouteBuilderDialog::tr("&Region"), dialog))
{
    m_City->setProperty(kControlIdProperty, cityControl);
    m_Region->setProperty(kControlIdProperty, regionControl);
    auto* group = new QButtonGroup(dialog);
    group->addButton(m_City);
    group->addButton(m_Region);
    // Only the button turned on tells: the other's turning off is the same choice.
    QObject::connect(m_City, &QRadioButton::toggled, dialog, [sortByCity](bool on) {
        if (on)
            sortByCity(true);
    });
    QObject::connect(m_Region, &QRadioButton::toggled, dialog, [sortByCity](bool on) {
        if (on)
            sortByCity(false);
    });
}

void CSortByChoice::AddTo(QBoxLayout& row) const
{
    row.addWidget(m_Label);
    row.addWidget(m_City);
    row.addWidget(m_Region);
}

// Turning one button on turns the other off, and both changes emit toggled, so both are silenced;
// otherwise showing the stored order would reach sortByCity as a new choice.
void CSortByChoice::Show(bool byCity) const
{
    const QSignalBlocker quietCity(m_City);
    const QSignalBlocker quietRegion(m_Region);
    (byCity ? m_City : m_Region)->setChecked(true);
}

CRouteBuilderDialog::CRouteBuilderDialog(const ROUTE_NETWORK& network, QWidget* parent)
    : QDialog(parent), m_Builder(network)
{
    setWindowTitle(tr("Build Route"));

    m_Category = new QComboBox(this);
    m_Category->setProperty(kControlIdProperty, kCategoryControl);
    m_Description = new QLineEdit(this);
    m_Description->setProperty(kControlIdProperty, kDescriptionControl);
    m_Description->setMaxLength(kDescriptionLength);
    m_Start = new QComboBox(this);
    m_Start->setProperty(kControlIdProperty, kStartControl);
    m_End = new QListWidget(this);
    m_End->setProperty(kControlIdProperty, kEndControl);
    m_Path = new QListWidget(this);
    m_Path->setProperty(kControlIdProperty, kPathControl);
    m_Add = new QPushButton(tr("&Add >>"), this);
    m_Add->setProperty(kControlIdProperty, kAddControl);
    m_Remove = new QPushButton(tr("Re&move"), this);
    m_Remove->setProperty(kControlIdProperty, kRemoveControl);
    // Without this, Enter with the focus on Add or Remove would press that button; now it goes to
    // the default button, Save.
    for (QPushButton* button : {m_Add, m_Remove})
        button->setAutoDefault(false);
    const CSortByChoice sortBy(this, kCityControl, kRegionControl, [this](bool byCity) {
        m_Builder.SetSortByCity(byCity);
        showLists();
    });
    m_City = sortBy.City();
    m_Region = sortBy.Region();

    auto* buttons = new QDialogButtonBox(this);
    m_Save = buttons->addButton(tr("Save"), QDialogButtonBox::AcceptRole);
    m_Save->setDefault(true);
    m_Cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    // accept and reject are virtual, so these connections reach this class's overrides, which tell
    // m_Builder first.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* grid = new QGridLayout;
    grid->addWidget(BuddyLabel(tr("Route &Category:"), m_Category, this), 0, 0);
    grid->addWidget(m_Category, 1, 0);
    grid->addWidget(BuddyLabel(tr("Route &Description (e.g. I-95):"), m_Description, this), 0, 2);
    grid->addWidget(m_Description, 1, 2);
    grid->addWidget(BuddyLabel(tr("&Starting Point:"), m_Start, this), 2, 0);
    grid->addWidget(m_Start, 3, 0);
    grid->addWidget(BuddyLabel(tr("&End Point:"), m_End, this), 4, 0);
    grid->addWidget(m_End, 5, 0);
    auto* legButtons = new QVBoxLayout;
    legButtons->addStretch();
    legButtons->addWidget(m_Add);
    legButtons->addWidget(m_Remove);
    legButtons->addStretch();
    grid->addLayout(legButtons, 5, 1);
    grid->addWidget(BuddyLabel(tr("&Path:"), m_Path, this), 4, 2);
    grid->addWidget(m_Path, 5, 2);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(2, 3);
    grid->setRowStretch(5, 1);

    auto* bottom = new QHBoxLayout;
    sortBy.AddTo(*bottom);
    bottom->addStretch();
    bottom->addWidget(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(bottom);

    // The path's rows name both ends of each leg in full.
    m_End->setMinimumWidth(fontMetrics().averageCharWidth() * 26);
    m_Path->setMinimumWidth(fontMetrics().averageCharWidth() * 60);
    m_End->setMinimumHeight(fontMetrics().height() * 10);

    setTabOrder(m_Category, m_Description);
    setTabOrder(m_Description, m_Start);
    setTabOrder(m_Start, m_End);
    setTabOrder(m_End, m_Add);
    setTabOrder(m_Add, m_Remove);
    setTabOrder(m_Remove, m_Path);
    setTabOrder(m_Path, m_City);
    setTabOrder(m_City, m_Region);
    setTabOrder(m_Region, m_Save);
    setTabOrder(m_Save, m_Cancel);

    connect(m_Category, &QComboBox::currentIndexChanged, this,
            [this](int row) { m_Builder.SelectCategory(row); });
    connect(m_Start, &QComboBox::currentIndexChanged, this, [this](int row) {
        m_Builder.SelectStartPoint(row);
        showLists();
    });
    connect(m_End, &QListWidget::currentRowChanged, this, [this](int row) { m_Builder.SelectEndPoint(row); });
    connect(m_Path, &QListWidget::currentRowChanged, this, [this](int row) { m_Builder.SelectPathRow(row); });
    connect(m_Add, &QPushButton::clicked, this, [this] {
        // Nothing changes when there is nothing to add; the lists are shown either way.
        static_cast<void>(m_Builder.AddLeg());
        showLists();
    });
    connect(m_Remove, &QPushButton::clicked, this, [this] {
        // Nothing changes when no row is selected; the lists are shown either way.
        static_cast<void>(m_Builder.RemoveLeg());
        showLists();
    });

    // Open comes before the first reads of the builder's state. The connections already stand, but
    // the fills below block signals, so m_Builder hears nothing back. The categories are filled
    // once, here; showLists leaves them alone.
    m_Builder.Open();
    sortBy.Show(m_Builder.IsSortByCity());
    fillRows(m_Category, m_Builder.Categories(), m_Builder.GetCategory());
    showLists();
    m_Category->setFocus();
}

// The selected rows are read back from m_Builder, since clearing a list loses its selection and a
// new sort order may move the row. It also runs inside m_Start's own change signal, which fillRows
// keeps from starting a second round.
void CRouteBuilderDialog::showLists()
{
    fillRows(m_Start, m_Builder.StartPoints(), m_Builder.GetStartPoint());
    {
        const QSignalBlocker blocker(m_End);
        m_End->clear();
        for (const LISTBOX_ENTRY& row : m_Builder.EndPoints())
            m_End->addItem(QString::fromStdString(row.text));
        m_End->setCurrentRow(m_Builder.GetEndPoint());
    }
    {
        const QSignalBlocker blocker(m_Path);
        m_Path->clear();
        for (const PATH_ROW& row : m_Builder.Path())
            m_Path->addItem(QString::fromStdString(row.text));
        m_Path->setCurrentRow(m_Builder.GetPathSelection());
    }
    // With one leg on the path, Save and Remove are enabled and the starting point is locked; once
    // Remove empties the path, it is the other way round.
    const bool hasPath = m_Builder.HasPath();
    m_Save->setEnabled(hasPath);
    m_Remove->setEnabled(hasPath);
    m_Start->setEnabled(!hasPath);
}

// Saving comes before closing, so GetNewRouteId has its answer by the time exec returns. With no
// path the Save button is disabled, and Enter does not press it either.
void CRouteBuilderDialog::accept()
{
    m_Builder.Save(m_Description->text().toStdString());
    QDialog::accept();
}

// Escape and the window's close box end up here too, so they drop the path just as Cancel does.
void CRouteBuilderDialog::reject()
{
    m_Builder.Cancel();
    QDialog::reject();
}
