#pragma once
// The driveline relation of the ratio calculator: engine r/min = vehicle
// speed x tire revolutions per distance x axle ratio x transmission ratio /
// 60, solved for whichever of the five the user picks from the other four.
// Speed and revolutions are in the user's distance unit (mile or km).
#include <string>
#include <string_view>

class CConfig;
class CUnitSettings;

enum RatioQuantity : int {
    RATIO_ENGINE_SPEED = 0,
    RATIO_TIRE_SIZE = 1,
    RATIO_TRANS_RATIO = 2,
    RATIO_AXLE_RATIO = 3,
    RATIO_VEHICLE_SPEED = 4,
};
inline constexpr int RATIO_QUANTITY_COUNT = 5;

class CRatioSolver {
public:
    // 1800 r/min, 500 revolutions per mile (311 per km), ratio 1.0, axle 3.0,
    // 60 mile/h (96.56064 km/h), solving for the axle ratio; nothing solved
    // yet.
    explicit CRatioSolver(const CUnitSettings& units);

    // The configuration's own values where it has them: the top forward
    // step's transmission gear (times the last auxiliary ratio of a box) when
    // it is complete, the engine's governed r/min and speed limit, the ratio
    // of axle speed 0, the tires' revolutions. Nothing is solved yet.
    void StartFrom(const CConfig& config, const CUnitSettings& units);

    // Solves for quantity from now on, and at once.
    void SelectSolveFor(int quantity);
    int GetSolveFor() const { return m_nSolveFor; }

    // A box's text as typed (only its first characters are read): an empty
    // or non-numeric text counts as 0. The solved quantity's box is ignored.
    void SetText(int quantity, std::string_view text);

    // Solves the chosen quantity from the other four; "***" when one of them
    // is not above 0 or the answer cannot be held (the quantity then keeps
    // its value).
    void Calculate();

    // The value of a quantity as its box shows it (at most three decimals).
    std::string GetText(int quantity) const;
    // The solved quantity as the result shows it, or "***".
    const std::string& GetResultText() const { return m_ResultText; }

    int m_nSolveFor = RATIO_AXLE_RATIO;
    double m_AxleRatio = 3.0;
    double m_TransRatio = 1.0;
    double m_VehicleSpeed = 60.0;
    int m_EngineSpeed = 1800;
    int m_TireRevs = 500;

private:
    std::string resultText(int quantity) const;

    std::string m_ResultText;
};
