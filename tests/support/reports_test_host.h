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
        CPrintFonts fonts;
        fonts.Create(Settings(), PROFILE_KEY);
        SetPrintFonts(fonts.GetFace(), fonts.GetLineHeight11pt(), fonts.GetLineHeight8pt(),
                      fonts.GetLineHeightSmall());
    }
};
