#pragma once
// The engine rating a new configuration starts with.
#include "datafiles/engine_data.h"

class CEngineDataFile;

// Of the newest model year of the engine data: the North American rating of
// DEFAULT_ENGINE_MODEL when that model has one in that year, else the first
// North American rating of the year. An empty record when the year has none
// (or there is no engine data): the configuration then has no engine rating.
CEngineData DefaultEngineRecord(const CEngineDataFile& engines);
