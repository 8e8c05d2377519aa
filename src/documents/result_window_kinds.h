#pragma once
// The results a user sees either as a chart or as a table: for each, the two
// windows' templates, the document that owns them and the view format that
// chooses between them. The one table that the configuration's result
// windows and View > Change Format both read, so that a result added here
// opens and changes format alike.
#include "documents/doc_template_id.h"
#include "uikit/view_formats.h"

#include <iterator>

enum class ResultOwner { Config, PerfComp, Results };

struct RESULT_WINDOW_KIND {
    ViewFormat format;
    DocTemplateId chart;
    DocTemplateId table;
    ResultOwner owner;
};

inline constexpr RESULT_WINDOW_KIND RESULT_WINDOW_KINDS[] = {
    {ViewFormat::Acceleration, DocTemplateId::Acceleration, DocTemplateId::AccelTableView, ResultOwner::Config},
    {ViewFormat::ShiftSchedule, DocTemplateId::ShiftSchedule, DocTemplateId::ShiftTableView, ResultOwner::Config},
    {ViewFormat::Gradeability, DocTemplateId::Gradeability, DocTemplateId::GradeTableView, ResultOwner::Config},
    {ViewFormat::Startability, DocTemplateId::Startability, DocTemplateId::StartTableView, ResultOwner::Config},
    {ViewFormat::OperatingRange, DocTemplateId::OperatingRange, DocTemplateId::RangeTableView, ResultOwner::Config},
    {ViewFormat::FuelEconomy, DocTemplateId::FuelEcon, DocTemplateId::FuelTableView, ResultOwner::Config},
    {ViewFormat::VehiclePower, DocTemplateId::VehiclePower, DocTemplateId::PowerTableView, ResultOwner::Config},
    {ViewFormat::PerformanceCurves, DocTemplateId::EngPerfComparison, DocTemplateId::PerfCompView,
     ResultOwner::PerfComp},
    {ViewFormat::IdleFuel, DocTemplateId::IdleFuelView, DocTemplateId::IdleFuelTableView, ResultOwner::Results},
    {ViewFormat::FuelLoadRpm, DocTemplateId::FuelHist, DocTemplateId::FuelHistTable, ResultOwner::Results},
    {ViewFormat::TimeLoadRpm, DocTemplateId::TimeHist, DocTemplateId::TimeHistTable, ResultOwner::Results},
    {ViewFormat::TimeSpeedRpm, DocTemplateId::SpeedHist, DocTemplateId::SpeedHistTable, ResultOwner::Results},
    {ViewFormat::GearShiftSummary, DocTemplateId::GearView, DocTemplateId::GearHistTable, ResultOwner::Results},
};
// Every format chooses for one result: a format added without its windows
// would leave View > Change Format without a window to change to.
static_assert(std::size(RESULT_WINDOW_KINDS) == CViewFormats::COUNT);

// The kind a view format chooses for; null for a format of no such result.
constexpr const RESULT_WINDOW_KIND* FindResultWindowKind(ViewFormat format)
{
    for (const RESULT_WINDOW_KIND& kind : RESULT_WINDOW_KINDS)
        if (kind.format == format)
            return &kind;
    return nullptr;
}
