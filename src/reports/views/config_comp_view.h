#pragma once
// The first window of a performance comparison: the comparison's comment and
// one line per row, its description and the subject of its configuration.
#include "app/document_view.h"

class QLabel;
class QTreeWidget;

class CConfigCompView : public CDocumentView {
    Q_OBJECT
public:
    explicit CConfigCompView(CTorvaneDoc& document, QWidget* parent = nullptr);

    void OnUpdate(CDocumentView* sender, long hint, QObject* hintObject) override;
    // Closing it closes the comparison.
    bool ClosesDocument() const override { return true; }
    QSize sizeHint() const override;

    QTreeWidget* List() const { return m_List; }
    QLabel* Comment() const { return m_Comment; }

private:
    QLabel* m_Comment = nullptr;
    QTreeWidget* m_List = nullptr;
};
