#include "app/rules/format_choices.h"

const std::array<ViewFormat, CFormatChoices::COUNT>& CFormatChoices::Views()
{
    static const std::array<ViewFormat, COUNT> views = {
        ViewFormat::Startability,  ViewFormat::ShiftSchedule, ViewFormat::VehiclePower, ViewFormat::IdleFuel,
        ViewFormat::OperatingRange, ViewFormat::Gradeability, ViewFormat::FuelEconomy,  ViewFormat::Acceleration,
        ViewFormat::FuelLoadRpm,   ViewFormat::TimeLoadRpm,   ViewFormat::GearShiftSummary,
    };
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
