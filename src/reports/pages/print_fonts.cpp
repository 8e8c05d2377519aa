/*
 * Turns point sizes into logical heights and builds the report fonts and line steps from them,
 * with the face read from the settings.
 */
#include "reports/pages/print_fonts.h"

#include "foundation/settings_store.h"

namespace {

constexpr int NORMAL = 400;
constexpr int BOLD = 700;
// Not derived from a point size.
constexpr int SMALL_HEIGHT = 9;
constexpr int SMALL_LINE_STEP = 10;

} // namespace

int PointsToUnits(int points)
{
    // Rounded half away from zero, as a multiply-then-divide with rounding does.
    const int product = points * 100;
    // Adding half the divisor rounds to nearest: 11 pt gives (1100 + 36) / 72 = 15. Division
    // truncates towards zero, so negative sizes are mirrored.
    return product >= 0 ? (product + 36) / 72 : -((-product + 36) / 72);
}

void CPrintFonts::Create(const CSettingsStore& settings, const std::string& profileKey)
{
    m_Face = settings.GetString(profileKey + "\\" + SECTION, FACE_ENTRY, DEFAULT_FACE);

    const int height16 = PointsToUnits(16);
    const int height22 = PointsToUnits(22);
    const int height11 = PointsToUnits(11);
    // Two units of leading give a step of 17; the 8 pt step is 11 + 1 = 12.
    m_LineHeight11pt = height11 + 2;
    const int height8 = PointsToUnits(8);
    m_LineHeight8pt = height8 + 1;
    m_LineHeightSmall = SMALL_LINE_STEP;

    // The getters pick fonts by position, so this order must match their indexes.
    m_Fonts = {{
        {FontRole::Title, m_Face, height16, BOLD, true, false},
        {FontRole::Cover, m_Face, height22, BOLD, false, false},
        {FontRole::Text, m_Face, height11, NORMAL, false, false},
        {FontRole::TextUnderline, m_Face, height11, NORMAL, false, true},
        {FontRole::TextBold, m_Face, height11, BOLD, false, false},
        {FontRole::Body, m_Face, height8, NORMAL, false, false},
        {FontRole::Heading, m_Face, height8, BOLD, false, false},
        {FontRole::Small, m_Face, SMALL_HEIGHT, NORMAL, false, false},
    }};
}
