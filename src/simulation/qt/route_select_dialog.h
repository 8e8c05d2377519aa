#pragma once
// "Select Route": the choice of the route a simulation runs on, from the
// program's route tables.
#include "simulation/route_choice.h"

#include <optional>

class QWidget;

// Shows "Select Route" over parent with the route currentRouteId (-1 for
// none) preselected in the direction reversed. On OK the route chosen then,
// whose id is -1 when the lists held none; nothing on Cancel. The user may
// build or delete routes from the dialog; such changes are saved when they
// are made, whatever the answer.
std::optional<ROUTE_CHOICE> ChooseRoute(QWidget* parent, int currentRouteId, bool reversed);
