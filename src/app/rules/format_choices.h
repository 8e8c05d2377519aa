#pragma once
// The choices of the Customize Views dialog: chart or table for each of the
// eleven result views it offers, in the dialog's order. The main window's
// choices for time in speed/rpm bands and for the performance curves are not
// among them and never change here.
#include "uikit/view_formats.h"

#include <array>
#include <cstdint>

class CFormatChoices {
public:
    static constexpr std::size_t COUNT = 11;

    // The main window's view of each choice, in the dialog's order.
    static const std::array<ViewFormat, COUNT>& Views();

    // Copies the eleven choices out of the main window's.
    void LoadChoices(const CViewFormats& formats);
    // Copies the eleven choices into the main window's, leaving its other two.
    void StoreChoices(CViewFormats& formats) const;

    std::int32_t Get(std::size_t slot) const { return m_Choices.at(slot); }
    void Set(std::size_t slot, std::int32_t choice) { m_Choices.at(slot) = choice; }
    // "All Charts": every choice becomes the same.
    void SetAll(std::int32_t choice) { m_Choices.fill(choice); }

private:
    std::array<std::int32_t, COUNT> m_Choices{};
};
