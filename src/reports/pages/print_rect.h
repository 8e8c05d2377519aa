#pragma once
// The rectangle of a printed graph, in printer units; set when printing starts.

struct CPrintRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

extern CPrintRect g_PrintedGraphRect;
