#pragma once
// The drive-axle component of a configuration: manufacturer, one or two axle
// speeds with a ratio and an efficiency each, the ALM option, the number of
// axles of the vehicle and the drive-axle arrangement. The efficiencies come
// from the constant tables, raised for the maker's own axles. The physics take
// ratio and efficiency of each gear step's axle speed; the gear-step list
// multiplies axle speeds into the gear steps. Stored as the "Axles" stream.
#include "foundation/hresult.h"

#include <array>
#include <cstdint>
#include <string>

class CStorageHelper;

constexpr std::uint8_t AXLE_ALM_BIT = 0x80;

// True for the maker's own axles: HOUSE_AXLE_MANUFACTURER exactly, or any text
// that begins with HOUSE_AXLE_MANUFACTURER_ALT (case-sensitive).
bool IsHouseAxleMaker(std::string manufacturer);

class CAxles {
public:
    // DEFAULT_AXLE_MANUFACTURER, 5 axles, tandem drive, one speed of 3.42 (the
    // second speed's ratio 3.0), no ALM, efficiencies from the table.
    CAxles();

    // Ratio and efficiency of axle speed 0 or 1 (low byte of the index); any
    // other index is read as speed 0, the speed of a step without one.
    double GetRatio(int speed) const { return m_Ratio[speedSlot(speed)]; }
    double GetEfficiency(int speed) const { return m_Efficiency[speedSlot(speed)]; }
    std::uint8_t GetSpeedCount() const { return m_Flags & ~AXLE_ALM_BIT; }

    // Sets or clears the ALM bit; the efficiencies follow at the next
    // SetDriveType or SetSpeedCount.
    void SetAlm(int flag);
    void SetDriveType(int driveType);
    // Takes the speed count from flags; the ALM bit keeps its value.
    void SetSpeedCount(std::uint8_t flags);
    // Both efficiencies from the table of the drive type and speed count (-1.0
    // for the second speed of a one-speed axle); the maker's own axles get
    // 0.005 more, and with ALM 0.01 more again.
    void UpdateEfficiencies();

    // Whether the speed conversions can run: the ratio and efficiency of every
    // axle speed in use (the first, and the second of a two-speed axle) such
    // as a road vehicle's axle can have (road_vehicle_limits.h).
    bool IsRunnable() const;

    // "Tandem (3.42)", "Single (4.11/2.64 w/ALM)"; a drive type outside 1..4
    // has no name.
    std::string GetDescription() const;

    // The "Axles" stream: manufacturer, both efficiencies, both ratios, flags,
    // axle count, drive type. After reading (whatever its result) the maker's
    // own axles take their efficiencies from the table again. Writing: E_FAIL
    // when the stream cannot be created, else the first failing write. Reading:
    // S_OK and no change without the stream (STG_E_READFAULT for one that
    // cannot be opened); else the first failing read. The version is not used.
    [[nodiscard]] HRESULT WriteStream(CStorageHelper& storage) const;
    [[nodiscard]] HRESULT ReadStream(CStorageHelper& storage, std::uint16_t version);

    // The maker decides the efficiencies with the rest: they follow at the
    // next SetDriveType or SetSpeedCount, as for the ALM bit.
    const std::string& GetManufacturer() const { return m_Manufacturer; }
    void SetManufacturer(const std::string& manufacturer) { m_Manufacturer = manufacturer; }
    // The ratio of axle speed 0 or 1 (the low byte of the index, as GetRatio).
    void SetRatio(int speed, double ratio) { m_Ratio[speedSlot(speed)] = ratio; }
    bool HasAlm() const { return (m_Flags & AXLE_ALM_BIT) != 0; }
    // The vehicle's axles, of which the tire count follows.
    std::uint8_t GetAxleCount() const { return m_AxleCount; }
    void SetAxleCount(std::uint8_t count) { m_AxleCount = count; }
    // 1 single, 2 tandem, 3 tridem, 4 quad.
    std::uint8_t GetDriveType() const { return m_DriveType; }

private:
    std::string m_Manufacturer;
    std::array<double, 2> m_Efficiency{};
    std::array<double, 2> m_Ratio{};
    std::uint8_t m_Flags = 1; // bit 7 ALM, bits 0..6 the number of axle speeds
    std::uint8_t m_AxleCount = 5;
    std::uint8_t m_DriveType = 2; // 1 single, 2 tandem, 3 tridem, 4 quad

    static std::size_t speedSlot(int speed) { return (speed & 0xFF) == 1 ? 1 : 0; }
};
