#pragma once
// Texts of the route network: the names of trips that legs and routes give
// themselves, and the problems found with legs' segment files.
#include <cstddef>
#include <string>

// "Alpha, AB to Beta, CD" and the description after it, " (Coastal run)".
std::string TripFromToText(const std::string& from, const std::string& to, const std::string& suffix);
std::string TripDescriptionText(const std::string& description);

// "Leg 7", where a problem of a leg's record is.
std::string LegContextText(int legId);
// Why a leg file name is refused: the name, then one of the reasons below.
std::string LegFileNameRefusedText(const std::string& legFileName, const std::string& reason);
std::string LegFileNameEmptyText();
std::string LegFileNameTooLongText(std::size_t bytes, int maxBytes);
std::string LegFileNameSeparatorText(char separator);
std::string LegFileNameParentText();
std::string LegFileNameWildcardText(char wildcard);
std::string LegFileNameControlText(unsigned char control);

// Values of a leg's rows that no road has. "leg "<name>" row <n>", where;
// then what: a field that is not a finite number, a value outside its
// bounds, a distance below the row before's, a grade too steep, a speed limit
// that is neither a stop nor one a road has.
std::string LegRowContextText(const std::string& legFileName, int row);
std::string NotFiniteText(const char* column, double value);
std::string OutOfRangeText(const char* column, double value, const char* unit, double low, double high);
std::string DistanceGoesBackText(double distance, double previous);
std::string GradeTooSteepText(double grade, double steepest);
std::string SpeedLimitOutOfRangeText(double limit, double lowest, double highest);
// An empty line between a leg's rows: "leg "<name>" line <n>", where, counted
// as the file counts its lines; "the line is empty", what.
std::string LegLineContextText(const std::string& legFileName, int line);
std::string LegLineEmptyText();

// Legs of routes that are not among the user's routes, found at a start in
// pathFile (routeIds: their RouteIds): taken out of it, the file as it was
// kept as kept; or left there, and why. The routes' file is not named: there
// may be none yet.
std::string LegsOfNoRouteSetAsideText(const std::string& pathFile, const std::string& routeIds,
                                      const std::string& kept);
std::string LegsOfNoRouteKeptText(const std::string& pathFile, const std::string& routeIds,
                                  const std::string& why);
