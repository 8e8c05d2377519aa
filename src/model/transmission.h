#pragma once
// The transmission component of a vehicle configuration: the model data of one
// record of the Transmission table (maker, model, number, torque limit, gear
// counts, automatic, electronic and eCoast flags), the ratio, efficiency and
// shift time of every gear, the auxiliary box (up to four ratios and the mask
// of removed combinations), the shift-schedule kind with its progressive
// limits, and for automatics the torque converter with its match to the
// engine and the input and output loss curves.
//
// From these it builds the two lists of combined gear steps (forward and
// reverse, lowest gear first) with their shift points, which every calculation
// addresses a gear by: a direction and a 0-based position in that
// direction's list.
//
// Internal units: r/min, lb-ft, mile/h, hp, seconds. A value type: a copy
// shares nothing with its source. Stored as the configuration's "Transmission"
// stream.
#include "foundation/hresult.h"
#include "model/direction.h"
#include "model/gear_entry.h"
#include "model/power_curve.h"
#include "model/removed_gears_chooser.h"
#include "model/torque_converter.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class CAxles;
class CStorageHelper;
class CTransmissionContext;
class CTransmissionData;
struct CTransmissionTables;

constexpr int MAX_FORWARD_GEARS = 18;
constexpr int MAX_REVERSE_GEARS = 4;
constexpr int MAX_AUX_RATIOS = 4;
constexpr int OUTPUT_LOSS_CURVES = MAX_FORWARD_GEARS + MAX_REVERSE_GEARS;

// Shift-schedule kinds (m_ShiftSchedule).
constexpr std::uint8_t SHIFT_STANDARD = 0;    // every upshift at the governed r/min
constexpr std::uint8_t SHIFT_PROGRESSIVE = 1; // a limit per gear group
constexpr std::uint8_t SHIFT_USER = 2;        // edited in the shift-schedule editor
constexpr std::uint8_t SHIFT_VX9 = 3;         // the fixed schedule of the automated family

// Why the steps are built again. A user-entered schedule outlives a rebuild
// that only refreshes (a copy of the configuration, a document read, another
// accessory load); a change of engine, transmission, axles or tires ends it.
enum class ScheduleRebuild { Refresh, ComponentsChanged };

// The model text names the maker's automated family: "VX9" anywhere in it,
// letter case included.
bool IsVX9Model(const std::string& model);

class CTransmission {
public:
    // 12 forward and 2 reverse gears of ratio 0, progressive schedule at
    // 1650 r/min for every group, no auxiliary box (four ratios of 1.0), no
    // automatic data, no step lists, input ratio and efficiency 1.0, the
    // auxiliary-box efficiency of the constant tables.
    CTransmission();

    // --- Kind ------------------------------------------------------------------
    // An automatic: its gears sit behind a torque converter and shift by load.
    bool IsAutomatic() const { return m_Automatic != 0; }
    void SetAutomatic(bool automatic) { m_Automatic = automatic ? 1 : 0; }
    // The maker's automated family (IsVX9Model): a box without a converter
    // that shifts for the driver on its own fixed pattern.
    bool IsAutomatedFamily() const { return m_IsVX9 != 0; }
    // The forward step a launch from rest takes: the automated family starts
    // in its second step, every other box in its first.
    std::uint8_t GetLaunchStep() const { return IsAutomatedFamily() ? 1 : 0; }
    // Whether an upshift passes over the forward step it would land in: the
    // automated family has no use for its third, fifth and seventh steps on
    // the way up.
    bool SkipsOnUpshift(int step) const
    {
        return IsAutomatedFamily() && (step == 2 || step == 4 || step == 6);
    }

    // --- Model data and gear tables --------------------------------------------
    const std::string& GetManufacturer() const { return m_Manufacturer; }
    const std::string& GetModel() const { return m_Model; }
    void SetModel(const std::string& model);
    std::uint8_t GetAuxRatioCount() const { return m_NAuxRatios; }
    // Of a transmission gear of the direction; the index must be below the
    // gear table's size.
    double GetGearDataRatio(Direction direction, std::uint8_t gear) const;
    double GetGearDataEfficiency(Direction direction, std::uint8_t gear) const;
    double GetGearDataShiftTime(Direction direction, std::uint8_t gear) const;
    void SetGearDataRatio(Direction direction, std::uint8_t gear, double ratio);

