/*
 * Builds a line from loose numbers, kept as given without a range check: p1 and f1 share index 0,
 * and so on up to p10 and f10 at index 9.
 */
#include "fueldata/fuel_data_data.h"

CFuelDataData::CFuelDataData(int fuelDataId, int rpm, double p1, double p2, double p3, double p4, double p5,
                             double p6, double p7, double p8, double p9, double p10, double f1, double f2,
                             double f3, double f4, double f5, double f6, double f7, double f8, double f9,
                             double f10) noexcept
    : FuelDataId(fuelDataId),
      RPM(rpm), Power{p1, p2, p3, p4, p5, p6, p7, p8, p9, p10}, Fuel{f1, f2, f3, f4, f5, f6, f7, f8, f9, f10}
{
}
