#pragma once
// A view that shows nothing but a blank page: the window of a document whose
// own view does not exist yet.
#include "uikit/document_view.h"

class CBlankView : public CDocumentView {
    Q_OBJECT
public:
    explicit CBlankView(CTorvaneDoc& document, QWidget* parent = nullptr);

    QSize sizeHint() const override;
};