    // The record of m_Manufacturer, m_NForwardGears and m_Model (names exactly
    // as spelt) into the model data and gear tables; for an automatic also its
    // converter losses, gear modes, output losses and converter. 0; the
    // look-up's failure with message 61217 (also for a record whose gear
    // counts the tables cannot hold), nothing changed; -4 when the automatic
    // data, -5 when the converter cannot be had: the automatic data are then
    // cleared, never left from the transmission before. The names, schedule,
    // auxiliary box, mask and converter number are the dialog's; the step
    // lists are built by the configuration afterwards.
    [[nodiscard]] int LoadFromDataFiles(const CTransmissionTables& tables);
    // The model data and gear tables into a record (transmission data editor).
    void ToTransmissionData(CTransmissionData& record) const;
    // Shift times of 1.5 s, and efficiencies from the ratios: 0.99 direct,
    // 0.98 overdrive, and below the direct gear 0.98 falling by 0.02 every
    // fourth gear; reverse gears 0.94. A top gear above 1.0 starts the fall
    // as the first gear below direct.
    void SetDefaultEfficiencies();
    // With an auxiliary box, asks the chooser which combinations to remove and
    // on OK stores its mask; without one nothing happens.
    void EditRemovedGears(CRemovedGearsChooser& chooser);

    // --- Texts -----------------------------------------------------------------
    // "Standard", "Progressive", "User-Entered", "VX9 Sched"; empty for another kind.
    std::string GetShiftScheduleName() const;
    // "1650 r/min" for the group of gears 1-5, 6-9, 10 and up of a progressive
    // schedule; empty for another kind.
    std::string FormatProgressiveLowRpm() const;
    std::string FormatProgressiveMidRpm() const;
    std::string FormatProgressiveHighRpm() const;
    // "On" or "Off", or "N/A" for a transmission without eCoast.
    std::string GetECoastText() const;
    // The auxiliary ratios in use, "1.00/0.78"; empty without an auxiliary box.
    std::string FormatAuxRatios() const;

    // --- Gear steps and shift schedule -----------------------------------------
    // Both step lists and all shift points from the gears, the auxiliary box
    // or the axle speeds and the schedule kind. A user-entered schedule is
    // kept on a refresh (its steps stay, their speeds are computed again); a
    // component change, or user steps that no longer fit the gears, the
    // auxiliary box or the axle speeds, set the kind to standard with message
    // 61294 first.
    void BuildShiftSchedule(const CTransmissionContext& context, ScheduleRebuild reason);
    // Derived shift points of both lists: speeds at the upshift r/min; the
    // downshift r/min where the step below shifts up (forward steps keep those
    // of the fixed and the user-entered schedules); speeds at them.
    void CalcUpshiftSpeeds(const CTransmissionContext& context);
    void CalcDownshiftRpms(const CTransmissionContext& context);
    void CalcDownshiftSpeeds(const CTransmissionContext& context);
    // The gear and converter mode of step k of one pass over an automatic's
    // gears: a gear with both modes gives its converter step, then its lockup
    // step. False when k lies beyond the pass.
    static bool MapAutomaticGear(int k, std::span<const TRANS_GEAR> gears, std::uint8_t& gear,
                                 std::uint8_t& flags);

    std::uint8_t GetStepCount(Direction direction) const;
    // Upshift and downshift r/min of every step of a list (shift-schedule
    // editor); returns the count.
    std::uint8_t GetShiftPoints(Direction direction, std::vector<double>& upshift,
                                std::vector<double>& downshift) const;
    // Writes them back into the first steps: as many as count, the list and
    // both spans all have.
    void SetShiftPoints(Direction direction, std::uint8_t count, std::span<const double> upshift,
                        std::span<const double> downshift);

