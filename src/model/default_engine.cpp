#include "model/default_engine.h"

#include "datafiles/engine_data_file.h"
#include "foundation/constants.h"

#include <stdexcept>

namespace {

// The rating kind of North American ratings in the engine data's queries.
constexpr int NORTH_AMERICA = 0;

} // namespace

CEngineData DefaultEngineRecord(const CEngineDataFile& engines)
{
    const int year = engines.GetMaxModelYear();
    CEngineData record;
    try {
        if (engines.GetLatestModelYear(NORTH_AMERICA, DEFAULT_ENGINE_MODEL) == year)
            engines.GetEngineForYearAndModel(record, NORTH_AMERICA, year, DEFAULT_ENGINE_MODEL);
        else
            engines.GetEngineForYear(record, NORTH_AMERICA, year);
    } catch (const std::exception&) {
        // No rating of that year: the new configuration starts without one.
        record = CEngineData();
    }
    return record;
}
