#include "app/custom_file_dialog.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

CCustomFileDialog::CCustomFileDialog(QWidget* parent, const QString& title, const QString& initialFolder,
                                     const QStringList& filters)
    : QFileDialog(parent, title)
{
    // The panel needs a layout to join, which only Qt's own dialog has.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setOption(QFileDialog::DontResolveSymlinks, true);
    setOption(QFileDialog::ReadOnly, true);
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFile);
    setNameFilters(filters);
    if (!filters.isEmpty())
        selectNameFilter(filters.front());
    if (!initialFolder.isEmpty())
        setDirectory(initialFolder);

    // Qt's widths cut the size and date short; the name takes what is left.
    // The type column goes: the system's file types know nothing of ours and
    // named a performance comparison a "Macintosh Quickdraw/PICT drawing",
    // while the filter already names the kind.
    auto* details = findChild<QTreeView*>(QStringLiteral("treeView"));
    if (details) {
        details->header()->setStretchLastSection(false);
        details->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < 4; ++column)
            details->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        details->setColumnHidden(2, true);
    }

    auto* group = new QGroupBox(tr("File Details"), this);
    m_Summary = new QPlainTextEdit(group);
    m_Summary->setReadOnly(true);
    m_Summary->setObjectName(QStringLiteral("summary"));
    const int line = QFontMetrics(m_Summary->font()).lineSpacing();
    m_Summary->setFixedHeight(2 * line + 2 * m_Summary->frameWidth() + 8);
    m_Author = new QLineEdit(group);
    m_Author->setReadOnly(true);
    m_Author->setObjectName(QStringLiteral("author"));
    m_Date = new QLineEdit(group);
    m_Date->setReadOnly(true);
    m_Date->setObjectName(QStringLiteral("date"));
    m_Date->setMaximumWidth(QFontMetrics(m_Date->font()).horizontalAdvance(QStringLiteral("00/00/00000")) +
                            16);
    auto* author = new QLabel(tr("Author:"), group);
    author->setBuddy(m_Author);
    auto* date = new QLabel(tr("Date:"), group);
    date->setBuddy(m_Date);

    auto* row = new QHBoxLayout;
    row->addWidget(author);
    row->addWidget(m_Author, 3);
    row->addSpacing(12);
    row->addWidget(date);
    row->addWidget(m_Date, 1);
    auto* panel = new QVBoxLayout(group);
    panel->addWidget(m_Summary);
    panel->addLayout(row);

    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(group, grid->rowCount(), 0, 1, grid->columnCount());
    else if (layout())
        layout()->addWidget(group);

    // What is left at Qt's own width cut names such as the samples' to
    // "Aut...cfg": the dialog opens wide enough for about 40 characters of
    // name beside the size (10) and the date (20), within the screen.
    if (details) {
        const int wantedView = QFontMetrics(details->font()).averageCharWidth() * (40 + 10 + 20) +
                               style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * details->frameWidth();
        int width = sizeHint().width() + std::max(0, wantedView - details->sizeHint().width());
        if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
            width = std::min(width, screen->availableGeometry().width() * 9 / 10);
        resize(std::max(width, sizeHint().width()), sizeHint().height());
    }

    connect(this, &QFileDialog::currentChanged, this, [this](const QString& path) {
        if (!path.isEmpty())
            ShowFileSummary(path);
    });
}

void CCustomFileDialog::ShowFileSummary(const QString& path)
{
    m_Details.ShowFileSummary(path.toStdString());
    m_Summary->setPlainText(QString::fromStdString(m_Details.GetSummaryText()));
    m_Author->setText(QString::fromStdString(m_Details.GetAuthor()));
    m_Date->setText(QString::fromStdString(m_Details.GetDate()));
}
