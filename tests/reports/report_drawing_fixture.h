#pragma once
// A report's drawing without a window: the test's class answers what a view
// would (IReportSource, by overriding), draws on its own line drawer (it is
// one, so that checks read the page's layout straight from it) and hands a
// print job to the page drawer as the printer would.
#include "reports/pages/line_drawer.h"
#include "reports/pages/page_drawer.h"
#include "reports/pages/report_source.h"

class CDrawingFixture : public IReportSource, public ILineDrawerHost, public CLineDrawer {
public:
    CDrawingFixture() : m_Pages(*this, *this) { SetHost(this); }

    CPageDrawer& Pages() { return m_Pages; }

protected:
    // Nothing goes to the system clipboard and there is no scroll area.
    void PutOnClipboard(const CClipboardText&) override {}
    void OnScrollSizeChanged() override {}

private:
    CPageDrawer m_Pages;
};
