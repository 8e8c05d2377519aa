#include "simulation/data_log.h"

CDataLog g_DataLog;