    // Step getters: the index must be below the list's count, except for
    // GetGearRatio, which gives 0.0 beyond it.
    double GetGearRatio(Direction direction, std::uint8_t step) const;
    double GetGearEfficiency(Direction direction, std::uint8_t step) const
    {
        return stepAt(direction, step).Efficiency;
    }
    double GetShiftTime(Direction direction, std::uint8_t step) const
    {
        return stepAt(direction, step).ShiftTime;
    }
    std::uint8_t GetGearFlags(Direction direction, std::uint8_t step) const
    {
        return stepAt(direction, step).Flags;
    }
    std::uint8_t GetTransGearIndex(Direction direction, std::uint8_t step) const
    {
        return stepAt(direction, step).GearIndex;
    }
    std::uint8_t GetAuxIndex(Direction direction, std::uint8_t step) const
    {
        return stepAt(direction, step).AuxIndex;
    }
    // 0 for a step without an axle speed.
    std::uint8_t GetAxleIndex(Direction direction, std::uint8_t step) const;
    // Ratio and efficiency of the step's transmission gear, without the auxiliary box.
    double GetTransRatio(Direction direction, std::uint8_t step) const;
    double GetTransEfficiency(Direction direction, std::uint8_t step) const;
    double GetUpshiftRpm(Direction direction, std::uint8_t step) const
    {
        return stepAt(direction, step).UpshiftRpm;
    }
    double GetDownshiftRpm(Direction direction, std::uint8_t step) const
    {
        return stepAt(direction, step).DownshiftRpm;
    }
    double GetUpshiftSpeed(Direction direction, std::uint8_t step) const
    {
        return stepAt(direction, step).UpshiftSpeed;
    }
    double GetDownshiftSpeed(Direction direction, std::uint8_t step) const
    {
        return stepAt(direction, step).DownshiftSpeed;
    }
    // The step itself; its shift points change through SetShiftPoints.
    const GEAR_ENTRY& GetGearEntry(Direction direction, std::int16_t step) const;

    // Labels such as "3", "3,2" (gear 3, auxiliary ratio 2), "3,L" / "3,H"
    // (two-speed axle), "1C" / "1L" (automatic converter / lockup); a reverse
    // step is prefixed "R".
    std::string GetGearLabel(Direction direction, std::uint8_t step, std::int16_t axleSpeeds) const;

    // --- Speed and r/min -------------------------------------------------------
    // Transmission input shaft r/min and vehicle speed in a step, through the
    // step's total reduction (SpeedToRpm and RpmToSpeed of physics.h); revs =
    // tire revolutions per mile.
    double GetShaftRpmAtSpeed(const CAxles& axles, double speed, Direction direction, std::uint8_t step,
                              double revs) const;
    double GetSpeedAtShaftRpm(const CAxles& axles, double rpm, Direction direction, std::uint8_t step,
                              double revs) const;
    // Engine r/min and vehicle speed in a step: through the converter in a
    // converter step, else through the input ratio.
    double GetEngineRpmAtSpeed(const CAxles& axles, double speed, Direction direction, std::uint8_t step,
                               double revs) const;
    double GetSpeedAtEngineRpm(const CAxles& axles, double rpm, Direction direction, std::uint8_t step,
                               double revs) const;

    // --- Torque converter and losses -------------------------------------------
    // Automatic data from the tables: converter losses, gear modes and output
    // losses. 0; non-zero when any is missing or the transmission has no
    // number (message 2724): the automatic data are then cleared.
    [[nodiscard]] int LoadAutomaticData(const CTransmissionTables& tables);
    // The ConverterLoss record: input ratio and efficiency, the two input-loss
    // curves. 0, or -1 when there is none.
    [[nodiscard]] int LoadConverterLoss(const CTransmissionTables& tables);
    // The AutomaticGear records of the transmission number, forward gears then
    // reverse gears in table order: the gear modes and output-loss curves. 0;
    // -1 for an unknown type or not exactly one record per gear.
    [[nodiscard]] int LoadAutomaticGears(const CTransmissionTables& tables);
    // The TorqueConverter record of m_ConverterNumber into the converter
    // (CTorqueConverter::Load). 0, or -1 when there is none (the table is
    // then as it was).
    [[nodiscard]] int LoadConverter(const CTransmissionTables& tables);
    // Empties the loss curves, the gears' converter modes, the converter table
    // and its match, and the input stage (ratio and efficiency 1.0).
    void ClearAutomaticData();

