#pragma once
// What the engine's K-factor curve needs of the configuration it is part of:
// the power that reaches the transmission input at an engine speed, and the
// input ratio in front of the torque converter's pump. The configuration
// implements it (its net power and its transmission's input ratio).
class CTransmissionInput {
public:
    virtual ~CTransmissionInput() = default;

    // hp at the transmission input at engine r/min rpm: engine power less fan
    // and accessories, times the input efficiency, less the input loss of the
    // lockup (lockup true) or converter curve; cruise selects the cruise rating.
    virtual double GetNetPower(double rpm, bool lockup, bool cruise) const = 0;
    // Engine r/min per pump r/min; 1.0 without an input stage.
    virtual double GetInputRatio() const = 0;
};
