#pragma once
// A results document holding a real run of a configuration over one of the
// shipped routes, made as the program makes one but without its windows: the
// run goes quietly (no progress window), at 80,000 lb out and back, and ends
// through the document's own completion, which sets its run state.
#include "dataset/data_file_manager.h"
#include "documents/config_doc.h"
#include "documents/results_doc.h"
#include "simulation/loaded_route.h"
#include "simulation/sim_data.h"
#include "simulation/sim_run_driver.h"

// False when the route does not load or the run does not finish.
inline bool RunQuietlyInto(const CDataFileManager& data, int route, CConfigDoc& config, CResultsDoc& results,
                           unsigned percentIdle = 0)
{
    CLoadedRoute loaded;
    if (loaded.Load(route, false, GetRouteTables(data)) != CLoadedRoute::LOADED)
        return false;
    RUN_OPTIONS trip;
    trip.m_OutboundWeight = 80000.0;
    trip.m_ReturnWeight = 80000.0;
    trip.m_Quiet = true;
    const int end = RunRouteSimulation(nullptr, results.GetSimDataRef(), loaded, &config.GetConfig(), trip);
    if (end != RUN_FINISHED)
        return false;
    results.GetSimDataRef().AddIdleTime(percentIdle);
    results.OnRunComplete(end);
    return true;
}
