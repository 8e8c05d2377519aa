#include "app/custom_file_dialog.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeView>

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

    // Qt's widths cut the size, type and date short; the name takes what is left.
    if (auto* details = findChild<QTreeView*>(QStringLiteral("treeView"))) {
        details->header()->setStretchLastSection(false);
        details->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < 4; ++column)
            details->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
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