    // The converter's match to the engine through the input ratio
    // (CTorqueConverter::Match).
    [[nodiscard]] bool MatchConverter(const CTransmissionContext& context)
    {
        return m_Converter.Match(context, m_InRatio);
    }

    // The converter's look-ups (torque_converter.h).
    double GetTorqueRatioAtSpeedRatio(double speedRatio) const
    {
        return m_Converter.GetTorqueRatioAtSpeedRatio(speedRatio);
    }
    double GetPumpKAtTurbineK(double turbineK) const { return m_Converter.GetPumpKAtTurbineK(turbineK); }
    double GetSpeedRatioAtTurbineK(double turbineK) const
    {
        return m_Converter.GetSpeedRatioAtTurbineK(turbineK);
    }
    double GetTorqueRatioAtTurbineK(double turbineK) const
    {
        return m_Converter.GetTorqueRatioAtTurbineK(turbineK);
    }
    double GetEngineRpmAtTurbineRpm(double turbineRpm) const
    {
        return m_Converter.GetEngineRpmAtTurbineRpm(turbineRpm);
    }
    double GetTurbineRpmAtEngineRpm(double engineRpm) const
    {
        return m_Converter.GetTurbineRpmAtEngineRpm(engineRpm);
    }
    double GetSpeedRatioAtTurbineRpm(double turbineRpm) const
    {
        return m_Converter.GetSpeedRatioAtTurbineRpm(turbineRpm);
    }
    double GetTorqueRatioAtTurbineRpm(double turbineRpm) const
    {
        return m_Converter.GetTorqueRatioAtTurbineRpm(turbineRpm);
    }
    // 1.0 for a manual transmission or locked up; else speed ratio x torque
    // ratio at the turbine r/min.
    double GetConverterEfficiency(double turbineRpm, bool lockup) const;
    // Point 0..19 of the converter table and its match.
    void GetConverterPoint(int point, double& speedRatio, double& torqueRatio, double& pumpK,
                           double& turbineK, double& engineRpm, double& turbineRpm) const
    {
        m_Converter.GetPoint(point, speedRatio, torqueRatio, pumpK, turbineK, engineRpm, turbineRpm);
    }
    // The engine side of the converter for a wanted turbine r/min and torque
    // in a step: passed through outside converter steps and below 10 lb-ft;
    // the engine r/min (written only with computeRpm) ends at least minRpm.
    void TurbineToEngine(double turbineRpm, double turbineTorque, double& engineRpm, double& engineTorque,
                         double minRpm, Direction direction, std::uint8_t step, bool computeRpm) const;
    // The engine r/min of the shift from converter to lockup: where the power
    // through the converter meets the power locked up, at least at the
    // engine's peak-torque r/min taken as turbine r/min.
    double CalcLockupShiftRpm(const CTransmissionContext& context) const;

    // Input loss in hp at an engine r/min (lockup 1: the lockup curve), output
    // loss of a step's gear at a shaft r/min in hp or lb-ft; 0 for a manual
    // transmission and for an empty curve.
    double GetInputLoss(double engineRpm, bool lockup) const;
    double GetOutputLossPower(double rpm, Direction direction, std::uint8_t step) const;
    double GetOutputLossTorque(double rpm, Direction direction, std::uint8_t step) const;

    // Whether the gear steps and speed conversions can run: at least one
    // forward gear, and above 0 the ratio of every gear in use, of every
    // auxiliary ratio in use, of every step (a user-entered schedule keeps
    // its steps) and the input ratio. Every transmission loaded from the data
    // has them; a new one, or one whose look-up failed, has not. Every
    // figure lies within what a road vehicle has (road_vehicle_limits.h):
    // the gears and steps, their shift points, and an automatic's converter
    // table with its match (CTorqueConverter::IsRunnable) and its loss
    // curves, where stored values far out of range (a damaged exponent)
    // would overflow.
    bool IsRunnable() const;

