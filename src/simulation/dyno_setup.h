#pragma once
// What the dynamometer's set-up dialog holds and checks: the engines chosen
// for a run (at most four, each rating once), in the order chosen, and the
// refusals of "Run", which fill the dynamometer only when every check passes.
// Every refusal is told through the message sink; the dialog then stays open.
//
// Beside it, the ratings that "Select Engine" offers: every rating of the
// engine data and every cruise-power pair, with the three texts the set-up
// shows of the one chosen.
#include <string>
#include <vector>

class CDynamometer;
class CUnitSettings;
struct CEngineTables;

// One engine rating that can be chosen.
struct DYNO_ENGINE_CHOICE {
    int ratingId = -1;      // an engine rating id or a cruise-rating pair id
    std::string year;       // model year, "%d"
    std::string engineType; // the engine model
    std::string rating;     // powers and torques in display units, tab-separated columns
};

// The ratings of the engine data (those only offered as the cruise half of a
// pair left out) and then the cruise-power pairs whose two engines both exist;
// newest year first, then by engine type, then the most powerful first.
std::vector<DYNO_ENGINE_CHOICE> DynoEngineChoices(const CEngineTables& tables, const CUnitSettings& units);

class CDynoSetup {
public:
    static constexpr int MAX_ENGINES = 4;

    struct ROW {
        int ratingId;
        std::string text; // engine type, year and rating joined by ", "
    };

    // Before "Select Engine" opens: false, after telling the user, when the
    // list is full.
    bool CanAddEngine() const;
    // The engine chosen in "Select Engine" appended; false, after telling the
    // user, when its rating id (taken as 16 bits) is listed already.
    [[nodiscard]] bool AddEngine(const DYNO_ENGINE_CHOICE& choice);
    // Removes row index; an index outside the list changes nothing.
    void Remove(int index);
    const std::vector<ROW>& Rows() const { return m_Rows; }

    // "Run": the engines, the profile file (an existing regular file, named
    // exactly) and the log choice into dyno, which must be empty. false, after
    // telling the user, leaves dyno untouched.
    [[nodiscard]] bool Run(const std::string& fileName, bool generateLog, CDynamometer& dyno) const;

    // The row of an engine: tabs of the rating become blanks and its trailing
    // white space goes.
    static std::string RowText(const DYNO_ENGINE_CHOICE& choice);

private:
    std::vector<ROW> m_Rows;
};
