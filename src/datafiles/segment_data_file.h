#pragma once
// The segment file of a leg: its road profile, a CSV source "<LegFileName>.csv"
// and a cache "<LegFileName>.leg" in the "Route Files" subfolder of the data
// folder (the cache in the base-cache folder when the data folder cannot be
// written). The cache header names the leg file, so a cache of another leg is
// refused. Not a table of the data-file manager: whoever needs a profile makes
// one, loads legs with LoadLegFile one after the other, walks the rows
// forwards (GetFirst, GetNext) or backwards (GetLast, GetPrev), and drops it.
//
// A leg file name comes from the Leg table's data, so it is not trusted: it
// must name a file in "Route Files" and nothing else. A name that is empty,
// longer than 31 bytes (what a cache header holds), or holds a path separator,
// "..", a wildcard or a control character is refused: the load fails, the rows
// are emptied and the problems name the leg file.
//
// Rows are data too. A leg holding a value that no road has (not a number,
// or beyond the bounds below) is refused whole when it is read, whether its
// rows came from the CSV or the cache: the load fails, the rows are emptied,
// and the problem names the leg, the row and the field. The simulation would
// take such a value literally: one flipped exponent bit in a cache makes a
// cliff a billion feet high. Successive rows at the same distance stay (the
// data verification reports them).
//
// A line of the CSV that is empty, or holds only blanks, is no row. At the
// end of the file it is what an editor leaves there and is passed over;
// between rows it refuses the leg, the problem naming the line as the file
// counts it.
#include "datafiles/segment_data.h"
#include "datafiles/table_data_file.h"

#include <string>

// Instantiated once, in segment_data_file.cpp.
extern template class CRecordTable<CSegmentData>;
extern template class CTableDataFile<CSegmentData>;

class CSegmentDataFile : public CTableDataFile<CSegmentData> {
public:
    // What a road can have.
    static constexpr double LOWEST_ALTITUDE =
        -1500.0; // ft: the lowest road, by the Dead Sea, is near -1,400 ft
    static constexpr double HIGHEST_ALTITUDE = 30000.0; // ft: above the highest mountain (29,032 ft)
    static constexpr double STEEPEST_GRADE = 40.0;      // percent: the steepest streets are about 35 to 37 %
    static constexpr double LONGEST_LEG = 10000.0; // miles: more than across Eurasia by road (about 8,000)
    static constexpr double LOWEST_SPEED_LIMIT =
        1.0; // mile/h, but for 0 (a stop): below walking pace (5 km/h)
    static constexpr double HIGHEST_SPEED_LIMIT =
        100.0; // mile/h: the highest posted limits are about 85 mile/h

    CSegmentDataFile();

    // The manager's start-up load does not load segment files: 0, nothing read.
    [[nodiscard]] int Load() override { return DF_SUCCESS; }

    // The leg's rows: a CSV read whole rewrites the cache, and the rows are
    // those read back from it; without a readable CSV the cache as it is.
    // 0 when rows were loaded (perhaps none), -1 when the name is refused, a
    // row holds a value no road has (the list is then empty, and
    // GetValueRefusal says why), or neither file gives rows (the list is then
    // empty, or holds the rows read before a damaged record).
    [[nodiscard]] int LoadLegFile(const std::string& legFileName);

    // Why the last LoadLegFile refused the leg for a value no road has:
    // "leg "<name>" row <n>: <field> ..."; empty when it did not.
    const std::string& GetValueRefusal() const { return m_ValueRefusal; }

    // Why row holds a value no road has, previous being the row before it in
    // its leg (null for the first): a field that is not a finite number, a
    // distance outside 0 to LONGEST_LEG or below the row before, an altitude
    // outside LOWEST_ALTITUDE to HIGHEST_ALTITUDE, a grade from the row before
    // steeper than STEEPEST_GRADE either way, a speed limit that is neither 0
    // (a stop) nor within LOWEST_SPEED_LIMIT to HIGHEST_SPEED_LIMIT (a vehicle
    // held to a crawl would take the run's whole budget). Empty when it holds
    // none.
    static std::string RowValueProblem(const CSegmentData& row, const CSegmentData* previous);

    // No file is written while no leg is loaded by name (after construction,
    // or after a refused name): -1.
    [[nodiscard]] int WriteTextFile() override;
    [[nodiscard]] int WriteBinaryFile() override;

    // A walk from the leg's end: GetLast, then GetPrev while 0. Each resets
    // out; -1 before the first row (and from then on); -2 an empty entry.
    int GetLast(CSegmentData& out);
    int GetPrev(CSegmentData& out);

    // The path of the loaded leg's CSV (binary false) or cache.
    std::string GetFileName(bool binary) const { return GetPartFileName(binary, false); }

    // Whether the leg's CSV (binary false) or a cache it would read exists as
    // a regular file, looked up by its exact name; false for a refused name.
    bool HasLegFile(const std::string& legFileName, bool binary) const;

    // Why a leg file name cannot name a segment file; empty when it can.
    static std::string LegFileNameProblem(const std::string& legFileName);

protected:
    // A CSV row with a value no road has refuses the leg at that row.
    std::string ParsedRecordProblem(const CSegmentData& row, const CSegmentData* previous) override;

private:
    // Refuses the loaded rows when one of them holds a value no road has.
    bool refuseRoadValues();
    // Refuses the loaded rows when the CSV read held an empty line between rows.
    bool refuseEmptyLine();
    // Passes over the records of empty CSV lines, noting where one stood
    // between rows.
    bool KeepParsedRecord(const CSegmentData& record) const override;
    bool lastLineIsBlank() const;

    int m_RowsParsed = 0; // CSV rows taken so far by the load running

    std::string m_ValueRefusal;
    // The CSV read in progress: the first empty line not yet followed by a
    // row, and the first one that was (0 for none).
    mutable int m_PendingEmptyLine = 0;
    mutable int m_EmptyLineBetweenRows = 0;
};