    // --- Stream ----------------------------------------------------------------
    // The "Transmission" stream. Writing: E_FAIL when the stream cannot be
    // created, else the first failing write. Reading (version = major * 256 +
    // minor): S_OK and no change without the stream (STG_E_READFAULT for one
    // that cannot be opened); the first failing read, or STG_E_DOCFILECORRUPT
    // for a gear, ratio or loss-curve count beyond its table or a step whose
    // indexes name no gear, leaves the transmission as it was. A stream that
    // ends before the electronic or eCoast items (older documents) keeps those
    // members.
    [[nodiscard]] HRESULT WriteStream(CStorageHelper& storage) const;
    [[nodiscard]] HRESULT ReadStream(CStorageHelper& storage, std::uint16_t version);

    // --- Component data --------------------------------------------------------
    // Record values (transmission data file), the dialog's choices and the
    // stored settings, each as kept. The gear tables, step lists, loss curves,
    // converter and removed-gear mask are set whole, as a document can hold
    // them; what follows from them (the output losses as torques at once, the
    // steps at BuildShiftSchedule, the converter's match at MatchConverter)
    // is kept by the setters and builders named.
    void SetManufacturer(const std::string& manufacturer) { m_Manufacturer = manufacturer; }
    // 0..18 forward gears, 0..4 reverse gears: the gear tables' sizes bound both.
    std::uint8_t GetForwardGearCount() const { return m_NForwardGears; }
    void SetForwardGearCount(std::uint8_t count) { m_NForwardGears = count; }
    std::uint8_t GetReverseGearCount() const { return m_NReverseGears; }
    void SetReverseGearCount(std::uint8_t count) { m_NReverseGears = count; }
    // SHIFT_STANDARD, SHIFT_PROGRESSIVE, SHIFT_USER or SHIFT_VX9.
    std::uint8_t GetShiftSchedule() const { return m_ShiftSchedule; }
    void SetShiftSchedule(std::uint8_t kind) { m_ShiftSchedule = kind; }
    // Key of the automatic-gear and converter-loss rows.
    std::uint16_t GetTransmissionNumber() const { return m_TransmissionNumber; }
    void SetTransmissionNumber(std::uint16_t number) { m_TransmissionNumber = number; }
    const std::string& GetConverterModel() const { return m_ConverterModel; }
    void SetConverterModel(const std::string& model) { m_ConverterModel = model; }
    std::uint16_t GetConverterNumber() const { return m_ConverterNumber; }
    void SetConverterNumber(std::uint16_t number) { m_ConverterNumber = number; }
    // Input torque limit, lb-ft.
    std::uint16_t GetTorqueLimit() const { return m_TorqueLimit; }
    void SetTorqueLimit(std::uint16_t limit) { m_TorqueLimit = limit; }
    // Flags of the record (0 or 1) and the eCoast switch.
    std::uint8_t GetSales() const { return m_Sales; }
    void SetSales(std::uint8_t sales) { m_Sales = sales; }
    std::uint8_t GetElectronic() const { return m_Electronic; }
    void SetElectronic(std::uint8_t electronic) { m_Electronic = electronic; }
    double GetElectronicThreshold() const { return m_ElectronicThreshold; }
    void SetElectronicThreshold(double threshold) { m_ElectronicThreshold = threshold; }
    std::uint8_t GetECoast() const { return m_ECoast; }
    void SetECoast(std::uint8_t eCoast) { m_ECoast = eCoast; }
    std::uint8_t GetECoastOn() const { return m_ECoastOn; }
    void SetECoastOn(std::uint8_t on) { m_ECoastOn = on; }
    // The record's T800 torque (lb-ft), kept for the data editor.
    double GetT800Torque() const { return m_T800Torque; }
    void SetT800Torque(double torque) { m_T800Torque = torque; }
    // Input stage: engine r/min per input-shaft r/min, and its efficiency.
    double GetInputRatio() const { return m_InRatio; }
    void SetInputRatio(double ratio) { m_InRatio = ratio; }
    double GetInputEfficiency() const { return m_InEfficiency; }
    void SetInputEfficiency(double efficiency) { m_InEfficiency = efficiency; }
    // The record's loss codes; input codes 2 and 5 stored the losses as torques.
    std::uint8_t GetInputLossCode() const { return m_InputLossCode; }
    std::uint8_t GetOutputLossCode() const { return m_OutputLossCode; }
    // The auxiliary box: its ratios (the first GetAuxRatioCount in use) and
    // the efficiency of every step through one of them.
    void SetAuxRatioCount(std::uint8_t count) { m_NAuxRatios = count; }
    const std::array<double, MAX_AUX_RATIOS>& GetAuxRatios() const { return m_AuxRatio; }
    void SetAuxRatios(const std::array<double, MAX_AUX_RATIOS>& ratios) { m_AuxRatio = ratios; }
    double GetAuxEfficiency() const { return m_AuxEfficiency; }
    void SetAuxEfficiency(double efficiency) { m_AuxEfficiency = efficiency; }
    // The forward steps leave out the removed combinations from the next
    // BuildShiftSchedule on.
    const RemovedGearMask& GetRemovedGears() const { return m_RemovedGears; }
    void SetRemovedGears(const RemovedGearMask& removed) { m_RemovedGears = removed; }
    // Progressive limits for gears 1-5, 6-9, 10 and up; the speeds (mile/h)
    // are stored, not calculated with.
    const std::array<double, 3>& GetProgressiveSpeed() const { return m_ProgressiveSpeed; }
    void SetProgressiveSpeed(const std::array<double, 3>& speeds) { m_ProgressiveSpeed = speeds; }
    const std::array<std::uint16_t, 3>& GetProgressiveRpm() const { return m_ProgressiveRpm; }
    void SetProgressiveRpm(const std::array<std::uint16_t, 3>& rpms) { m_ProgressiveRpm = rpms; }

