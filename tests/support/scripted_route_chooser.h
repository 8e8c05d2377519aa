#pragma once
// The route choice answered from a script, one answer a call (none left:
// Cancel), keeping what each call was shown as the current route. Install
// puts it in the live host's seam; the seam goes with the host.
#include "documents/app_seams.h"
#include "test_seams.h"

#include <optional>
#include <vector>

struct ScriptedRouteChooser {
    std::vector<std::optional<ROUTE_CHOICE>> answers;
    std::vector<ROUTE_CHOICE> shown;

    void Install()
    {
        SetSeam(&CAppSeams::routeChooser, [this](QWidget*, int routeId, bool reversed) {
            shown.push_back({routeId, reversed});
            if (answers.empty())
                return std::optional<ROUTE_CHOICE>();
            const std::optional<ROUTE_CHOICE> answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        });
    }
};
