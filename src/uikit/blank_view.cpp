#include "uikit/blank_view.h"

#include <QPalette>

CBlankView::CBlankView(CTorvaneDoc& document, QWidget* parent) : CDocumentView(document, parent)
{
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

// A window of a useful size to start with, in a main window of any size.
QSize CBlankView::sizeHint() const
{
    return {480, 360};
}
