#pragma once
// The vehicle physics that needs no component: forces and powers of road
// load, acceleration and grade, the fan's power law, the power flow through
// the driveline as plain arithmetic, and speed against r/min through a total
// reduction. The configuration builds its own physics from these with its
// components' figures; the simulation and the results call them directly.
//
// Units (internal): speed mile/h; acceleration mile/h per second; force and
// weight lb; power hp; grade percent; engine and shaft speeds r/min; ratio a
// total reduction (input speed / wheel speed); revs tire revolutions per mile;
// drag coefficient without unit; frontal area sq ft; rolling coefficients as
// the tires give them (base lb per 1000 lb, speed lb per 1000 lb per mile/h).
//
// A divisor within the double epsilon of zero goes through the calculation-
// error guard (calculation_guard.h) with the code given; the result is then
// computed with the substitute.

// 21.93685159090909 x force / weight: the acceleration of gravity in mile/h
// per second scaled by force over weight. Guard 15 on the weight (50000).
double CalcAcceleration(double force, double weight);
double CalcAccelerationForce(double acceleration, double weight);
// power x 375 / speed. Guard 14 on the speed (50).
double CalcForceFromPower(double power, double speed);
double CalcPowerFromForce(double force, double speed);
double CalcAccelerationPower(double acceleration, double speed, double weight);
// 0 when the acceleration's magnitude is below 1e-11.
double CalcAccelerationFromPower(double power, double speed, double weight);

// Road load: grade (weight x grade / 100), rolling and aerodynamic.
double CalcGradeForce(double weight, double grade);
double CalcGradePower(double speed, double weight, double grade);
double CalcRollingForce(double speed, double weight, double surface, double baseCoeff, double speedCoeff);
double CalcRollingPower(double speed, double weight, double surface, double baseCoeff, double speedCoeff);
double CalcAeroPower(double speed, double dragCoefficient, double frontalArea);
double CalcRoadLoadPower(double speed, double weight, double grade, double surface, double baseCoeff,
                         double speedCoeff, double dragCoefficient, double frontalArea);

// (rpm / referenceRpm)^3 x referencePower. Guard 1 on the reference (1800).
double CalcFanPower(double rpm, double referenceRpm, double referencePower);

// Power at the wheels from the engine power E, fan F, accessories A, gear
// efficiency g, driveline loss L, output loss O and converter efficiency c:
// ((E - F - A - L) x c - O) x g.
double CalcWheelPower(double engine, double fan, double accessories, double gearEfficiency,
                      double drivelineLoss, double outputLoss, double converterEfficiency);
// The engine power that delivers a + b at the wheels: ((((a + b) / g + O) / c
// + A + F + I) / e, with the input loss I and input efficiency e. Guard 6 on
// g and on e (1).
double CalcRequiredEnginePower(double a, double b, double accessories, double fan, double gearEfficiency,
                               double inputLoss, double outputLoss, double converterEfficiency,
                               double inputEfficiency);

// speed / 60 x ratio x revs.
double SpeedToRpm(double speed, double ratio, double revs);
// rpm x 60 / ratio / revs. A ratio or revs within the double epsilon of 0
// show calculation error 12 and become 1 and 500.
double RpmToSpeed(double rpm, double ratio, double revs);
