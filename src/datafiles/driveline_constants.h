#pragma once
// How a driveline is named in its CSV export and in configuration documents.
#include <string>

// Header line of the driveline's CSV text.
extern const std::string DRIVELINE_CSV_HEADER;
// Element name of the driveline in a configuration document.
extern const std::string DRIVELINE_STREAM_NAME;
