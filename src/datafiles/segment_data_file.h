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
#include "datafiles/segment_data.h"
#include "datafiles/table_data_file.h"

#include <string>

class CSegmentDataFile : public CTableDataFile<CSegmentData> {
public:
    CSegmentDataFile();

    // The manager's start-up load does not load segment files: 0, nothing read.
    int Load() override { return DF_SUCCESS; }

    // The leg's rows: a CSV read whole rewrites the cache, and the rows are
    // those read back from it; without a readable CSV the cache as it is.
    // 0 when rows were loaded (perhaps none), -1 when the name is refused or
    // neither file gives rows (the list is then empty, or holds the rows read
    // before a damaged record).
    int LoadLegFile(const std::string& legFileName);

    // No file is written while no leg is loaded by name (after construction,
    // or after a refused name): -1.
    int WriteTextFile() override;
    int WriteBinaryFile() override;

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
};
