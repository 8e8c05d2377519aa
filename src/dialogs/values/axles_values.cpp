/*
 * Carries an axle configuration into the dialog and back, and keeps the maker and ratio lists in
 * step with it. Set copies the configuration but builds no list; SetDriveType, called after it,
 * collects the type's makers and goes on through SelectMaker, fillRatios and SelectRatio, each
 * step narrowing the choice of the one before. The held maker and single ratio steer that chain
 * and may be replaced by it. Get writes the result back.
 */
#include "dialogs/values/axles_values.h"

#include "dialogs/values/field_checks.h"
#include "dialogs/values/unlisted_note.h"
#include "model/axles.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

bool sameIgnoringCase(const std::string& a, const std::string& b)
{
    // The sizes are compared first because this form of std::equal takes no end for b and would
    // read past a shorter one.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

void CAxlesValues::Set(const CAxles& axles)
{
    ratio1 = axles.GetRatio(0);
    singleRatio = ratio1;
    ratio2 = axles.GetRatio(1);
    maker = axles.GetManufacturer();
    speedMode = axles.GetSpeedCount() >= 2 ? 1 : 0;
    axleCount = axles.GetAxleCount();
    driveType = axles.GetDriveType();
    alm = axles.HasAlm() ? 1 : 0;
}

void CAxlesValues::Get(CAxles& axles) const
{
    axles.SetManufacturer(maker);
    axles.SetAlm(IsHouseAxleMaker(maker) && alm == 1 ? 1 : 0);
    // The first ratio has two sources: the list's choice for a single speed axle, the separate
    // ratio1 for two speeds. Mode 0 is stored as one speed, mode 1 as two.
    axles.SetRatio(0, speedMode == 0 ? singleRatio : ratio1);
    axles.SetRatio(1, ratio2);
    axles.SetSpeedCount(static_cast<std::uint8_t>(speedMode + 1));
    axles.SetAxleCount(static_cast<std::uint8_t>(axleCount));
    // Never a drive type outside 1..4.
    axles.SetDriveType(driveType >= 1 && driveType <= 4 ? driveType : 2);
}

int CAxlesValues::MinAxles(int type)
{
    // One axle more than the drive axles: tandem, type 2, needs at least 3. A type outside 1..4
    // gets 2.
    return type >= 1 && type <= 4 ? type + 1 : 2;
}

std::string CAxlesValues::RatioText(double ratio)
{
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, ratio, std::chars_format::fixed, 2);
    return std::string(text, written.ptr);
}

void CAxlesValues::SetDriveType(int type, bool keepUnlisted)
{
    driveType = type;
    minAxles = MinAxles(type);
    m_Makers.clear();
    for (const CAxleData& record : m_Records) {
        if (record.m_NDriveAxles != type)
            continue;
        if (std::none_of(m_Makers.begin(), m_Makers.end(), [&](const std::string& known) {
                return sameIgnoringCase(known, record.m_Manufacturer);
            }))
            m_Makers.push_back(record.m_Manufacturer);
    }
    int index = -1;
    for (std::size_t i = 0; i < m_Makers.size(); ++i)
        if (sameIgnoringCase(m_Makers[i], maker)) {
            index = static_cast<int>(i);
            break;
        }
    // Opening must not put the first maker in the configuration.
    if (index < 0 && keepUnlisted && !maker.empty() && !m_Makers.empty()) {
        // SelectMaker is passed over here, since -1 with a filled list would clear the held maker.
        // No record of this type has that maker, so fillRatios leaves the ratio list empty and the
        // single ratio untouched.
        m_MakerIndex = -1;
        fillRatios();
        unlisted = true;
        return;
    }
    SelectMaker(index < 0 && !m_Makers.empty() ? 0 : index);
}

std::string CAxlesValues::UnlistedNote() const
{
    // The leading :: reaches the free function; without it the member of the same name would be
    // found.
    return unlisted ? ::UnlistedNote(maker) : std::string();
}

void CAxlesValues::SelectMaker(int index)
{
    unlisted = false;
    m_MakerIndex = index;
    // A type without axles keeps the maker it had.
    if (index >= 0 && index < static_cast<int>(m_Makers.size()))
        maker = m_Makers[static_cast<std::size_t>(index)];
    else if (!m_Makers.empty())
        maker.clear();
    // Tested after the maker has changed, because AlmAllowed judges the held maker.
    if (!AlmAllowed())
        alm = 0;
    fillRatios();
}

bool CAxlesValues::AlmAllowed() const
{
    return IsHouseAxleMaker(maker);
}

void CAxlesValues::fillRatios()
{
    m_Ratios.clear();
    // The maker list joins spellings that differ only in case, as the table's
    // key does: the ratios of every spelling are the maker's.
    for (const CAxleData& record : m_Records)
        if (sameIgnoringCase(record.m_Manufacturer, maker) && record.m_NDriveAxles == driveType)
            m_Ratios.push_back(RatioText(record.m_Ratio));
    // Ratios are matched by their two-decimal text, so a held 3.416 finds the row "3.42". With no
    // match the first row is taken, and its number replaces the single ratio.
    const auto found = std::find(m_Ratios.begin(), m_Ratios.end(), RatioText(singleRatio));
    m_RatioIndex = m_Ratios.empty()          ? -1
                   : found == m_Ratios.end() ? 0
                                             : static_cast<int>(found - m_Ratios.begin());
    // Without ratios the single ratio stays as it was: it is what the field shows.
    if (m_RatioIndex >= 0)
        SelectRatio(m_RatioIndex);
}

void CAxlesValues::SelectRatio(int index)
{
    m_RatioIndex = index;
    // The number is read from the row's text, not from the record: a ratio of 3.708 is listed as
    // "3.71" and held as 3.71. An index outside the list gives 3.0.
    singleRatio = index >= 0 && index < static_cast<int>(m_Ratios.size())
                      ? ParseLeadingNumber(m_Ratios[static_cast<std::size_t>(index)])
                      : 3.0;
}
