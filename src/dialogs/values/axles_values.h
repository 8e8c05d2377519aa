#pragma once
// What the axles dialog holds and decides, without any window: the number of
// axles, the drive type, the maker with the ratios of the axle table, one or
// two axle speeds with their ratios, and ALM. CAxlesDialog binds its controls
// to one of these.
#include "datafiles/axle_data.h"

#include <string>
#include <vector>

class CAxles;

constexpr int AXLE_COUNT_HIGH = 50;
constexpr double AXLE_RATIO_LOW = 1.0;
constexpr double AXLE_RATIO_HIGH = 12.0;

class CAxlesValues {
public:
    // records: the axle table in table order.
    explicit CAxlesValues(std::vector<CAxleData> records = {}) : m_Records(std::move(records)) {}

    void Set(const CAxles& axles);
    // A maker without ALM stores ALM off.
    void Get(CAxles& axles) const;

    // The drive type (1 single .. 4 quad) with its least axle count, and its
    // makers in table order with the held maker's index, which is taken when
    // the table has that maker's axles of the type, else the first maker
    // (-1 with none: the held maker then stays).
    // keepUnlisted (the opening): a held maker that the type's makers leave
    // out stays, with none of them chosen, until the user picks one.
    void SetDriveType(int type, bool keepUnlisted = false);
    // "Current: Dana (not in this list)" while the held maker is kept so;
    // else empty.
    std::string UnlistedNote() const;
    // The maker chosen (-1 none): held, ALM cleared unless it has ALM.
    void SelectMaker(int index);
    bool AlmAllowed() const;
    // The held maker's ratios of the drive type as the list shows them, and
    // the one of the single ratio (else 0, -1 for none), which becomes the
    // single ratio.
    std::vector<std::string> Ratios() const { return m_Ratios; }
    int RatioIndex() const { return m_RatioIndex; }
    // The ratio list entry chosen: its number becomes the single ratio.
    void SelectRatio(int index);
    const std::vector<std::string>& Makers() const { return m_Makers; }
    int MakerIndex() const { return m_MakerIndex; }
    static int MinAxles(int driveType);
    // "3.42".
    static std::string RatioText(double ratio);

    double ratio1 = 0.0;
    double ratio2 = 0.0;
    double singleRatio = 0.0;
    int speedMode = -1; // 0 single speed, 1 two speed
    int axleCount = 0;
    int driveType = 0; // 1..4; 0 until set
    int alm = 0;
    int minAxles = 2;
    std::string maker;
    bool unlisted = false;

private:
    void fillRatios();

    std::vector<CAxleData> m_Records;
    std::vector<std::string> m_Makers;
    int m_MakerIndex = -1;
    std::vector<std::string> m_Ratios;
    int m_RatioIndex = -1;
};
