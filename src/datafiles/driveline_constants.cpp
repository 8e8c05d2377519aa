/*
 * Defines the driveline names; including the header gives these constants external linkage.
 */
#include "datafiles/driveline_constants.h"

const std::string DRIVELINE_CSV_HEADER = "Manufacturer, Model, MDT";
const std::string DRIVELINE_STREAM_NAME = "Driveline";
