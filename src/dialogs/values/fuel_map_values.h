#pragma once
// What the Fuel Map dialog offers and gives back, without any window: the
// X and Y quantities (their positions are the fuel map table's columns) and
// the engine-speed lines of the engine's advanced fuel map, in the map's
// order.
#include <string>
#include <vector>

class CEngine;

// "Power (BHP)", "Power (KW)", "Torque (lb.ft)", "Torque (Nm)".
std::vector<std::string> FuelMapXAxisItems();
// "Fuel (lb/hr)" ... "BSFC (kg/kW.hr)".
std::vector<std::string> FuelMapYAxisItems();
// The r/min of every line of the map the advanced choice plots (the base
// map for an engine that uses DEF); none without an advanced map.
std::vector<std::string> FuelMapRpmItems(const CEngine& engine);