    const std::array<TRANS_GEAR, MAX_FORWARD_GEARS>& GetForwardGears() const { return m_ForwardGears; }
    const std::array<TRANS_GEAR, MAX_REVERSE_GEARS>& GetReverseGears() const { return m_ReverseGears; }
    // One gear of a table; the index must be below the table's size.
    void SetGearData(Direction direction, std::uint8_t gear, const TRANS_GEAR& data);
    // Lowest gear first; a list's size is its step count.
    const std::vector<GEAR_ENTRY>& GetForwardSteps() const { return m_ForwardSteps; }
    const std::vector<GEAR_ENTRY>& GetReverseSteps() const { return m_ReverseSteps; }
    // A list as a document holds it (BuildShiftSchedule makes them); every
    // step names a gear of the direction's table.
    void SetSteps(Direction direction, std::vector<GEAR_ENTRY> list);
    // Input loss curves (x input-shaft r/min, y hp) through the converter and
    // locked up; output loss curves, forward gears then reverse gears, in hp
    // and as lb-ft.
    const CPowerCurve& GetConvInLoss() const { return m_ConvInLoss; }
    void SetConvInLoss(const CPowerCurve& curve) { m_ConvInLoss = curve; }
    const CPowerCurve& GetLockInLoss() const { return m_LockInLoss; }
    void SetLockInLoss(const CPowerCurve& curve) { m_LockInLoss = curve; }
    const std::array<CPowerCurve, OUTPUT_LOSS_CURVES>& GetOutputLossPowerCurves() const
    {
        return m_OutputLossPower;
    }
    // One output loss curve in hp (index below OUTPUT_LOSS_CURVES); its
    // curve as lb-ft follows.
    void SetOutputLossPowerCurve(std::size_t index, const CPowerCurve& curve);
    const std::array<CPowerCurve, OUTPUT_LOSS_CURVES>& GetOutputLossTorqueCurves() const
    {
        return m_OutputLossTorque;
    }
    // Of an automatic, from the converter number; set whole, its table and
    // match as a document holds them.
    const CTorqueConverter& GetConverter() const { return m_Converter; }
    void SetConverter(const CTorqueConverter& converter) { m_Converter = converter; }

private:
    std::vector<GEAR_ENTRY> m_ForwardSteps; // lowest gear first; its size is the step count
    std::vector<GEAR_ENTRY> m_ReverseSteps;
    std::array<TRANS_GEAR, MAX_FORWARD_GEARS> m_ForwardGears{};
    std::array<TRANS_GEAR, MAX_REVERSE_GEARS> m_ReverseGears{};
    CPowerCurve m_ConvInLoss; // x input-shaft r/min, y hp, through the converter
    CPowerCurve m_LockInLoss; // the same locked up
    std::array<CPowerCurve, OUTPUT_LOSS_CURVES> m_OutputLossPower;  // forward gears, then reverse gears; hp
    std::array<CPowerCurve, OUTPUT_LOSS_CURVES> m_OutputLossTorque; // the same as lb-ft
    CTorqueConverter m_Converter;                                   // of an automatic, from m_ConverterNumber
    double m_InRatio = 1.0;                                         // engine r/min per input-shaft r/min
    double m_InEfficiency = 1.0;
    std::uint8_t m_InputLossCode = 0; // 2 and 5: the input losses were stored as torques
    std::uint8_t m_OutputLossCode = 0;
    double m_AuxEfficiency = 0.0;
    std::string m_Manufacturer;
    std::string m_Model;
    std::uint8_t m_IsVX9 = 0; // IsVX9Model(m_Model)
    std::uint8_t m_ECoast = 0;
    std::string m_ConverterModel;
    std::uint16_t m_TransmissionNumber = 0; // key of the automatic-gear and converter-loss rows
    std::uint16_t m_ConverterNumber = 0;
    std::uint16_t m_TorqueLimit = 0; // lb-ft at the input
    double m_ElectronicThreshold = 500.0;
    std::uint8_t m_NForwardGears = 12; // 0..18
    std::uint8_t m_ShiftSchedule = SHIFT_PROGRESSIVE;
    std::uint8_t m_Sales = 0;
    std::uint8_t m_Electronic = 0;
    std::uint8_t m_NReverseGears = 2;                                // 0..4
    std::array<double, 3> m_ProgressiveSpeed{18.0, 44.0, 45.0};      // mile/h; stored, not calculated with
    std::array<std::uint16_t, 3> m_ProgressiveRpm{1650, 1650, 1650}; // gears 1-5, 6-9, 10 and up
    std::array<double, MAX_AUX_RATIOS> m_AuxRatio{1.0, 1.0, 1.0, 1.0};
    std::uint8_t m_NAuxRatios = 0; // 0: no auxiliary box
    RemovedGearMask m_RemovedGears{};
    std::uint8_t m_ECoastOn = 0;
    double m_T800Torque = 0.0; // lb-ft, for the data editor

