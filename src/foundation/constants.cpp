/*
 * Builds the shared strings and tolerances during static initialisation, where the language fixes
 * no order against other source files, so code run from another file's static initialiser cannot
 * count on finding them built.
 */
#include "foundation/constants.h"

#include "foundation/double_array.h"

#include <cmath>

const std::string DEFAULT_AXLE_MANUFACTURER = "Meritor";
const std::string DEFAULT_ENGINE_MODEL = "VK14";
const std::string DEFAULT_TIRE_SIZE = "275/80 R22.5";
const std::string DEFAULT_TRANSMISSION_MANUFACTURER = "Varnholt";
const std::string DEFAULT_TRANSMISSION_MODEL = "VX9-DB-1250";
const std::string HOUSE_AXLE_MANUFACTURER = "Vnt_New";
const std::string HOUSE_AXLE_MANUFACTURER_ALT = "NewVarnholt";
const std::string KEY_NONE = "NONE";

const double EPSILON_E7 = std::pow(10.0, -7);
const double EPSILON_E8 = std::pow(10.0, -8);
const double EPSILON_E9 = std::pow(10.0, -9);
const double EPSILON_E10 = std::pow(10.0, -10);
const double EPSILON_E11 = std::pow(10.0, -11);
const double EPSILON_E12 = std::pow(10.0, -12);
const double EPSILON_E13 = std::pow(10.0, -13);
const double EPSILON_E14 = std::pow(10.0, -14);
const double EPSILON_E15 = std::pow(10.0, -15);
const double EPSILON_E16 = std::pow(10.0, -16);

const std::string RUN_TIME_ERROR_TEXT = "RUN TIME ERROR!";

// The comma expression runs the registration for its effect and then yields true, so the class is
// registered as part of initialising this constant.
const bool g_DoubleArrayRegistered = (RegisterDoubleArrayClass(), true);

bool IsHouseAxleManufacturer(const std::string& manufacturer)
{
    return manufacturer == HOUSE_AXLE_MANUFACTURER || manufacturer.starts_with(HOUSE_AXLE_MANUFACTURER_ALT);
}

bool IsNoneKey(const std::string& name)
{
    if (name.empty())
        return true;
    if (name.size() != KEY_NONE.size())
        return false;
    // Only a to z are folded, by hand, so the result does not depend on the locale: "None" and
    // "nOnE" both match.
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        if (upper != KEY_NONE[i])
            return false;
    }
    return true;
}
