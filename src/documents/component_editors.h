#pragma once
// The component dialogs as the configuration document drives them: each is
// handed the document and the component, runs modally and gives its values
// back; its own Apply button calls the document's Apply operation of its
// component with itself. The dialogs install a factory; tests install
// scripted ones. Without a factory no component can be edited.
#include "datafiles/driveline_data.h"
#include "model/regen_settings.h"

#include <cstdint>
#include <memory>
#include <string>

class CAccessories;
class CApplication;
class CAxles;
class CConfigDoc;
class CEngine;
class CRemovedGearsChooser;
class CTires;
class CTransmission;

class CComponentEditor {
public:
    virtual ~CComponentEditor() = default;
    // Shows the dialog modally: true on OK, false on Cancel.
    virtual bool Run() = 0;
};

class CApplicationEditor : public CComponentEditor {
public:
    virtual void SetApplication(CConfigDoc& document, const CApplication& application) = 0;
    virtual void GetApplication(CApplication& application) const = 0;
};

class CEngineEditor : public CComponentEditor {
public:
    virtual void SetEngine(CConfigDoc& document, const CEngine& engine) = 0;
    virtual void GetEngine(CEngine& engine) const = 0;
    // The chosen rating and what goes with it.
    virtual std::uint16_t GetRatingId() const = 0;
    virtual bool IsCruiseRating() const = 0;
    virtual std::string GetEngineModel() const = 0;
    // In the user's torque unit; 0 for no limit.
    virtual std::uint16_t GetTorqueLimit() const = 0;
    virtual std::uint16_t GetExemptGears() const = 0;
    // The configuration's own rating is kept: its lists leave it out and no
    // rating has been picked. Its data then stays as the configuration has
    // it, since the tables may no longer hold the rating.
    virtual bool KeepsEngine() const { return false; }
};

class CTransmissionEditor : public CComponentEditor {
public:
    virtual void SetTransmission(CConfigDoc& document, const CTransmission& transmission) = 0;
    virtual void GetTransmission(CTransmission& transmission) const = 0;
    virtual bool IsUserShiftSchedule() const = 0;
    // The configuration's own transmission is kept: the list leaves it out
    // and no row has been picked. Its gears then stay as the configuration
    // has them, since the table may no longer hold the record.
    virtual bool KeepsTransmission() const { return false; }
};

class CDrivelineEditor : public CComponentEditor {
public:
    virtual void SetDriveline(CConfigDoc& document, const CDrivelineData& driveline) = 0;
    virtual CDrivelineData GetDriveline() const = 0;
    // The configuration's own driveline is kept: the list leaves it out and
    // no row has been picked.
    virtual bool KeepsDriveline() const { return false; }
};

class CTiresEditor : public CComponentEditor {
public:
    virtual void SetTires(CConfigDoc& document, const CTires& tires) = 0;
    virtual void GetTires(CTires& tires) const = 0;
    // The configuration's own tire model is kept: the list of its type leaves
    // it out and no model has been picked.
    virtual bool KeepsTires() const { return false; }
};

class CAxlesEditor : public CComponentEditor {
public:
    virtual void SetAxles(CConfigDoc& document, const CAxles& axles) = 0;
    virtual void GetAxles(CAxles& axles) const = 0;
    // The number of axles the dialog starts with; the document raises it for
    // a first choice behind more than one trailer.
    virtual int GetAxleCount() const = 0;
    virtual void SetAxleCount(int count) = 0;
    // The configuration's own axle maker is kept: the list of its drive type
    // leaves it out and no maker has been picked.
    virtual bool KeepsAxles() const { return false; }
};

class CAccessoriesEditor : public CComponentEditor {
public:
    virtual void SetAccessories(CConfigDoc& document, const CAccessories& accessories) = 0;
    virtual void GetAccessories(CAccessories& accessories) const = 0;
};

// The user-entered shift schedule's editor, over the transmission and the
// axles' number of speeds. Its changes stay after Cancel once applied.
class CShiftScheduleEditor : public CComponentEditor {
public:
    virtual void SetShiftSchedule(CConfigDoc& document, const CTransmission& transmission,
                                  int axleSpeeds) = 0;
    // The schedule edited: the kind becomes user-entered.
    virtual void GetShiftSchedule(CTransmission& transmission) const = 0;
};

// What the Regeneration Editor shows: texts of the configuration, and in
// values the defaults (the trigger, ratio and per-regeneration members), the
// current values (the Edit members) and the five edited flags. Given back
// after OK with the user's current values and flags.
struct REGEN_EDITOR_FIELDS {
    std::string application;
    std::string engineModel;
    std::string modelYear;
    std::string ratedPower;
    std::string powerThreshold;
    CRegenSettings values;
};

class CRegenerationEditor : public CComponentEditor {
public:
    virtual void SetFields(const REGEN_EDITOR_FIELDS& fields) = 0;
    virtual REGEN_EDITOR_FIELDS GetFields() const = 0;
};

// "Performance Curve": what a performance comparison's engine curves plot.
class CPerformanceCurveChooser : public CComponentEditor {
public:
    // 0 power, 1 torque.
    virtual int GetCurve() const = 0;
};

class CComponentEditors {
public:
    virtual ~CComponentEditors() = default;
    virtual std::unique_ptr<CApplicationEditor> MakeApplicationEditor() = 0;
    virtual std::unique_ptr<CEngineEditor> MakeEngineEditor(const CEngine& engine) = 0;
    virtual std::unique_ptr<CTransmissionEditor> MakeTransmissionEditor() = 0;
    virtual std::unique_ptr<CDrivelineEditor> MakeDrivelineEditor() = 0;
    virtual std::unique_ptr<CTiresEditor> MakeTiresEditor() = 0;
    virtual std::unique_ptr<CAxlesEditor> MakeAxlesEditor() = 0;
    virtual std::unique_ptr<CAccessoriesEditor> MakeAccessoriesEditor() = 0;
    // Asked which gear combinations an auxiliary box is not to use.
    virtual CRemovedGearsChooser& RemovedGearsChooser() = 0;
    // The two editors outside the component bar; none until their dialogs
    // are installed, and their commands then do nothing.
    virtual std::unique_ptr<CShiftScheduleEditor> MakeShiftScheduleEditor() { return nullptr; }
    virtual std::unique_ptr<CRegenerationEditor> MakeRegenerationEditor() { return nullptr; }
    // Asked by Plot Performance Curves; none until its dialog is installed.
    virtual std::unique_ptr<CPerformanceCurveChooser> MakePerformanceCurveChooser() { return nullptr; }
    // Whether those three are installed; their menu commands stay disabled
    // until they are.
    virtual bool HasShiftScheduleEditor() const { return false; }
    virtual bool HasRegenerationEditor() const { return false; }
    virtual bool HasPerformanceCurveChooser() const { return false; }
};

// The application's component dialogs (its seams' componentEditors); null
// when none are installed.
CComponentEditors* GetComponentEditors();
