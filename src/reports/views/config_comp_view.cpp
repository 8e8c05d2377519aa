#include "reports/views/config_comp_view.h"

#include "app/config_comp_doc.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

CConfigCompView::CConfigCompView(CTorvaneDoc& document, QWidget* parent) : CDocumentView(document, parent)
{
    m_Comment = new QLabel(this);
    m_Comment->setWordWrap(true);
    m_Comment->setTextFormat(Qt::PlainText);
    m_List = new QTreeWidget(this);
    m_List->setColumnCount(2);
    m_List->setHeaderLabels({QStringLiteral("Description"), QStringLiteral("Subject")});
    m_List->setRootIsDecorated(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Comment);
    layout->addWidget(m_List);
}

void CConfigCompView::OnUpdate(CDocumentView* sender, long hint, QObject* hintObject)
{
    m_List->clear();
    const auto* comparison = qobject_cast<const CConfigCompDoc*>(GetDocument());
    if (comparison) {
        m_Comment->setText(QString::fromStdString(comparison->m_ConfigStore->m_Comment));
        for (const std::string& line : ComparisonRowLines(*comparison->m_ConfigStore)) {
            const std::size_t tab = line.find('\t');
            auto* item = new QTreeWidgetItem(m_List);
            item->setText(0, QString::fromStdString(line.substr(0, tab)));
            item->setText(
                1, QString::fromStdString(tab == std::string::npos ? std::string() : line.substr(tab + 1)));
        }
    }
    // Descriptions of the automatic comparison are file names of any length.
    m_List->resizeColumnToContents(0);
    m_List->setColumnWidth(0, m_List->columnWidth(0) + m_List->fontMetrics().averageCharWidth() * 2);
    CDocumentView::OnUpdate(sender, hint, hintObject);
}

QSize CConfigCompView::sizeHint() const
{
    return {640, 240};
}
