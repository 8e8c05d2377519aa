#pragma once
// The Engineering Vehicle Summary: an engineering data sheet of the source's
// configuration over two pages (three with the fuel map for engineering
// users), and the component data sections it is made of, which the converter
// match and transmission output pages draw too.
#include "foundation/canvas.h"

#include <functional>

class CConfig;
class CConverterLockupTable;
class CDataTable;
class CEngFuelTable;
class CEngGearTable;
class CEnginePowerTable;
class CLineDrawer;
class CReportJob;
class IReportSource;

class CEngineeringSummaryDrawer {
public:
    CEngineeringSummaryDrawer(CLineDrawer& lines, const IReportSource& source)
        : m_Lines(lines), m_Source(source)
    {
    }

    // Pages of the summary: 3 at access level 3, else 2.
    static int PageCount(const CReportJob& job);
    void DrawEngineeringSummaryPage(CReportJob& job, CCanvas& dc, int page);

    // The page bodies: nothing without a configuration.
    void DrawEngSummaryVehiclePage(CCanvas& dc);
    void DrawEngSummaryFuelPage(CCanvas& dc);
    void DrawEngSummaryDrivetrainPage(CCanvas& dc);
    // The component data sections, each a heading in the heading font and
    // label/value lines in the selected font from the current position down,
    // in a copy of the current user's units; a component that is not set
    // leaves its values empty. The engine, fuel and transmission sections end
    // with their table of the job when there is one (engine and transmission
    // only withTable).
    void DrawEnvironmentData(CCanvas& dc, const CConfig& config, FontRole heading);
    void DrawVehicleConfigData(CCanvas& dc, const CConfig& config, FontRole heading);
    void DrawEngineData(CCanvas& dc, const CConfig& config, FontRole heading, bool withTable);
    void DrawFuelData(CCanvas& dc, const CConfig& config, FontRole heading);
    void DrawTransmissionData(CCanvas& dc, const CConfig& config, FontRole heading, bool withTable);
    // Nothing at all, the position unmoved, for a set transmission that is
    // not automatic.
    void DrawConverterData(CCanvas& dc, const CConfig& config, FontRole heading);
    void DrawRearAxleData(CCanvas& dc, const CConfig& config, FontRole heading);
    void DrawTireData(CCanvas& dc, const CConfig& config, FontRole heading);

    // The summary's tables while a job that prints it runs; the job owns
    // them. No fuel table for an engine without a map.
    CEnginePowerTable* m_pEnginePowerTable = nullptr;
    CEngFuelTable* m_pEngFuelTable = nullptr;
    CEngGearTable* m_pEngGearTable = nullptr;

private:
    // A page body: sections drawn with the source's configuration in the
    // text font, the canvas's position, font and clip then as they were;
    // nothing without a configuration.
    void drawPageBody(CCanvas& dc, const std::function<void(const CConfig&)>& sections);
    // A section's heading centred in the heading font, a line below the
    // current position, with the position then a line below it.
    void drawSectionHeading(CCanvas& dc, unsigned id, FontRole heading);
    // A section's table framed between left and right from two lines below
    // the current position; extraLines of room beyond its headings and rows;
    // frameBelow: the frame reaches 3 units below the table.
    void drawSectionTable(CCanvas& dc, CDataTable& table, int extraLines, int left, int right,
                          bool frameBelow);

    CLineDrawer& m_Lines;
    const IReportSource& m_Source;
};
