/*
 * Holds the single shared graph rectangle, all zeros until set.
 */
#include "reports/pages/print_rect.h"

CPrintRect g_PrintedGraphRect;
