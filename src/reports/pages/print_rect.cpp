#include "reports/print_rect.h"

CPrintRect g_PrintedGraphRect;