    std::uint8_t m_Automatic = 0; // with torque converter; 0 or 1

    const std::vector<GEAR_ENTRY>& steps(Direction direction) const
    {
        return direction == Direction::Forward ? m_ForwardSteps : m_ReverseSteps;
    }
    std::vector<GEAR_ENTRY>& steps(Direction direction)
    {
        return direction == Direction::Forward ? m_ForwardSteps : m_ReverseSteps;
    }
    const GEAR_ENTRY& stepAt(Direction direction, std::uint8_t step) const;
    const TRANS_GEAR& gearOf(Direction direction, const GEAR_ENTRY& step) const;
    // Every point of the input- and output-loss curves an r/min and a loss
    // that a road vehicle's transmission has.
    bool automaticLossesRunnable() const;
    const CPowerCurve* outputLossCurve(const std::array<CPowerCurve, OUTPUT_LOSS_CURVES>& curves,
                                       Direction direction, std::uint8_t step) const;
    std::span<const TRANS_GEAR> gearTable(Direction direction) const;
    int passCount(const CAxles& axles) const;
    std::vector<GEAR_ENTRY> passSteps(const CAxles& axles, Direction direction, int governedRpm) const;
    bool userStepsFit(const CAxles& axles) const;
    void mergeConverterSteps(const CTransmissionContext& context);
    void removeUnwantedGears();
    void rebuildOutputLossTorque();
};

// The step's total reduction: its ratio (gear x auxiliary) times the axle ratio
// of the step's own axle speed (speed 0 for a step without one); 0.0 where
// GetGearRatio gives 0.0. The converter's torque ratio is not in it.
double GetTotalReduction(const CTransmission& transmission, const CAxles& axles, Direction direction,
                         std::uint8_t step);
