#pragma once
// A route chosen for a simulation: which route, and in which direction it is
// driven.

struct ROUTE_CHOICE {
    int m_RouteId = -1;      // -1: no route was chosen
    bool m_Reversed = false; // driven from the route's destination back to its origin
};
