/*
 * Loads the segment rows of one leg by its file name, and refuses the whole leg when the name, a
 * line of the CSV or a value cannot be accepted. LoadLegFile checks the name and runs the base
 * class's load, during which ParsedRecordProblem and KeepParsedRecord leave notes in members. The
 * notes are judged after that load returns, and rows that loaded are then checked once more as a
 * list. A refusal reports its problem and empties the lists. GetLast and GetPrev walk the rows
 * backwards through m_Cursor.
 */
#include "datafiles/segment_data_file.h"

#include "datafiles/data_file_messages.h"
#include "datafiles/route_file_messages.h"
#include "datafiles/table_data_file_impl.h"
#include "foundation/units.h"

#include <cmath>
#include <filesystem>

namespace {

// The first field of a row that is not a finite number.
class CNonFiniteField {
public:
    void Double(const char* column, double& value, unsigned = FIELD_PLAIN)
    {
        // Once problem is filled, later columns are passed over, so the text names the first bad
        // column in the order Describe visits them.
        if (problem.empty() && !std::isfinite(value))
            problem = NotFiniteText(column, value);
    }

    std::string problem;
};

std::string outOfRange(const char* column, double value, const char* unit, double low, double high)
{
    // Both bounds are allowed. The test asks for a value inside them, so a NaN, for which both
    // comparisons are false, would be reported too.
    if (value >= low && value <= high)
        return {};
    return OutOfRangeText(column, value, unit, low, high);
}

} // namespace

CSegmentDataFile::CSegmentDataFile() : CTableDataFile("", TablePolicy::BasePart)
{
    // Only the extension tells the cache from the CSV: a folder whose name
    // holds ".dat" is left as it is.
    SetCacheExtension("leg");
}

std::string CSegmentDataFile::LegFileNameProblem(const std::string& legFileName)
{
    // The first reason found wins: "a/../b" is refused for its "..", not for its separator, as the
    // loop over the bytes runs only while reason is empty.
    std::string reason;
    if (legFileName.empty())
        reason = LegFileNameEmptyText();
    else if (legFileName.size() >= static_cast<std::size_t>(NAME_SIZE))
        reason = LegFileNameTooLongText(legFileName.size(), NAME_SIZE - 1);
    else if (legFileName.find("..") != std::string::npos)
        reason = LegFileNameParentText();
    for (std::size_t i = 0; reason.empty() && i < legFileName.size(); ++i) {
        const char c = legFileName[i];
        // Where char is signed, a byte of a non-ASCII letter is negative and would pass for a
        // control character below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\')
            reason = LegFileNameSeparatorText(c);
        else if (c == '*' || c == '?' || c == '[')
            reason = LegFileNameWildcardText(c);
        else if (byte < 0x20 || byte == 0x7f)
            reason = LegFileNameControlText(byte);
    }
    return reason.empty() ? reason : LegFileNameRefusedText(legFileName, reason);
}

std::string CSegmentDataFile::RowValueProblem(const CSegmentData& row, const CSegmentData* previous)
{
    CNonFiniteField finite;
    // The visitor takes each value by reference but only reads it, so the row stays unchanged
    // despite the cast.
    const_cast<CSegmentData&>(row).Describe(finite);
    if (!finite.problem.empty())
        return finite.problem;
    std::string problem = outOfRange("Distance", row.m_Distance, "mile", 0.0, LONGEST_LEG);
    if (problem.empty() && previous && row.m_Distance < previous->m_Distance)
        problem = DistanceGoesBackText(row.m_Distance, previous->m_Distance);
    if (problem.empty())
        problem = outOfRange("Altitude", row.m_Altitude, "ft", LOWEST_ALTITUDE, HIGHEST_ALTITUDE);
    // Rows at the same distance have no grade, and leaving them out avoids a division by zero. A
    // climb of 264 ft in 0.1 mile (528 ft) is 100 * 264 / 528 = 50 percent and is refused.
    if (problem.empty() && previous && row.m_Distance > previous->m_Distance) {
        const double grade = 100.0 * (row.m_Altitude - previous->m_Altitude) /
                             ((row.m_Distance - previous->m_Distance) * FEET_PER_MILE);
        // The absolute value holds descents to the same bound; an infinite quotient from a minute
        // step fails as well.
        if (!(std::fabs(grade) <= STEEPEST_GRADE))
            problem = GradeTooSteepText(grade, STEEPEST_GRADE);
    }
    const double limit = row.m_SpeedLimit;
    if (problem.empty() && limit != 0.0 && !(limit >= LOWEST_SPEED_LIMIT && limit <= HIGHEST_SPEED_LIMIT))
        problem = SpeedLimitOutOfRangeText(limit, LOWEST_SPEED_LIMIT, HIGHEST_SPEED_LIMIT);
    return problem;
}

bool CSegmentDataFile::refuseRoadValues()
{
    const CSegmentData* previous = nullptr;
    int row = 0;
    for (const auto& record : m_MasterList) {
        // Counted before the null test, so the number is the entry's place in the list. With a
        // null second entry, row 3 is compared with row 1.
        ++row;
        if (!record)
            continue;
        const std::string problem = RowValueProblem(*record, previous);
        if (!problem.empty()) {
            m_ValueRefusal = ProblemText(LegRowContextText(GetName(), row), problem);
            ReportProblem(m_ValueRefusal);
            // This destroys the records that previous and the loop refer to, so the function must
            // return without touching them again.
            ResetLists();
            return true;
        }
        previous = record.get();
    }
    return false;
}

