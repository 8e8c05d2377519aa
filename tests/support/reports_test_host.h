#pragma once
// The test host of the views, charts and printed reports: the documents'
// test host with the program's real windows bound to its templates and the
// print fonts built from the settings as the program builds them.
#include "reports/pages/print_fonts.h"
#include "reports/views/template_views.h"
#include "test_host.h"

class CReportsTestHost : public CTestHost {
public:
    explicit CReportsTestHost(DataLoad load = DataLoad::AtStartUp) : CTestHost(load, Views::BoundLater)
    {
        if (DataFilesLoadMask() == 0)
            BindTemplateViews(DocManager());
        m_PrintFonts.Create(Settings(), PROFILE_KEY);
        SetPrintFonts(m_PrintFonts.GetFace(), m_PrintFonts.GetLineHeight11pt(), m_PrintFonts.GetLineHeight8pt(),
                      m_PrintFonts.GetLineHeightSmall());
    }

    const CPrintFonts& PrintFonts() const { return m_PrintFonts; }

private:
    CPrintFonts m_PrintFonts;
};
