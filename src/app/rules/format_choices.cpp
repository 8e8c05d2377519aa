#include "app/rules/format_choices.h"

#include "documents/result_window_kinds.h"

#include <algorithm>

namespace {

// The results whose choice only View > Change Format makes.
constexpr ViewFormat VIEWS_LEFT_ALONE[] = {ViewFormat::TimeSpeedRpm, ViewFormat::PerformanceCurves};

// Each result is offered once or left alone, never both: a result added to
// the result windows table must take its place in the dialog or join those
// left alone.
constexpr bool everyResultOfferedOrLeftAlone()
{
    for (const RESULT_WINDOW_KIND& kind : RESULT_WINDOW_KINDS) {
        const auto offered = std::ranges::count(FORMAT_CHOICE_VIEWS, kind.format);
        const auto leftAlone = std::ranges::count(VIEWS_LEFT_ALONE, kind.format);
        if (offered + leftAlone != 1)
            return false;
    }
    return std::size(FORMAT_CHOICE_VIEWS) + std::size(VIEWS_LEFT_ALONE) == std::size(RESULT_WINDOW_KINDS);
}
static_assert(everyResultOfferedOrLeftAlone());

} // namespace

const std::array<ViewFormat, CFormatChoices::COUNT>& CFormatChoices::Views()
{
    static const std::array<ViewFormat, COUNT> views = std::to_array(FORMAT_CHOICE_VIEWS);
    return views;
}

void CFormatChoices::LoadChoices(const CViewFormats& formats)
{
    for (std::size_t slot = 0; slot < COUNT; ++slot)
        m_Choices[slot] = formats.Get(Views()[slot]);
}

void CFormatChoices::StoreChoices(CViewFormats& formats) const
{
    for (std::size_t slot = 0; slot < COUNT; ++slot)
        formats.Set(Views()[slot], m_Choices[slot]);
}