std::string CSegmentDataFile::ParsedRecordProblem(const CSegmentData& row, const CSegmentData* previous)
{
    // An empty line reads as a row of zeros; it is no row, and
    // KeepParsedRecord passes over it.
    if (lastLineIsBlank())
        return {};
    ++m_RowsParsed;
    const std::string problem = RowValueProblem(row, previous);
    // The first refusal is kept for LoadLegFile, which must still refuse the leg if the base load
    // succeeds from a cache. Blank lines were not counted, so the number is that of the row, not
    // of the line.
    if (!problem.empty() && m_ValueRefusal.empty())
        m_ValueRefusal = ProblemText(LegRowContextText(GetName(), m_RowsParsed), problem);
    return problem;
}

bool CSegmentDataFile::lastLineIsBlank() const
{
    // The buffer holds the line read last, so this is meaningful only while that line's record is
    // being handled. A length of 0 counts as blank.
    const char* line = ReadBuffer();
    const int length = LastLineLength();
    for (int i = 0; i < length; ++i)
        if (line[i] != ' ' && line[i] != '\t')
            return false;
    return true;
}

bool CSegmentDataFile::KeepParsedRecord(const CSegmentData&) const
{
    if (lastLineIsBlank()) {
        if (m_PendingEmptyLine == 0)
            m_PendingEmptyLine = GetTextLineNumber();
        return false;
    }
    if (m_PendingEmptyLine != 0 && m_EmptyLineBetweenRows == 0)
        m_EmptyLineBetweenRows = m_PendingEmptyLine;
    m_PendingEmptyLine = 0;
    return true;
}

bool CSegmentDataFile::refuseEmptyLine()
{
    const int line = m_EmptyLineBetweenRows;
    m_PendingEmptyLine = 0;
    m_EmptyLineBetweenRows = 0;
    if (line == 0)
        return false;
    // Replaces any refusal noted for a row's value, so the empty line is the reason the caller
    // sees.
    m_ValueRefusal = ProblemText(LegLineContextText(GetName(), line), LegLineEmptyText());
    ReportProblem(m_ValueRefusal);
    ResetLists();
    return true;
}

int CSegmentDataFile::LoadLegFile(const std::string& legFileName)
{
    m_ValueRefusal.clear();
    m_RowsParsed = 0;
    m_PendingEmptyLine = 0;
    m_EmptyLineBetweenRows = 0;
    if (const std::string problem = LegFileNameProblem(legFileName); !problem.empty()) {
        // Neither the previous leg's rows nor its files may stand in for this one.
        ResetLists();
        // An empty name always fits.
        static_cast<void>(SetName(""));
        SetFileStem("");
        // Must come before the report below, which it would otherwise erase.
        ClearProblems();
        ReportProblem(ProblemText(GetDataFolder() + "/" + GetRouteSubfolder(), problem));
        return LOAD_FAILED;
    }
    // Its length was checked above.
    static_cast<void>(SetName(legFileName));
    SetFileStem(GetRouteSubfolder() + legFileName);
    // The qualified call is needed: this class's own Load reads nothing and returns success.
    const int loaded = CTableDataFile::Load();
    // Whatever an older cache would still give: the CSV, as it is now, is
    // damaged. An empty line between rows comes first, as the rows after it
    // were still read.
    if (refuseEmptyLine())
        return LOAD_FAILED;
    if (!m_ValueRefusal.empty()) {
        ReportProblem(m_ValueRefusal);
        ResetLists();
        return LOAD_FAILED;
    }
    // Rows taken from the cache did not pass through the CSV checks, so the loaded list is checked
    // here.
    if (loaded == DF_SUCCESS && refuseRoadValues())
        return LOAD_FAILED;
    return loaded;
}

int CSegmentDataFile::WriteTextFile()
{
    // An empty name marks that no leg is loaded; without this test a path would be built from an
    // empty stem.
    return GetName().empty() ? PART_FAILED : CTableDataFile::WriteTextFile();
}

int CSegmentDataFile::WriteBinaryFile()
{
    return GetName().empty() ? PART_FAILED : CTableDataFile::WriteBinaryFile();
}

int CSegmentDataFile::GetLast(CSegmentData& out)
{
    // For three rows the cursor starts at 2; for an empty list it is -1, and GetPrev finds
    // nothing.
    m_Cursor = m_MasterList.GetCount() - 1;
    return GetPrev(out);
}

int CSegmentDataFile::GetPrev(CSegmentData& out)
{
    out.Reset();
    if (m_Cursor < 0)
        return GET_NOT_FOUND;
    const CSegmentData* row = m_MasterList.GetAt(m_Cursor);
    // Moved before the null test, so that the next call goes on past an empty entry instead of
    // meeting it again.
    --m_Cursor;
    if (!row)
        return GET_EMPTY_ENTRY;
    row->CopyTo(out);
    return DF_SUCCESS;
}

bool CSegmentDataFile::HasLegFile(const std::string& legFileName, bool binary) const
{
    if (!LegFileNameProblem(legFileName).empty())
        return false;
    const std::string stem = GetRouteSubfolder() + legFileName;
    // With an error code, a folder that cannot be examined gives false instead of an exception.
    std::error_code ec;
    if (std::filesystem::is_regular_file(MakeFileName(stem, binary, false), ec))
        return true;
    // A cache kept in the base-cache folder may not be made yet while the
    // data folder holds its own.
    return binary && !GetBaseCacheFolder().empty() &&
           std::filesystem::is_regular_file(GetDataFolder() + "/" + stem + "." + GetCacheExtension(), ec);
}

// The header declares both instantiations extern, so without these two lines the program would not
// link.
template class CRecordTable<CSegmentData>;
template class CTableDataFile<CSegmentData>;
