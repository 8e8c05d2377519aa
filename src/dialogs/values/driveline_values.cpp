/*
 * Groups the driveline table by maker and finds the maker and row that stand for the driveline
 * held. Build must run first, as the maker list, the rows and the searches read its map. The
 * dialog's opening goes from OpeningMaker through Rows to OpeningRow, which decides whether the
 * held driveline is in the list or is kept as unlisted. Indexes returned for makers are positions
 * in the order of Makers, those for rows positions in the vector passed in.
 */
#include "dialogs/values/driveline_values.h"

#include "dialogs/string_ids.h"
#include "dialogs/values/unlisted_note.h"
#include "foundation/constants.h"
#include "foundation/string_table.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace {

bool sameIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

void CDrivelineValues::Build(const std::vector<CDrivelineData>& records)
{
    m_Makers.clear();
    // The map sorts by plain string comparison, so capitals come before small letters: "Zeta"
    // stands before "alpha".
    for (const CDrivelineData& record : records)
        m_Makers[record.m_Manufacturer].push_back(record);
}

std::vector<std::string> CDrivelineValues::Makers() const
{
    std::vector<std::string> makers;
    for (const auto& entry : m_Makers)
        makers.push_back(entry.first);
    return makers;
}

int CDrivelineValues::FindMaker(const std::string& name) const
{
    const std::string& wanted = name.empty() ? DEFAULT_AXLE_MANUFACTURER : name;
    const std::vector<std::string> makers = Makers();
    // An exact match anywhere in the list wins over an earlier one that differs in case, which is
    // why there are two passes.
    for (std::size_t i = 0; i < makers.size(); ++i)
        if (makers[i] == wanted)
            return static_cast<int>(i);
    for (std::size_t i = 0; i < makers.size(); ++i)
        if (sameIgnoringCase(makers[i], wanted))
            return static_cast<int>(i);
    return -1;
}

int CDrivelineValues::OpeningMaker() const
{
    const int found = FindMaker(driveline.m_Manufacturer);
    if (found >= 0 || m_Makers.empty())
        return found;
    return 0;
}

std::string CDrivelineValues::Validate() const
{
    if (driveline.m_Manufacturer.empty() || driveline.m_Model.empty())
        return LoadStringOrThrow(IDS_SELECT_DRIVELINE);
    return {};
}

std::vector<DRIVELINE_ROW> CDrivelineValues::Rows(const std::string& maker) const
{
    std::vector<DRIVELINE_ROW> rows;
    const auto found = m_Makers.find(maker);
    if (found == m_Makers.end())
        return rows;
    const double factor = units.GetTorqueFactor();
    // Walked backwards, so a row's index is not the record's place in the table; each row carries
    // its record for that reason.
    for (auto record = found->second.rbegin(); record != found->second.rend(); ++record)
        rows.push_back({record->m_Model, TorqueText(record->m_MDT, factor), *record});
    return rows;
}

int CDrivelineValues::FindRow(const std::vector<DRIVELINE_ROW>& rows) const
{
    if (rows.empty())
        return -1;
    // The configuration's own record first: of two drivelines of one name
    // the dialog must not swap the one held for the other.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].model == driveline.m_Model && rows[i].record.m_MDT == driveline.m_MDT)
            return static_cast<int>(i);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].model == driveline.m_Model)
            return static_cast<int>(i);
    // A fallback, not a match: a caller that must know whether the held driveline was found has to
    // compare the row itself, as OpeningRow does.
    return 0;
}

int CDrivelineValues::OpeningRow(const std::vector<DRIVELINE_ROW>& rows)
{
    const int row = FindRow(rows);
    // Opening must not put another driveline in the configuration; with
    // none held yet the first row is the proposal.
    const bool held = !driveline.m_Manufacturer.empty() && !driveline.m_Model.empty();
    // FindRow compares no makers, and the rows may be those of the first maker when OpeningMaker
    // did not find the held one. A model of the same name there must not pass for the held
    // driveline. Case is ignored because FindMaker accepts another spelling too.
    const bool same =
        row >= 0 && rows[static_cast<std::size_t>(row)].model == driveline.m_Model &&
        sameIgnoringCase(rows[static_cast<std::size_t>(row)].record.m_Manufacturer, driveline.m_Manufacturer);
    unlisted = held && !same;
    return unlisted ? -1 : row;
}

std::string CDrivelineValues::UnlistedNote() const
{
    return unlisted ? ::UnlistedNote(driveline.m_Manufacturer + " " + driveline.m_Model) : std::string();
}

std::string CDrivelineValues::TorqueHeading() const
{
    return LoadStringOrThrow(IDS_DRIVELINE_MAX_TORQUE) + " (" + units.GetTorqueLabel() + ")";
}

std::string CDrivelineValues::TorqueText(double mdtLbFt, double factor)
{
    const double shown = mdtLbFt * factor;
    // Written as a negation so that a NaN, for which every comparison is false, gives "0" as zero
    // and negative values do.
    if (!(shown > 0.0))
        return "0";
    // Digits rather than a conversion to an integer type: a damaged table's
    // torque may lie beyond the largest one.
    char text[400];
    // std::trunc comes first because to_chars with no decimals would round: 1000 at a factor of
    // 1.3558 is 1355.8 and shows "1355", not "1356". The largest double has 309 digits, which the
    // buffer holds.
    const auto written =
        std::to_chars(text, text + sizeof text, std::trunc(shown), std::chars_format::fixed, 0);
    return std::string(text, written.ptr);
}
