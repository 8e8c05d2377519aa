/*
 * Fills a comparison table in one constructor run. It sizes the grid to the longest power table,
 * gives every column a default heading, then overwrites the headings and copies the curves of the
 * engines present. Power and torque are converted while they are copied, so the cells hold display
 * units. An engine's cruise triple lies kCruiseColumns to the right of its rated one.
 */
#include "performance/eng_perf_comp_table.h"

#include "foundation/string_table.h"
#include "model/string_ids.h"
#include "performance/result_frame.h"
#include "performance/string_ids.h"

#include <algorithm>

namespace {

constexpr int kTriple = 3;
constexpr int kCruiseColumns = CEngPerfCompTable::kMaxEngines * kTriple; // first hidden column
constexpr int kColumnCount = 2 * kCruiseColumns;
constexpr int kCurveColumns = 3; // r/min, hp, lb-ft in the power table

void CopyCurve(CDataTable& table, const CDataTable& curves, int from, int to, double powerFactor,
               double torqueFactor)
{
    // The table is as tall as the longest curve, so a shorter one leaves its remaining rows
    // untouched. Engine speed is copied without a factor.
    const int rows = std::min(curves.GetRowCount(), table.GetRowCount());
    for (int row = 0; row < rows; ++row) {
        table.SetDouble(curves.GetDouble(row, from), row, to);
        table.SetDouble(curves.GetDouble(row, from + 1) * powerFactor, row, to + 1);
        table.SetDouble(curves.GetDouble(row, from + 2) * torqueFactor, row, to + 2);
    }
}

} // namespace

CEngPerfCompTable::CEngPerfCompTable(const CPerfStoreReader* store) : CDataTable(0, 0)
{
    const CUnitSettings units = DisplayUnitSettings();
    if (!store)
        return;
    // Engines beyond the fourth are ignored, since there are no columns for them.
    const int engines = std::clamp(store->GetCount(), 0, kMaxEngines);
    int rows = 0;
    for (int e = 0; e < engines; ++e) {
        if (const CDataTable* curves = store->GetPowerTable(e))
            rows = std::max(rows, curves->GetRowCount());
    }
    SetSize(rows, kColumnCount);
    m_nHeadingLines = 4;

    const std::string speed = LoadStringOrThrow(IDS_SPEED_HEADING);
    const std::string rpm = LoadStringOrThrow(IDS_RPM_LABEL);
    const std::string power = LoadStringOrThrow(IDS_POWER);
    const std::string torque = LoadStringOrThrow(IDS_TORQUE);
    for (int c = 0; c < kColumnCount; c += kTriple) {
        // A width of 0 hides a column: triples starting at 0, 3, 6 and 9 are shown, those from 12
        // on are not.
        const int width = c < kCruiseColumns ? 10 : 0;
        SetColumn(c, TABLE_COLUMN{{speed.c_str(), rpm.c_str(), "", ""}, 3, width, width ? 1 : 0, TA_RIGHT});
        SetColumn(c + 1, TABLE_COLUMN{{"???", "???", power.c_str(), units.GetPowerLabel().c_str()},
                                      2,
                                      width,
                                      width ? 3 : 0,
                                      TA_RIGHT});
        SetColumn(c + 2, TABLE_COLUMN{{"-", "", torque.c_str(), units.GetTorqueLabel().c_str()},
                                      24,
                                      width,
                                      width ? 3 : 0,
                                      TA_RIGHT});
    }

    const double powerFactor = units.GetPowerFactor();
    const double torqueFactor = units.GetTorqueFactor();
    for (int e = 0; e < engines; ++e) {
        const int rated = kTriple * e;
        const int cruise = kCruiseColumns + kTriple * e;
        // The third column of a triple carries the engine's texts in place of the default "-".
        // Engine 1 has its triples at 3 and 15, so its name goes to columns 5 and 17.
        SetColumnHeading(rated + 2, 0, store->GetName(e));
        SetColumnHeading(rated + 2, 1, store->GetDescription(e));
        SetColumnHeading(cruise + 2, 0, store->GetName(e));
        SetColumnHeading(cruise + 2, 1, store->GetComment(e));
        const CDataTable* curves = store->GetPowerTable(e);
        // Both curves need six columns. With fewer, or without a table, neither is copied, but the
        // engine keeps its headings.
        if (!curves || curves->m_nColumns < 2 * kCurveColumns)
            continue;
        CopyCurve(*this, *curves, 0, rated, powerFactor, torqueFactor);
        CopyCurve(*this, *curves, kCurveColumns, cruise, powerFactor, torqueFactor);
    }
}
