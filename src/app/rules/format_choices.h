#pragma once
// The choices of the Customize Views dialog: chart or table for each of the
// result views it offers, in the dialog's order. The main window's choices for
// time in speed/rpm bands and for the performance curves are not among them
// and never change here.
#include "uikit/view_formats.h"

#include <array>
#include <cstdint>
#include <iterator>

// The views the dialog offers, in its order; each result of the result
// windows table is here or among those it leaves alone (format_choices.cpp).
inline constexpr ViewFormat FORMAT_CHOICE_VIEWS[] = {
    ViewFormat::Startability, ViewFormat::ShiftSchedule,    ViewFormat::VehiclePower,
    ViewFormat::IdleFuel,     ViewFormat::OperatingRange,   ViewFormat::Gradeability,
    ViewFormat::FuelEconomy,  ViewFormat::Acceleration,     ViewFormat::FuelLoadRpm,
    ViewFormat::TimeLoadRpm,  ViewFormat::GearShiftSummary,
};

class CFormatChoices {
public:
    static constexpr std::size_t COUNT = std::size(FORMAT_CHOICE_VIEWS);

    // The main window's view of each choice, in the dialog's order.
    static const std::array<ViewFormat, COUNT>& Views();

    // Copies the dialog's choices out of the main window's.
    void LoadChoices(const CViewFormats& formats);
    // Copies the dialog's choices into the main window's, leaving its others.
    void StoreChoices(CViewFormats& formats) const;

    std::int32_t Get(std::size_t slot) const { return m_Choices.at(slot); }
    void Set(std::size_t slot, std::int32_t choice) { m_Choices.at(slot) = choice; }
    // "All Charts": every choice becomes the same.
    void SetAll(std::int32_t choice) { m_Choices.fill(choice); }

private:
    std::array<std::int32_t, COUNT> m_Choices{};
};
