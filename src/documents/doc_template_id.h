#pragma once
// The document templates, in the order they are registered.
enum class DocTemplateId : int {
    Config,
    Route,
    Results,
    SimComp,
    PerfComp,
    // Windows of a performance comparison.
    EngPerfComparison,
    PerfCompView,
    // Result windows of a configuration.
    Gradeability,
    ShiftSchedule,
    VehiclePower,
    Startability,
    Acceleration,
    AccelTableView,
    FuelTableView,
    GradeTableView,
    RangeTableView,
    ShiftTableView,
    StartTableView,
    PowerTableView,
    OperatingRange,
    FuelEcon,
    FuelMap,
    // Result windows of a simulation run.
    SimView,
    FuelHist,
    FuelHistTable,
    TimeHist,
    TimeHistTable,
    SpeedHist,
    SpeedHistTable,
    GearView,
    GearHistTable,
    IdleFuelView,
    IdleFuelTableView,
    Count
};
