// Editing a configuration's components through scripted component dialogs:
// the backup and its restore on Cancel, Apply and OK, the marks of the main
// window, the results dropped on every change, the auxiliary box an
// application cannot have, the axle count behind trailers, an engine whose
// data cannot be read, the fuel economy chart of an engine without an
// advanced map, the last run's results closed, and the regeneration
// defaults after OK.
#include "app_test_folders.h"
#include "datafiles/engine_data_file.h"
#include "datafiles/regen_details_data_file.h"
#include "dataset/data_file_manager.h"
#include "documents/component_editors.h"
#include "documents/config_doc.h"
#include "foundation/message_sink.h"
#include "foundation/storage_helper.h"
#include "model/config.h"
#include "model/config_status_observer.h"
#include "model/engine_tables.h"
#include "model/removed_gears_chooser.h"
#include "model/transmission_tables.h"
#include "performance/result_tables.h"
#include "scripted_sink.h"
#include "test_classes.h"
#include "test_host.h"
#include "test_main_window.h"
#include "test_seams.h"
#include "uikit/blank_view.h"
#include "uikit/doc_template.h"
#include "uikit/document_view.h"
#include "uikit/view_formats.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdint>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Apply calls the apply callback and goes on to the next step, while Ok and Cancel end the run
// with true and false.
enum class Step { Apply, Ok, Cancel };

// What the scripted dialogs do: the buttons in order (ending at OK or
// Cancel) and the values each gives back.
struct SCRIPT {
    // The default is one OK, so a test that sets no steps confirms the dialog at once, with no
    // Apply before it.
    std::vector<Step> steps{Step::Ok};
    // Left empty, this and the other edit functions make their dialog hand back its component
    // without a change.
    std::function<void(CApplication&)> application;
    // The default rating and cruise flag are those assemble() loads, so an engine dialog confirmed
    // with the defaults chooses the engine the configuration already has.
    std::uint16_t ratingId = 10001;
    bool cruise = true;
    std::function<void(CTires&)> tires;
    std::function<void(CAccessories&)> accessories;
    // Stays -1 until the dialog has run, so a comparison with a real count fails if the dialog was
    // never opened.
    int axleCountAtRun = -1; // what the axles dialog started with
    int axleSpeeds = -1;     // what the shift-schedule editor was handed
    // Makes the driveline dialog throw when its driveline is asked for, which stands for a lookup
    // that fails.
    bool drivelineError = false;
    // The configuration's own component kept unlisted by the dialog, and
    // what the user changed in it (none: handed back as it was).
    bool kept = false;
    // The way to edit a kept engine: the engine dialog has no edit function of its own and gives
    // back just the rating, the cruise flag and this number.
    std::uint16_t exemptGears = 0;
    std::function<void(CTransmission&)> transmission;
    std::function<void(CDrivelineData&)> driveline;
    std::function<void(CAxles&)> axles;
    // What the user changes in the shift schedule editor.
    std::function<void(CTransmission&)> shiftSchedule;
    // What the user does in the dialog after each Apply.
    std::function<void()> afterApply;
    // What the user does in the removed gears' dialog (none: Cancel), and
    // how often it was offered.
    std::function<void(RemovedGearMask&)> removedGears;
    // Counts the offers, the cancelled ones included.
    int gearsOffered = 0;
    // Shared by all dialogs made from one CScriptedEditors and raised when a dialog runs, not when
    // it is made. A command that refuses before showing its dialog leaves the number as it was.
    int runs = 0;
};

// A change in what the engine, transmission, driveline, tires and axles
// dialogs hand back, whether their component was kept or chosen from a list.
void ScriptChangesInTheDrivelineDialogs(SCRIPT& script)
{
    // The values must differ from those of assemble(), or the edit would be none: the schedule
    // there is SHIFT_PROGRESSIVE, the m_MDT 20000 and the axle ratio 3.42, against SHIFT_STANDARD,
    // 25000 and 3.55 here.
    script.exemptGears = 2;
    script.transmission = [](CTransmission& transmission) { transmission.SetShiftSchedule(SHIFT_STANDARD); };
    script.driveline = [](CDrivelineData& driveline) { driveline.m_MDT = 25000.0; };
    script.tires = [](CTires& tires) { tires.SetRevsPerMile(500); };
    script.axles = [](CAxles& axles) { axles.SetRatio(0, 3.55); };
}

// The part common to the scripted dialogs: it plays the script's steps. A derived class adds the
// setter, which must store the document, and the getters, through which the document reads the
// dialog's values on Apply and on OK.
template <class TBase> class CScripted : public TBase {
public:
    // The script is held by reference and must outlive the dialog; CScriptedEditors owns it. The
    // callback comes from the factory method and names the document's Apply method that fits this
    // dialog.
    CScripted(SCRIPT& script, std::function<void(CConfigDoc&, const TBase&)> apply)
        : m_Script(script), m_Apply(std::move(apply))
    {
    }
    bool Run() override
    {
        // Counted on entry, so a run that ends in Cancel counts too.
        ++m_Script.runs;
        // With {Apply, Ok} the first pass applies and the second returns true; with {Apply,
        // Cancel} the values have been applied by the time false is returned. Steps behind an Ok
        // or Cancel are not reached.
        for (Step step : m_Script.steps) {
            if (step != Step::Apply)
                return step == Step::Ok;
            // Needs the document, so the setter must have been called before Run. The callback
            // gets this dialog as its base class and reads the values back through the virtual
            // getters.
            m_Apply(*m_Document, *this);
            if (m_Script.afterApply)
                m_Script.afterApply();
        }
        // Reached when the steps hold neither Ok nor Cancel; the dialog then counts as cancelled.
        return false;
    }

protected:
    // A reference and not a copy, so what a test or a callback changes in the script while the
    // dialog is open takes effect at the next getter call.
    SCRIPT& m_Script;
    // Null until the setter of the derived class stores the document.
    CConfigDoc* m_Document = nullptr;
    std::function<void(CConfigDoc&, const TBase&)> m_Apply;
};

// Keeps a copy of the application it was set with. Each reading starts from that copy and puts the
// script's edit on top, so the edits of an Apply and a following OK do not add up.
class CScriptedApplication : public CScripted<CApplicationEditor> {
public:
    using CScripted::CScripted;
    void SetApplication(CConfigDoc& document, const CApplication& application) override
    {
        m_Document = &document;
        m_Application = application;
    }
    void GetApplication(CApplication& application) const override
    {
        // The whole argument is overwritten first; the script then changes the fields it cares
        // about and the rest stays as it was shown.
        application = m_Application;
        if (m_Script.application)
            m_Script.application(application);
    }
    CApplication m_Application;
};

// Describes the choice by rating id, cruise flag and exempt gears and leaves the filling of the
// engine to the document, which reads it from the data files.
class CScriptedEngine : public CScripted<CEngineEditor> {
public:
    using CScripted::CScripted;
    void SetEngine(CConfigDoc& document, const CEngine&) override { m_Document = &document; }
    // Leaves the caller's engine as it is; the rating id below tells which one was chosen.
    void GetEngine(CEngine&) const override {}
    std::uint16_t GetRatingId() const override { return m_Script.ratingId; }
    bool IsCruiseRating() const override { return m_Script.cruise; }
    // The same text whatever the rating. engineDataErrorIsReportedAndFlagged expects it in the
    // error message, so a change here must be made there too.
    std::string GetEngineModel() const override { return "VK11"; }
    std::uint16_t GetTorqueLimit() const override { return 0; }
    // Zero unless a test sets it; a number other than the configuration's is what makes the engine
    // dialog hand back a change.
    std::uint16_t GetExemptGears() const override { return m_Script.exemptGears; }
    bool KeepsEngine() const override { return m_Script.kept; }
};

// Keeps no copy of the transmission: the script edits the object the caller passes to the getter,
// and without an edit that object comes back as it was passed.
class CScriptedTransmission : public CScripted<CTransmissionEditor> {
public:
    using CScripted::CScripted;
    void SetTransmission(CConfigDoc& document, const CTransmission&) override { m_Document = &document; }
    void GetTransmission(CTransmission& transmission) const override
    {
        if (m_Script.transmission)
            m_Script.transmission(transmission);
    }
    bool IsUserShiftSchedule() const override { return false; }
    // With kept set, the dialog claims that the configuration's own component is still the one
    // shown, not one chosen from a list. The document treats the two cases differently, which the
    // kept and listed tests cover apart.
    bool KeepsTransmission() const override { return m_Script.kept; }
};

// Hands its driveline back by value, unlike the dialogs that fill an argument, and so has to
// remember the one it was set with.
class CScriptedDriveline : public CScripted<CDrivelineEditor> {
public:
    using CScripted::CScripted;
    void SetDriveline(CConfigDoc& document, const CDrivelineData& driveline) override
    {
        m_Document = &document;
        m_Driveline = driveline;
    }
    CDrivelineData GetDriveline() const override
    {
        // Thrown before anything is handed back. The text ends up behind the document's own words
        // in the message, which drivelineErrorIsToldByTheCommand compares in full.
        if (m_Script.drivelineError)
            throw std::runtime_error("no such driveline");
        // The edit is made on a copy, so a second reading starts again from the driveline the
        // dialog was set with.
        CDrivelineData driveline = m_Driveline;
        if (m_Script.driveline)
            m_Script.driveline(driveline);
        return driveline;
    }
    bool KeepsDriveline() const override { return m_Script.kept; }
    CDrivelineData m_Driveline;
};

// Like the transmission dialog, it edits the caller's object and keeps nothing but the document.
class CScriptedTires : public CScripted<CTiresEditor> {
public:
    using CScripted::CScripted;
    void SetTires(CConfigDoc& document, const CTires&) override { m_Document = &document; }
    void GetTires(CTires& tires) const override
    {
        if (m_Script.tires)
            m_Script.tires(tires);
    }
    bool KeepsTires() const override { return m_Script.kept; }
};

// Carries the axle count apart from the other axle data, since the count can be changed in the
// dialog after SetAxles and must come back with the rest.
class CScriptedAxles : public CScripted<CAxlesEditor> {
public:
    using CScripted::CScripted;
    void SetAxles(CConfigDoc& document, const CAxles& axles) override
    {
        m_Document = &document;
        // Just the count is taken over; the other values come from the object given to GetAxles.
        m_Count = axles.GetAxleCount();
    }
    void GetAxles(CAxles& axles) const override
    {
        // The dialog's count is written first and the script's edit comes after it, so an edit may
        // still set another count.
        axles.SetAxleCount(static_cast<std::uint8_t>(m_Count));
        if (m_Script.axles)
            m_Script.axles(axles);
    }
    bool KeepsAxles() const override { return m_Script.kept; }
    int GetAxleCount() const override { return m_Count; }
    void SetAxleCount(int count) override { m_Count = count; }
    bool Run() override
    {
        // Recorded before the steps are played, so it holds what SetAxles and SetAxleCount have
        // left by then. A script with nothing but Cancel is enough to read it.
        m_Script.axleCountAtRun = m_Count;
        // Named with its class, as an unqualified call would be this method again.
        return CScripted::Run();
    }
    int m_Count = 0;
};

// Has no Keeps method, unlike the engine, transmission, driveline, tires and axles dialogs; that
// is why the accessories appear in the listed cases and not in the kept ones.
class CScriptedAccessories : public CScripted<CAccessoriesEditor> {
public:
    using CScripted::CScripted;
    void SetAccessories(CConfigDoc& document, const CAccessories&) override { m_Document = &document; }
    void GetAccessories(CAccessories& accessories) const override
    {
        if (m_Script.accessories)
            m_Script.accessories(accessories);
    }
};

// The shift-schedule editor: its script's steps, each Apply giving a
// user-entered schedule with what the script changed in it.
class CScriptedShiftSchedule : public CScripted<CShiftScheduleEditor> {
public:
    using CScripted::CScripted;
    void SetShiftSchedule(CConfigDoc& document, const CTransmission&, int axleSpeeds) override
    {
        m_Document = &document;
        // Written to the script because the dialog itself is gone by the time the test looks.
        m_Script.axleSpeeds = axleSpeeds;
    }
    void GetShiftSchedule(CTransmission& transmission) const override
    {
        // The kind is set on each reading, even without an edit. An untouched OK therefore asks
        // for SHIFT_USER, and it is up to the document to see that no shift point differs and to
        // leave the kind alone.
        transmission.SetShiftSchedule(SHIFT_USER);
        if (m_Script.shiftSchedule)
            m_Script.shiftSchedule(transmission);
    }
};

// The Regeneration Editor keeps what it was shown; on OK it gives back what
// the script's edit made of it.
class CScriptedRegeneration : public CRegenerationEditor {
public:
    // The shown fields and the edit are references to members of CScriptedEditors: the first must
    // be readable after the dialog is destroyed, the second can be set between two openings.
    CScriptedRegeneration(SCRIPT& script, std::optional<REGEN_EDITOR_FIELDS>& shown,
                          std::function<void(REGEN_EDITOR_FIELDS&)>& edit)
        : m_Script(script), m_Shown(shown), m_Edit(edit)
    {
    }
    void SetFields(const REGEN_EDITOR_FIELDS& fields) override { m_Fields = fields; }
    REGEN_EDITOR_FIELDS GetFields() const override { return m_Fields; }
    // Does not play the script's steps: whether the edit function is set decides between OK and
    // Cancel. The script is used for the count of runs alone.
    bool Run() override
    {
        ++m_Script.runs;
        // Copied before the edit, so the test sees what the document gave the dialog and not what
        // the user made of it.
        m_Shown = m_Fields;
        if (!m_Edit)
            return false;
        // Changes the fields in place; GetFields then gives them to the document.
        m_Edit(m_Fields);
        return true;
    }

private:
    SCRIPT& m_Script;
    std::optional<REGEN_EDITOR_FIELDS>& m_Shown;
    std::function<void(REGEN_EDITOR_FIELDS&)>& m_Edit;
    REGEN_EDITOR_FIELDS m_Fields;
};

// Stands for the dialog that chooses the gears removed with an auxiliary box. It follows
// removedGears and takes no notice of the script's steps.
class CScriptedGears : public CRemovedGearsChooser {
public:
    explicit CScriptedGears(SCRIPT& script) : m_Script(script) {}
    bool ChooseRemovedGears(const CTransmission&, RemovedGearMask& removed) override
    {
        // Counted before the answer is known, so a cancelled offer is counted as well.
        ++m_Script.gearsOffered;
        if (!m_Script.removedGears)
            return false;
        // The caller's mask is changed in place, starting from what the caller put into it.
        m_Script.removedGears(removed);
        return true;
    }

private:
    SCRIPT& m_Script;
};

// Installed for its life.
class CScriptedEditors : public CComponentEditors {
public:
    // From here on the application asks this object for its dialogs.
    CScriptedEditors() { SetSeam(&CAppSeams::componentEditors, this); }
    // Clears the seam whatever it holds, so two of these must not overlap in life: the end of one
    // would take out the other.
    ~CScriptedEditors() override { SetSeam(&CAppSeams::componentEditors, nullptr); }
    std::unique_ptr<CApplicationEditor> MakeApplicationEditor() override
    {
        // Each call makes a new dialog around the one script, and the caller owns it. The lambda
        // is what an Apply step does.
        return std::make_unique<CScriptedApplication>(script,
                                                      [](CConfigDoc& doc, const CApplicationEditor& dialog) {
                                                          // The dialog goes in as a pointer, because this
                                                          // method also takes null for applying without a
                                                          // dialog; everyApplyDropsEveryResult uses that. The
                                                          // engine and transmission methods take a reference
                                                          // and have no such form.
                                                          doc.GetEditing().ApplyApplication(&dialog);
                                                      });
    }
    std::unique_ptr<CEngineEditor> MakeEngineEditor(const CEngine&) override
    {
        // The engine given to the factory is not looked at; the script says which rating comes
        // back.
        return std::make_unique<CScriptedEngine>(script, [](CConfigDoc& doc, const CEngineEditor& dialog) {
            doc.GetEditing().ApplyEngine(dialog);
        });
    }
    std::unique_ptr<CTransmissionEditor> MakeTransmissionEditor() override
    {
        return std::make_unique<CScriptedTransmission>(
            script, [](CConfigDoc& doc, const CTransmissionEditor& dialog) {
                doc.GetEditing().ApplyTransmission(dialog);
            });
    }
    std::unique_ptr<CDrivelineEditor> MakeDrivelineEditor() override
    {
        return std::make_unique<CScriptedDriveline>(script,
                                                    [](CConfigDoc& doc, const CDrivelineEditor& dialog) {
                                                        doc.GetEditing().ApplyDriveline(&dialog);
                                                    });
    }
    std::unique_ptr<CTiresEditor> MakeTiresEditor() override
    {
        return std::make_unique<CScriptedTires>(script, [](CConfigDoc& doc, const CTiresEditor& dialog) {
            doc.GetEditing().ApplyTires(&dialog);
        });
    }
    std::unique_ptr<CAxlesEditor> MakeAxlesEditor() override
    {
        return std::make_unique<CScriptedAxles>(script, [](CConfigDoc& doc, const CAxlesEditor& dialog) {
            doc.GetEditing().ApplyAxles(&dialog);
        });
    }
    std::unique_ptr<CAccessoriesEditor> MakeAccessoriesEditor() override
    {
        return std::make_unique<CScriptedAccessories>(script,
                                                      [](CConfigDoc& doc, const CAccessoriesEditor& dialog) {
                                                          doc.GetEditing().ApplyAccessories(&dialog);
                                                      });
    }
    // Given by reference and kept as a member, while the other dialogs are made anew and handed
    // over to the caller.
    CRemovedGearsChooser& RemovedGearsChooser() override { return m_Gears; }
    std::unique_ptr<CShiftScheduleEditor> MakeShiftScheduleEditor() override
    {
        return std::make_unique<CScriptedShiftSchedule>(
            script, [](CConfigDoc& doc, const CShiftScheduleEditor& dialog) {
                doc.GetEditing().ApplyShiftSchedule(&dialog);
            });
    }
    std::unique_ptr<CRegenerationEditor> MakeRegenerationEditor() override
    {
        return std::make_unique<CScriptedRegeneration>(script, regenShown, regenEdit);
    }

    // Public, so that a test can set it up before the command and read its counters afterwards. It
    // must stay declared ahead of m_Gears, which is bound to it.
    SCRIPT script;
    // What the Regeneration Editor was shown, and the user's edit before OK
    // (none: Cancel).
    std::optional<REGEN_EDITOR_FIELDS> regenShown;
    // An empty function that does nothing still counts as OK, while no function at all is Cancel.
    std::function<void(REGEN_EDITOR_FIELDS&)> regenEdit;

private:
    CScriptedGears m_Gears{script};
};

// The fuel economy chart.
class CChartFixture : public CDocumentView {
public:
    using CDocumentView::CDocumentView;
};

void deleteClosedWindows()
{
    // Qt deletes a window closed with deleteLater only when its event is delivered, and no event
    // loop runs inside a test. Without this call the closed views could still be counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A complete manual configuration of the shipped data: 10001 (425 hp), a
// ten-speed Torbek, Meritor 3.42 tandem, 11R22.5, 80000 lb.
void assemble(CConfig& config, const CDataFileManager& data)
{
    // The engine is read from four data files together, so the tables are bundled for the load.
    const CEngineTables engineTables{data.GetEngineDataFile(), data.GetCPEngineDataFile(),
                                     data.GetFuelMapDataFile(), data.GetFuelDataDataFile()};
    // Zero means success. A failed check leaves this function but not its caller: the test is
    // marked as failed while the fixture goes on with a partly filled configuration.
    QCOMPARE(config.GetEngine().LoadFromDataFiles(10001, true, engineTables), 0);
    QVERIFY(config.GetEngine().SetupSplines());
    CTransmission& transmission = config.GetTransmission();
    // Manufacturer, gear count, model and schedule are set ahead of the load, which is handed
    // nothing but the data files and so has to find the box by what the transmission already says.
    transmission.SetManufacturer("Torbek");
    transmission.SetForwardGearCount(10);
    transmission.SetModel("T10-1650");
    transmission.SetShiftSchedule(SHIFT_PROGRESSIVE);
    QCOMPARE(
        transmission.LoadFromDataFiles({data.GetTransmissionDataFile(), data.GetAutomaticGearDataFile(),
                                        data.GetConverterLossDataFile(), data.GetTorqueConverterDataFile()}),
        0);
    config.GetAxles().SetManufacturer("Meritor");
    config.GetAxles().SetRatio(0, 3.42);
    // One speed matters here: an auxiliary box together with a two-speed axle is refused, and the
    // tests that want that message set two speeds themselves.
    config.GetAxles().SetSpeedCount(1);
    config.GetAxles().SetDriveType(2);
    config.GetTires().SetModelName("11R22.5");
    config.GetTires().SetTireType(1);
    config.GetTires().SetSize(22.5, 1.0, 19.6 / 12.0);
    config.GetApplication().SetGrossWeight(80000, 1.0);
    config.GetDriveline().m_Manufacturer = "Corvel";
    config.GetDriveline().m_Model = "C-1810";
    // Must stay different from the 25000 of ScriptChangesInTheDrivelineDialogs, or the driveline
    // edit there would change nothing.
    config.GetDriveline().m_MDT = 20000.0;
    // All components are marked as set, which makes the configuration complete. Commands such as
    // the shift schedule and regeneration editors refuse an incomplete one.
    for (int component = 0; component < CONFIG_COMPONENT_COUNT; ++component)
        config.SetStatus(component, STATUS_SET);
    config.CheckEngineTransmission(true);
}

// The component marks of the main window as a configuration tells them; -1
// for a component it never told.
class CRecordedMarks : public CConfigStatusObserver {
public:
    // Statuses are 0, 1 and 2, so -1 cannot be mistaken for one the configuration has told.
    CRecordedMarks() { m_Marks.fill(-1); }
    // The checked access throws for a number that is no component instead of writing beside the
    // array.
    void SetComponentMark(int component, std::int32_t status) override { m_Marks.at(component) = status; }
    std::int32_t Of(int component) const { return m_Marks.at(component); }

private:
    // The braces give zeros at first, which would read as a blank mark; the constructor then puts
    // -1 in their place.
    std::array<std::int32_t, CONFIG_COMPONENT_COUNT> m_Marks{};
};

// The documents' host with the shipped data, a main window's marks told by
// the configuration as the shell has them told, one complete configuration
// open and the scripted dialogs installed.
struct Editing {
    // blankWindow: the configuration's window is a blank one, which leaves
    // the result windows open when it closes (the summary takes them along).
    explicit Editing(bool blankWindow = false) : app(CTestHost::DataLoad::AtStartUp)
    {
        // The main window and the view class are settled before the configuration is opened,
        // because its window is made at that moment.
        app.SetMainWindow(&frame, frame.MdiArea());
        if (blankWindow)
            app.GetTemplate(DocTemplateId::Config).SetViewClass<CBlankView>();
        config = app.NewConfiguration();
        if (config) {
            // Set before assemble(), so the marks already hold the statuses given there. Attached
            // later, they would read -1 until the next change.
            config->GetConfig().SetStatusObserver(&marks);
            assemble(config->GetConfig(), app.DataFiles());
        }
        // Filling the configuration may have marked it; with the flag cleared, a later IsModified
        // speaks of what the test itself did.
        config->SetModifiedFlag(false);
    }
    // Every result slot filled, as open windows would have them.
    void fillResults()
    {
        // Called for its side effect: asking for the table of a steady state result fills its
        // slot, and the table itself is not needed.
        for (const STEADY_STATE_RESULT& result : STEADY_STATE_RESULTS)
            config->GetResults().GetResultTable(result.type);
        // An empty table will do, since the tests ask whether a slot is filled and not what is in
        // it.
        const auto build = [](const CConfig&) { return std::make_unique<CDataTable>(0, 0); };
        for (ResultSlot slot : {ResultSlot::EnginePower, ResultSlot::FuelMapBase, ResultSlot::FuelMapAdvanced,
                                ResultSlot::EngineTorque, ResultSlot::Summary})
            config->GetResults().GetCachedTable(slot, build);
        // Checks that the two loops above cover all slots. A slot added to ResultSlot but not
        // filled here fails at this point, before a test can take its emptiness for a dropped
        // result.
        for (int slot = 0; slot < static_cast<int>(ResultSlot::Count); ++slot)
            QVERIFY(config->GetResults().PeekResult(static_cast<ResultSlot>(slot)));
    }
    // One filled slot is enough for true. Its negation therefore says that all slots are empty,
    // but true does not say that all results are still there; a test that needs that looks at each
    // slot.
    bool anyResult() const
    {
        for (int slot = 0; slot < static_cast<int>(ResultSlot::Count); ++slot) {
            if (config->GetResults().PeekResult(static_cast<ResultSlot>(slot)))
                return true;
        }
        return false;
    }

    // The order of these members matters. They are destroyed from the last to the first, so the
    // frame and the marks are still there while the application closes its documents, which may
    // use both.
    CTestMainWindow frame;
    CRecordedMarks marks;
    CTestHost app;
    // Becomes null by itself when the document is deleted, so a test can ask whether closing
    // windows has taken the document along.
    QPointer<CConfigDoc> config;
    // Built before the constructor's body runs, so the scripted dialogs are installed by the time
    // the configuration is opened.
    CScriptedEditors editors;
};

} // namespace

// The tests share the folders and nothing else: each builds its own Editing, with a fresh
// application and configuration, so they do not depend on their order. Those with a _data slot run
// once for each of its rows.
class TestComponentEditing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void cancelWithoutApplyLeavesEverything();
    void applyThenCancelRestores_data();
    void applyThenCancelRestores();
    void okAfterApplyAppliesAgain();
    void everyApplyDropsEveryResult();
    void applicationWithoutAuxiliaryBox();
    void firstAxlesBehindTwoTrailers_data();
    void firstAxlesBehindTwoTrailers();
    void engineDataErrorIsReportedAndFlagged();
    void drivelineErrorIsToldByTheCommand();
    void engineWithoutAdvancedMapClosesTheOnlyChart();
    void resultsOfTheLastRunCloseOnAChange();
    void keptComponentChangesOnlyWhenEdited_data();
    void keptComponentChangesOnlyWhenEdited();
    void untouchedTransmissionOkStillOffersTheRemovedGears_data();
    void untouchedTransmissionOkStillOffersTheRemovedGears();
    void listedChoiceChangesOnlyWhenEdited_data();
    void listedChoiceChangesOnlyWhenEdited();
    void regenerationByModelYear();
    void editedRegenerationSurvivesTiresNotAnotherEngine();
    void regenerationEditorRefuses_data();
    void regenerationEditorRefuses();
    void regenerationEditorOkKeepsTheUsersValues();
    void userShiftScheduleRefuses_data();
    void userShiftScheduleRefuses();
    void userShiftScheduleApplyStaysAfterCancel();

private:
    // Held from initTestCase to cleanupTestCase, so the folders outlast each application that
    // reads its data from them.
    std::unique_ptr<CAppTestFolders> m_Folders;
};

void TestComponentEditing::initTestCase()
{
    // Qt calls this once before the first test. The applications load their data files at
    // start-up, so the folders with the shipped data have to exist by then.
    m_Folders =
        std::make_unique<CAppTestFolders>("torvane-component-editing", CAppTestFolders::Data::Shipped);
}

void TestComponentEditing::cleanupTestCase()
{
    m_Folders.reset();
}

void TestComponentEditing::cancelWithoutApplyLeavesEverything()
{
    // Both starting values are tried, as Cancel must neither set the flag nor clear it.
    for (bool modified : {false, true}) {
        Editing editing;
        editing.config->SetModifiedFlag(modified);
        // The address is compared later: with no Apply there is nothing to restore, and the
        // document must still hold the very same configuration object.
        const CConfig* before = &editing.config->GetConfig();
        editing.editors.script.steps = {Step::Cancel};
        // If the values were read in spite of Cancel, this name would show up in the
        // configuration.
        editing.editors.script.tires = [](CTires& tires) { tires.SetModelName("changed"); };
        editing.config->GetEditing().OnEditTires();
        QCOMPARE(editing.editors.script.runs, 1);
        QCOMPARE(&editing.config->GetConfig(), before);
        QCOMPARE(editing.config->GetTires().GetModel().m_ModelName, std::string("11R22.5"));
        QCOMPARE(editing.config->IsModified(), modified);
    }
}

void TestComponentEditing::applyThenCancelRestores_data()
{
    // The statuses are plain numbers here: 0 is blank, 1 set and 2 flagged.
    QTest::addColumn<int>("statusBefore");
    QTest::addColumn<int>("statusAfter");
    QTest::newRow("set stays set") << 1 << 1;
    // The flag does not come back with the restored tires: a component that was 2 before the
    // dialog is 0 after it. Just a status of 1 survives.
    QTest::newRow("flagged comes back blank") << 2 << 0;
    QTest::newRow("not set stays blank") << 0 << 0;
}

void TestComponentEditing::applyThenCancelRestores()
{
    QFETCH(int, statusBefore);
    QFETCH(int, statusAfter);
    Editing editing;
    editing.config->SetComponentStatus(COMPONENT_TIRES, statusBefore);
    editing.editors.script.steps = {Step::Apply, Step::Cancel};
    // Shows that the Apply step did read the dialog. Without it the test would also pass if Apply
    // did nothing and there were nothing to restore.
    bool changedDuringDialog = false;
    editing.editors.script.tires = [&](CTires& tires) {
        tires.SetModelName("changed");
        changedDuringDialog = true;
    };
    // Filled before the dialog so that the check at the end means something: Apply drops the
    // results, and Cancel restores the configuration but does not bring them back.
    editing.fillResults();
    editing.config->GetEditing().OnEditTires();
    QVERIFY(changedDuringDialog);
    QCOMPARE(editing.config->GetTires().GetModel().m_ModelName, std::string("11R22.5"));
    QCOMPARE(editing.config->GetComponentStatus(COMPONENT_TIRES), statusAfter);
    QCOMPARE(editing.marks.Of(COMPONENT_TIRES), statusAfter);
    // Although Apply ran in between, the restore leaves the document as unmodified as it was
    // before the dialog.
    QVERIFY(!editing.config->IsModified());
    QVERIFY(!editing.anyResult());
    // The restored configuration still tells the main window.
    editing.config->SetComponentStatus(COMPONENT_TIRES, 2);
    QCOMPARE(editing.marks.Of(COMPONENT_TIRES), 2);
}

void TestComponentEditing::okAfterApplyAppliesAgain()
{
    Editing editing;
    SCRIPT& script = editing.editors.script;
    script.steps = {Step::Apply, Step::Ok};
    // One fan chosen and applied, then another before OK.
    std::uint8_t fan = 1;
    // Starts at a value other than the expected 1, so the comparison fails if the callback after
    // Apply was not called.
    std::uint8_t applied = 0;
    // Reads the variable anew each time the dialog is asked: 1 at Apply, and 2 at OK because
    // afterApply has changed it by then.
    script.accessories = [&fan](CAccessories& accessories) { accessories.SetFanType(fan); };
    // Runs between the two steps. It first notes what Apply has stored in the document and then
    // makes the second choice.
    script.afterApply = [&] {
        applied = editing.config->GetAccessories().GetFanType();
        fan = 2;
    };
    editing.config->GetEditing().OnEditAccessories();
    QCOMPARE(applied, std::uint8_t{1});
    // The 2 proves that OK reads the dialog once more and does not just keep what Apply had
    // stored.
    QCOMPARE(editing.config->GetAccessories().GetFanType(), std::uint8_t{2});
    QVERIFY(editing.config->IsModified());
    QCOMPARE(editing.config->GetComponentStatus(COMPONENT_ACCESSORIES), 1);
}

void TestComponentEditing::everyApplyDropsEveryResult()
{
    Editing editing;
    CConfigDoc& doc = *editing.config;
    // The engine and transmission dialogs hand back a change.
    editing.editors.script.exemptGears = 2;
    // Together with the exempt gears this is needed because an OK that changes nothing keeps the
    // results.
    editing.editors.script.transmission = [](CTransmission& transmission) {
        transmission.SetShiftSchedule(SHIFT_STANDARD);
    };
    // Null stands for an apply without a dialog and counts as a change by itself. Engine and
    // transmission have no such form, so these two go through the whole command with its scripted
    // OK.
    const std::vector<std::function<void()>> applies = {
        [&] { doc.GetEditing().ApplyApplication(nullptr); },
        [&] { doc.GetEditing().ApplyDriveline(nullptr); },
        [&] { doc.GetEditing().ApplyTires(nullptr); },
        [&] { doc.GetEditing().ApplyAxles(nullptr); },
        [&] { doc.GetEditing().ApplyAccessories(nullptr); },
        [&] { doc.GetEditing().ApplyShiftSchedule(nullptr); },
        [&] { doc.GetEditing().OnEditEngine(); },
        [&] { doc.GetEditing().OnEditTransmission(); },
    };
    for (const auto& apply : applies) {
        // Filled again for each entry, since the one before has emptied all slots; the check that
        // follows makes sure there is something to drop.
        editing.fillResults();
        QVERIFY(editing.anyResult());
        apply();
        QVERIFY(!editing.anyResult());
        QVERIFY(doc.IsModified());
        // A change must not leave a component blank or flagged, or the commands that want a
        // complete configuration would refuse it afterwards.
        QVERIFY(doc.IsConfigComplete());
    }
}

void TestComponentEditing::applicationWithoutAuxiliaryBox()
{
    // Category 2 may have an auxiliary box and 0 may not, so the two passes cover the box being
    // kept and being removed.
    for (std::uint8_t category : {std::uint8_t{0}, std::uint8_t{2}}) {
        Editing editing;
        // Two ratios stand for a box that is present; a count of 0 means there is none.
        editing.config->GetTransmission().SetAuxRatioCount(2);
        editing.editors.script.application = [category](CApplication& application) {
            application.m_Category = category;
        };
        CScriptedSink sink;
        editing.config->GetEditing().OnEditApplication();
        // For category 0 the count must go from 2 to 0 with a message; for category 2 it stays at
        // 2 and the message must not appear.
        const bool removed = category != 2;
        QCOMPARE(editing.config->GetTransmission().GetAuxRatioCount(), removed ? 0 : 2);
        bool told = false;
        // Looks for the beginning of the text in all messages, so others may be shown beside it
        // and the rest of the wording is free.
        for (const std::string& text : sink.Texts())
            told = told || text.rfind("You cannot have an auxiliary transmission", 0) == 0;
        QCOMPARE(told, removed);
    }
}

void TestComponentEditing::firstAxlesBehindTwoTrailers_data()
{
    // The extra axles follow (trailers - 1) * 2 on a first choice: 0 for one trailer, 2 for two, 4
    // for three. Axles that are already set, status 1, get none.
    QTest::addColumn<int>("trailers");
    QTest::addColumn<int>("axleStatus");
    QTest::addColumn<int>("extra");
    QTest::newRow("first choice, 2 trailers") << 2 << 0 << 2;
    QTest::newRow("first choice, 3 trailers") << 3 << 0 << 4;
    QTest::newRow("first choice, 1 trailer") << 1 << 0 << 0;
    QTest::newRow("axles set, 2 trailers") << 2 << 1 << 0;
}

void TestComponentEditing::firstAxlesBehindTwoTrailers()
{
    QFETCH(int, trailers);
    QFETCH(int, axleStatus);
    QFETCH(int, extra);
    Editing editing;
    editing.config->GetApplication().m_TrailerCount = static_cast<std::uint8_t>(trailers);
    editing.config->SetComponentStatus(COMPONENT_AXLES, axleStatus);
    // Read from the configuration instead of written as a number, so the test holds for whatever
    // count it starts with. With three trailers and blank axles the dialog must start with this
    // count plus 4.
    const int defaultCount = editing.config->GetAxles().GetAxleCount();
    // Cancel is enough, because the count is noted as the dialog starts.
    editing.editors.script.steps = {Step::Cancel};
    editing.config->GetEditing().OnEditAxles();
    QCOMPARE(editing.editors.script.axleCountAtRun, defaultCount + extra);
}

void TestComponentEditing::engineDataErrorIsReportedAndFlagged()
{
    Editing editing;
    // A rating whose curve starts below the clutch engagement speed cannot be
    // read.
    CEngineData* broken = editing.app.DataFiles().GetEngineDataFile().FindEngine(1025);
    QVERIFY(broken);
    broken->m_RPM[0] = 700;
    editing.editors.script.ratingId = 1025;
    editing.editors.script.cruise = false;
    // Stays empty if nothing is thrown, and the check of its beginning then fails; no separate
    // flag is needed.
    QString error;
    try {
        editing.config->GetEditing().OnEditEngine();
    } catch (const std::runtime_error& raised) {
        error = QString::fromUtf8(raised.what());
    }
    QVERIFY2(
        error.startsWith("The following error was encountered while retrieving the engine data for 'VK11' "
                         "id = 1025 : "),
        qPrintable(error));
    QVERIFY(error.size() > 90);
    // The component is flagged and the main window told although the exception goes on to the
    // caller.
    QCOMPARE(editing.config->GetComponentStatus(COMPONENT_ENGINE), 2);
    QCOMPARE(editing.marks.Of(COMPONENT_ENGINE), 2);
    // The wait cursor must be taken back on the way out of an exception too, or it would stay for
    // the whole application.
    QVERIFY(QApplication::overrideCursor() == nullptr);

    // The component bar's command ends here: the error comes again for the
    // main window to tell (which the shell's own tests hold it to), the
    // document tells nothing itself and the wait cursor is gone.
    CScopedRecordingSink sink;
    QString again;
    try {
        // The same command by component number. It opens the dialog a second time, hence the 2
        // runs below, and lets the same error through.
        editing.config->GetEditing().OnEditComponent(COMPONENT_ENGINE);
    } catch (const std::runtime_error& raised) {
        again = QString::fromUtf8(raised.what());
    }
    QCOMPARE(editing.editors.script.runs, 2);
    QVERIFY2(again.contains(QStringLiteral("id = 1025")), qPrintable(again));
    QVERIFY(sink.Messages().empty());
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

void TestComponentEditing::engineWithoutAdvancedMapClosesTheOnlyChart()
{
    Editing editing(true);
    // A plain view takes the place of the chart's, so that the window can be opened and counted
    // without drawing a chart.
    editing.app.GetTemplate(DocTemplateId::FuelEcon).SetViewClass<CChartFixture>();
    CConfigDoc& doc = *editing.config;
    const CViewFormats formats;
    doc.GetResults().ToggleResultWindow(ResultWindow::FuelEconomy, formats);
    QVERIFY(doc.GetResults().HasResultWindow(ResultWindow::FuelEconomy));
    // This toggle closes the configuration's own window. With the blank view the chart stays open,
    // and it is the single view counted below.
    doc.GetResults().ToggleResultWindow(ResultWindow::Summary, formats);
    deleteClosedWindows();
    QCOMPARE(doc.GetViewCount(), 1);

    CEngineData* record = editing.app.DataFiles().GetEngineDataFile().FindEngine(1025);
    QVERIFY(record);
    // The record belongs to the loaded data file, not to this test, so the name is kept and put
    // back right after the edit.
    const std::string advanced = record->m_FuelMapAdv;
    // This name is how a record says that it has no advanced map; IsFuelMapAdvNone tells the same
    // of the engine once it is loaded.
    record->m_FuelMapAdv = "NONE";
    editing.editors.script.ratingId = 1025;
    editing.editors.script.cruise = false;
    doc.GetEditing().OnEditEngine();
    // Put back ahead of the checks, since a failed check returns from the test at once.
    record->m_FuelMapAdv = advanced;
    deleteClosedWindows();
    // The pointer would be null if closing the chart, the last window, had closed the document
    // with it.
    QVERIFY(editing.config);
    QVERIFY(doc.GetEngine().IsFuelMapAdvNone());
    QVERIFY(!doc.GetResults().HasResultWindow(ResultWindow::FuelEconomy));
    // The summary has come in place of the chart, so the document keeps exactly one view.
    QVERIFY(doc.GetResults().HasResultWindow(ResultWindow::Summary));
    QCOMPARE(doc.GetViewCount(), 1);
}

void TestComponentEditing::resultsOfTheLastRunCloseOnAChange()
{
    Editing editing;
    // Stands for the results document of a run, which comes later.
    class CResultsFixture : public CTorvaneDoc {
    public:
        // Just notes the call: the fixture lives on the stack, so closing it must not delete it.
        void OnCloseDocument() override { closed = true; }
        bool closed = false;
    } results;
    editing.config->GetResults().SetResultsDoc(&results);
    // No dialog is needed; an apply with null is a change and has to close the results of the last
    // run.
    editing.config->GetEditing().ApplyTires(nullptr);
    QVERIFY(results.closed);
    // The document must also forget the closed results document, or it would go on using a pointer
    // to something gone.
    QVERIFY(!editing.config->GetResults().GetResultsDoc());
}

void TestComponentEditing::keptComponentChangesOnlyWhenEdited_data()
{
    QTest::addColumn<int>("component");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<QString>("message"); // what the check of an edit says
    QTest::addColumn<int>("flagged");     // and the component it flags, or -1
    const QString torque =
        "The peak torque of the selected engine is greater than the torque capacity of the "
        "selected transmission.";
    const QString auxiliary =
        "You cannot configure a vehicle with an auxiliary\ntransmission and a two speed "
        "drive axle.";
    // The flagged component is not the edited one but its partner in the conflict: an engine too
    // strong flags the transmission, while the auxiliary box check flags the axles after a
    // transmission edit and the transmission after an axles edit.
    const struct {
        const char* name;
        int component;
        QString message;
        int flagged;
    } kept[] = {
        {"engine", COMPONENT_ENGINE, torque, COMPONENT_TRANSMISSION},
        {"transmission", COMPONENT_TRANSMISSION, auxiliary, COMPONENT_AXLES},
        {"driveline", COMPONENT_DRIVELINE, {}, -1},
        {"tires", COMPONENT_TIRES, {}, -1},
        {"axles", COMPONENT_AXLES, auxiliary, COMPONENT_TRANSMISSION},
    };
    // Two rows for each component. An untouched one expects no message and no flag, although the
    // configuration has the faults the messages speak of.
    for (const auto& row : kept) {
        QTest::addRow("%s untouched", row.name) << row.component << false << QString() << -1;
        QTest::addRow("%s edited", row.name) << row.component << true << row.message << row.flagged;
    }
}

void TestComponentEditing::keptComponentChangesOnlyWhenEdited()
{
    QFETCH(int, component);
    QFETCH(bool, edited);
    QFETCH(QString, message);
    QFETCH(int, flagged);
    // Steps: OK alone, then Apply and OK; a document modified before or not.
    for (const auto& [steps, modifiedBefore] : {std::pair{std::vector<Step>{Step::Ok}, false},
                                                std::pair{std::vector<Step>{Step::Apply, Step::Ok}, false},
                                                std::pair{std::vector<Step>{Step::Ok}, true}}) {
        // A fresh document for each case, so that no flag or mark is carried over from the one
        // before.
        Editing editing;
        CConfigDoc& doc = *editing.config;
        // A configuration every check of an edit finds fault with: an
        // auxiliary box ahead of a two-speed axle, and a transmission rated
        // below the engine's peak torque.
        doc.GetTransmission().SetAuxRatioCount(2);
        doc.GetAxles().SetSpeedCount(2);
        doc.GetTransmission().SetTorqueLimit(1000);
        // Guards the premise: if the rating's peak torque were not above 1000, the torque message
        // could not be expected.
        QVERIFY(doc.GetEngine().GetRating().PeakTorque > 1000);
        // Comes after the faults have been built in, so that the flag has the wanted value when
        // the dialog opens.
        doc.SetModifiedFlag(modifiedBefore);
        editing.fillResults();
        SCRIPT& script = editing.editors.script;
        script.steps = steps;
        script.kept = true;
        if (edited)
            ScriptChangesInTheDrivelineDialogs(script);
        // Statuses and marks are noted before the command, because for an untouched component not
        // just its own but all of them must be the same afterwards.
        std::array<int, CONFIG_COMPONENT_COUNT> statuses{};
        std::array<int, CONFIG_COMPONENT_COUNT> marks{};
        for (int c = 0; c < CONFIG_COMPONENT_COUNT; ++c) {
            statuses.at(c) = doc.GetComponentStatus(c);
            marks.at(c) = editing.marks.Of(c);
        }
        // Begins to record after the set-up, so it holds nothing but what the command tells.
        CScopedRecordingSink sink;
        doc.GetEditing().OnEditComponent(component);
        QCOMPARE(script.runs, 1);
        if (!edited) {
            // Equal to the value before, not simply false: an untouched OK must not clear the mark
            // of an earlier change either.
            QCOMPARE(doc.IsModified(), modifiedBefore);
            for (int c = 0; c < CONFIG_COMPONENT_COUNT; ++c) {
                QCOMPARE(doc.GetComponentStatus(c), statuses.at(c));
                QCOMPARE(editing.marks.Of(c), marks.at(c));
            }
            QVERIFY(sink.Messages().empty());
            // Each slot is looked at, as anyResult would be content with a single one left.
            for (int slot = 0; slot < static_cast<int>(ResultSlot::Count); ++slot)
                QVERIFY(doc.GetResults().PeekResult(static_cast<ResultSlot>(slot)));
            // Goes on to the next pair of steps; what follows is for an edited component.
            continue;
        }
        QVERIFY(doc.IsModified());
        QVERIFY(!editing.anyResult());
        if (flagged < 0) {
            QVERIFY(sink.Messages().empty());
        } else {
            const auto& told = sink.Messages();
            // The message has to be among those told, not the only one, because the configuration
            // has more than one fault and each check may speak.
            QVERIFY(std::any_of(told.begin(), told.end(), [&](const auto& shown) {
                return QString::fromStdString(shown.text) == message;
            }));
            QCOMPARE(doc.GetComponentStatus(flagged), 2);
            QCOMPARE(editing.marks.Of(flagged), 2);
        }
    }
}

// What an OK gives back from the lists (no kept component) is judged by the
// configuration it would make: checked and recomputed as after any change,
// stored alike, with the same statuses and nothing told, it changes nothing.
// The shift schedule editor's OK with every shift point as it was leaves the
// schedule's kind too. An untouched OK on a configuration that its check
// finds fault with is still checked.
// The removed gears of an auxiliary box are chosen only after the
// transmission dialog's OK: an OK that changed nothing else still offers
// them, and a change there is an edit of the transmission.
void TestComponentEditing::untouchedTransmissionOkStillOffersTheRemovedGears_data()
{
    QTest::addColumn<int>("auxRatios");
    QTest::addColumn<bool>("removeAGear"); // else the dialog is cancelled
    QTest::addColumn<int>("offered");
    // The script would remove a gear, but without an auxiliary box the dialog is not to be offered
    // at all, so nothing may change.
    QTest::newRow("no auxiliary box") << 0 << true << 0;
    QTest::newRow("auxiliary box, cancelled") << 2 << false << 1;
    QTest::newRow("auxiliary box, a gear removed") << 2 << true << 1;
}

void TestComponentEditing::untouchedTransmissionOkStillOffersTheRemovedGears()
{
    QFETCH(int, auxRatios);
    QFETCH(bool, removeAGear);
    QFETCH(int, offered);
    Editing editing;
    CConfigDoc& doc = *editing.config;
    if (auxRatios > 0) {
        doc.GetTransmission().SetAuxRatioCount(static_cast<std::uint8_t>(auxRatios));
        // The box belongs to the set-up; the flag is cleared so that it tells of the command
        // alone.
        doc.SetModifiedFlag(false);
    }
    SCRIPT& script = editing.editors.script;
    // The transmission is kept and has no edit, so the removed gears are the one thing that can
    // change here.
    script.kept = true;
    if (removeAGear)
        script.removedGears = [](RemovedGearMask& removed) { removed.at(1) = 1; };
    // Taken as a copy, to be compared with the mask after the command.
    const RemovedGearMask before = doc.GetTransmission().GetRemovedGears();
    const int status = doc.GetComponentStatus(COMPONENT_TRANSMISSION);
    CScopedRecordingSink sink;
    doc.GetEditing().OnEditComponent(COMPONENT_TRANSMISSION);
    QCOMPARE(script.gearsOffered, offered);
    // A change needs both an offer and an edit of the mask. The row without a box has the edit but
    // no offer, the cancelled one the offer but no edit.
    const bool changed = offered > 0 && removeAGear;
    QCOMPARE(doc.GetTransmission().GetRemovedGears() != before, changed);
    QCOMPARE(doc.IsModified(), changed);
    QCOMPARE(doc.GetComponentStatus(COMPONENT_TRANSMISSION), status);
}

void TestComponentEditing::listedChoiceChangesOnlyWhenEdited_data()
{
    // Not a component but a number for the shift schedule editor, which has its own command. The
    // test itself compares with the bare 7, so both must be changed together.
    constexpr int SHIFT_SCHEDULE = 7;
    QTest::addColumn<int>("component");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<bool>("faulty"); // the transmission rated below the engine's peak torque
    const struct {
        const char* name;
        int component;
    } listed[] = {
        {"application", COMPONENT_APPLICATION},
        {"engine", COMPONENT_ENGINE},
        {"transmission", COMPONENT_TRANSMISSION},
        {"driveline", COMPONENT_DRIVELINE},
        {"tires", COMPONENT_TIRES},
        {"axles", COMPONENT_AXLES},
        {"accessories", COMPONENT_ACCESSORIES},
        {"shift schedule", SHIFT_SCHEDULE},
    };
    for (const auto& row : listed) {
        QTest::addRow("%s untouched", row.name) << row.component << false << false;
        QTest::addRow("%s edited", row.name) << row.component << true << false;
    }
    // Nothing is edited, yet the configuration is at fault beforehand, so the check behind OK must
    // still find the torque too high.
    QTest::newRow("engine untouched, faulty") << int{COMPONENT_ENGINE} << false << true;
}

void TestComponentEditing::listedChoiceChangesOnlyWhenEdited()
{
    QFETCH(int, component);
    QFETCH(bool, edited);
    QFETCH(bool, faulty);
    Editing editing;
    CConfigDoc& doc = *editing.config;
    if (faulty) {
        doc.GetTransmission().SetTorqueLimit(1000);
        QVERIFY(doc.GetEngine().GetRating().PeakTorque > 1000);
    }
    // Comes after the set-up, so that the results are there for the command to drop or keep.
    editing.fillResults();
    SCRIPT& script = editing.editors.script;
    if (edited) {
        // 79000 against the 80000 of assemble(); the same number would be no edit.
        script.application = [](CApplication& application) { application.SetGrossWeight(79000, 1.0); };
        ScriptChangesInTheDrivelineDialogs(script);
        script.accessories = [](CAccessories& accessories) { accessories.SetFanType(2); };
        script.shiftSchedule = [](CTransmission& transmission) {
            std::vector<double> up;
            std::vector<double> down;
            // Gives the number of points and fills both vectors; the number goes back unchanged
            // with the altered points.
            const std::uint8_t count = transmission.GetShiftPoints(Direction::Forward, up, down);
            // One upshift point lowered by 50 is enough to make the schedule another one. The
            // checked access throws if there are fewer than two points.
            up.at(1) -= 50.0;
            transmission.SetShiftPoints(Direction::Forward, count, up, down);
        };
    }
    // Writes the configuration into a storage in memory, or gives null if that fails. Comparing
    // two of these covers all that would be saved, including fields this test does not know of.
    const auto streams = [&doc] {
        const std::shared_ptr<CStorageElement> root = CStorageElement::NewStorage();
        CStorageHelper storage(root);
        return Succeeded(doc.GetConfig().WriteStream(storage)) ? root : nullptr;
    };
    const std::shared_ptr<CStorageElement> before = streams();
    QVERIFY(before);
    CScopedRecordingSink sink;
    // The shift schedule goes through its own command, as OnEditComponent takes component numbers.
    if (component == 7)
        doc.GetEditing().OnUserShiftSchedule();
    else
        doc.GetEditing().OnEditComponent(component);
    QCOMPARE(script.runs, 1);
    // Here the check has flagged the transmission, which is a change in itself: the document is
    // modified although the user edited nothing. The comparison of streams below does not apply.
    if (faulty) {
        QVERIFY(doc.IsModified());
        QCOMPARE(doc.GetComponentStatus(COMPONENT_TRANSMISSION), 2);
        const auto& told = sink.Messages();
        QVERIFY(std::any_of(told.begin(), told.end(),
                            [](const auto& shown) { return shown.text.rfind("The peak torque", 0) == 0; }));
        return;
    }
    QCOMPARE(doc.IsModified(), edited);
    // The results stand exactly when nothing was edited.
    QCOMPARE(editing.anyResult(), !edited);
    QVERIFY(sink.Messages().empty());
    for (int c = 0; c < CONFIG_COMPONENT_COUNT; ++c)
        QCOMPARE(doc.GetComponentStatus(c), 1);
    const std::shared_ptr<CStorageElement> after = streams();
    QVERIFY(after);
    // Must hold before the loop, which uses the index of one list for both.
    QCOMPARE(after->m_Children.size(), before->m_Children.size());
    // The streams are compared in order, by name and by bytes. An untouched OK must give the same
    // bytes, an edited one must differ in at least one place.
    bool alike = true;
    for (std::size_t i = 0; i < before->m_Children.size(); ++i)
        alike = alike && before->m_Children[i].first == after->m_Children[i].first &&
                before->m_Children[i].second->m_Bytes == after->m_Children[i].second->m_Bytes;
    QCOMPARE(alike, !edited);
}

void TestComponentEditing::drivelineErrorIsToldByTheCommand()
{
    Editing editing;
    editing.editors.script.drivelineError = true;
    CScopedRecordingSink sink;
    // Not wrapped in a try: this command catches the error and tells it itself, whereas the engine
    // command lets it through to its caller.
    editing.config->GetEditing().OnEditDriveline();
    QCOMPARE(sink.Messages().size(), std::size_t{1});
    QCOMPARE(sink.Messages()[0].text,
             std::string("Setting the driveline caused an exception : no such driveline"));
    QCOMPARE(sink.Messages()[0].caption, std::string("Error"));
    // The mask leaves just the icon bits of the flags, so the buttons do not matter here.
    QCOMPARE(sink.Messages()[0].flags & MB_ICONMASK, unsigned(MB_ICONERROR));
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

void TestComponentEditing::regenerationByModelYear()
{
    Editing editing;
    CConfigDoc& doc = *editing.config;
    // 2004: nothing to load.
    editing.editors.script.ratingId = 1001;
    editing.editors.script.cruise = false;
    doc.GetEditing().OnEditEngine();
    // With no regeneration data for this model year the values are plain zeros, not left over from
    // an engine before.
    QCOMPARE(doc.GetConfig().GetRegenSettings().m_RegenDataLoaded, std::uint8_t{0});
    QCOMPARE(doc.GetConfig().GetRegenSettings().m_TriggerHours, 0.0);
    QCOMPARE(doc.GetConfig().GetRegenSettings().m_HwyRatio[0], 0.0);

    // 2007 VK11 355 hp on line haul: a details row whose dosage is missing.
    CRegenDetailsData* details = editing.app.DataFiles().GetRegenDetailsDataFile().FindRegenDetails(
        "LINE_HAUL_APP", 2007, "VK11", 355);
    QVERIFY(details);
    const int dosage = details->m_DosageID;
    // A number with no dosage row, so that the details are found and the step after them fails.
    details->m_DosageID = 9999;
    editing.editors.script.ratingId = 1025;
    doc.GetEditing().OnEditEngine();
    // Back to the row's own number before the checks, as the record belongs to the loaded data
    // file.
    details->m_DosageID = dosage;
    const CRegenSettings& regen = doc.GetConfig().GetRegenSettings();
    // The trigger and ratio values come from the details row and are taken over even though the
    // dosage is missing. What depends on the dosage stays 0, and the loaded flag says that the
    // data are not complete.
    QCOMPARE(regen.m_TriggerHours, 25.0);
    QCOMPARE(regen.m_TriggerMiles, 450.0);
    QCOMPARE(regen.m_HwyRatio[0], 1.0);
    QCOMPARE(regen.m_UrbanRatio[2], 1.25);
    QCOMPARE(regen.m_HwyRegen[0], 0.0);
    QCOMPARE(regen.m_RegenDataLoaded, std::uint8_t{0});
    QCOMPARE(doc.GetEditing().GetRegenerationEdited(), std::uint8_t{0});
}

void TestComponentEditing::editedRegenerationSurvivesTiresNotAnotherEngine()
{
    Editing editing;
    CConfigDoc& doc = *editing.config;
    editing.editors.script.ratingId = 1025;
    editing.editors.script.cruise = false;
    doc.GetEditing().OnEditEngine();
    QCOMPARE(doc.GetConfig().GetRegenSettings().m_RegenDataLoaded, std::uint8_t{1});
    // What the Regeneration Editor's OK leaves.
    doc.GetConfig().GetRegenSettings().m_EditTriggerHours = 30.0;
    doc.GetEditing().SetRegenerationEdited(1);
    // The key says for which engine and application the user's values were entered. As long as it
    // matches the configuration they are kept; another one brings the tables' values back.
    CComponentEditing::REGEN_KEY key = doc.GetEditing().GetRegenerationKey();
    QCOMPARE(key.modelYear, std::uint16_t{2007});
    QCOMPARE(key.engineModel, std::string("VK11"));
    QCOMPARE(key.power, 355);
    // The application has to be that of the configuration, or the key would not match and the
    // edited values would be dropped at the next load.
    key.application = "LINE_HAUL_APP";
    doc.GetEditing().SetRegenerationKey(key);

    doc.GetEditing().OnEditTires();
    // A reload would have put the table's value in place of the 30.
    QCOMPARE(doc.GetConfig().GetRegenSettings().m_EditTriggerHours, 30.0);
    QCOMPARE(doc.GetEditing().GetRegenerationEdited(), std::uint8_t{1});

    // The same engine again keeps the user's values.
    doc.GetEditing().OnEditEngine();
    QCOMPARE(doc.GetConfig().GetRegenSettings().m_EditTriggerHours, 30.0);

    // 2010 VK11 330 hp: another key; the defaults come back.
    editing.editors.script.ratingId = 1050;
    doc.GetEditing().OnEditEngine();
    QCOMPARE(doc.GetEditing().GetRegenerationEdited(), std::uint8_t{0});
    // The current value is the table's again, which is what a load without edits leaves.
    QCOMPARE(doc.GetConfig().GetRegenSettings().m_EditTriggerHours,
             doc.GetConfig().GetRegenSettings().m_TriggerHours);
    // Makes sure the comparison above is not met by a table value that happens to be 30.
    QVERIFY(doc.GetConfig().GetRegenSettings().m_EditTriggerHours != 30.0);
    QCOMPARE(doc.GetEditing().GetRegenerationKey().modelYear, std::uint16_t{2010});
}

void TestComponentEditing::regenerationEditorRefuses_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("message");
    QTest::newRow("incomplete") << "incomplete"
                                << "You must complete the configuration before selecting this option.";
    QTest::newRow("model year 2004")
        << "2004"
        << "This feature is only supported for Engines with Model Year 2007 and above.";
    QTest::newRow("no dosage row") << "no dosage"
                                   << "No ATD support for the selected engine";
}

void TestComponentEditing::regenerationEditorRefuses()
{
    QFETCH(QString, situation);
    QFETCH(QString, message);
    Editing editing;
    CConfigDoc& doc = *editing.config;
    editing.editors.script.cruise = false;
    // 1001 is of model year 2004 and 1025 of 2007, so just the first is refused for its year.
    editing.editors.script.ratingId = situation == "2004" ? 1001 : 1025;
    doc.GetEditing().OnEditEngine();
    // In the other two situations the data are loaded at this point; the 0 at the end is therefore
    // the work of the refused command.
    QCOMPARE(doc.GetConfig().GetRegenSettings().m_RegenDataLoaded,
             static_cast<std::uint8_t>(situation == "2004" ? 0 : 1));
    if (situation == "incomplete")
        doc.SetComponentStatus(COMPONENT_TIRES, 0);
    CRegenDetailsData* details = editing.app.DataFiles().GetRegenDetailsDataFile().FindRegenDetails(
        "LINE_HAUL_APP", 2007, "VK11", 355);
    QVERIFY(details);
    const int dosage = details->m_DosageID;
    // Spoilt after the engine was chosen, so the load went well and it is the editor's own lookup
    // that finds no dosage row.
    if (situation == "no dosage")
        details->m_DosageID = 9999;
    // Noted after the engine dialog, which counts as a run itself. The same number at the end
    // means that the editor was not shown.
    const int runs = editing.editors.script.runs;
    // An edit that does nothing makes the editor answer OK. If it were opened after all, the run
    // would be counted and the edited flag might be set.
    editing.editors.regenEdit = [](REGEN_EDITOR_FIELDS&) {};
    CScriptedSink sink;
    doc.GetEditing().OnRegenerationEditor();
    // Restored ahead of the checks, because a failing one leaves the test immediately.
    details->m_DosageID = dosage;
    QCOMPARE(sink.Texts(), std::vector<std::string>{message.toStdString()});
    QCOMPARE(editing.editors.script.runs, runs);
    // No regeneration is simulated until the editor or a change loads it again.
    QCOMPARE(doc.GetConfig().GetRegenSettings().m_RegenDataLoaded, std::uint8_t{0});
    QCOMPARE(doc.GetEditing().GetRegenerationEdited(), std::uint8_t{0});
}

void TestComponentEditing::regenerationEditorOkKeepsTheUsersValues()
{
    Editing editing;
    CConfigDoc& doc = *editing.config;
    editing.editors.script.cruise = false;
    editing.editors.script.ratingId = 1025; // 2007 VK11 355 hp
    doc.GetEditing().OnEditEngine();
    // The engine dialog has marked the document and dropped its results, so both are put in order
    // before the editor is tried.
    doc.SetModifiedFlag(false);
    editing.fillResults();

    // Cancel changes nothing but shows the tables' values.
    CScriptedSink sink;
    // No edit function is set yet, which makes the editor end in Cancel after noting what it was
    // shown.
    doc.GetEditing().OnRegenerationEditor();
    QVERIFY(editing.editors.regenShown);
    // Refers to the stored fields, not to a copy, and each later opening overwrites them; the
    // checks on it belong before the next run.
    const REGEN_EDITOR_FIELDS& shown = *editing.editors.regenShown;
    QCOMPARE(shown.modelYear, std::string("2007"));
    QCOMPARE(shown.engineModel, std::string("VK11"));
    QCOMPARE(shown.ratedPower, std::string("355"));
    QVERIFY(!shown.powerThreshold.empty());
    QCOMPARE(shown.values.m_TriggerHours, 25.0);
    // Until the user changes something, the current values are the same as those of the tables,
    // here 25 hours.
    QCOMPARE(shown.values.m_EditTriggerHours, 25.0);
    QCOMPARE(shown.values.m_EditUrbanRatio[2], 1.25);
    QCOMPARE(doc.GetEditing().GetRegenerationEdited(), std::uint8_t{0});
    QCOMPARE(doc.GetConfig().GetRegenSettings().m_RegenDataLoaded, std::uint8_t{1});

    // OK keeps the user's current values and flags; not in the file, so the
    // document stays unmodified and its results stand.
    editing.editors.regenEdit = [](REGEN_EDITOR_FIELDS& fields) {
        // Two values are changed, each with its own flag. The flag of the highway ratios is left
        // alone and must still be 0 afterwards, so the flags are carried over one by one.
        fields.values.m_EditTriggerHours = 30.0;
        fields.values.m_TriggersEdited = 1;
        fields.values.m_EditUrbanRegen[1] = 0.4;
        fields.values.m_UrbanRegenEdited = 1;
    };
    doc.GetEditing().OnRegenerationEditor();
    const CRegenSettings& regen = doc.GetConfig().GetRegenSettings();
    QCOMPARE(regen.m_EditTriggerHours, 30.0);
    // The table's value stays beside the user's 30, so the default is still known.
    QCOMPARE(regen.m_TriggerHours, 25.0);
    QCOMPARE(regen.m_TriggersEdited, std::uint8_t{1});
    QCOMPARE(regen.m_EditUrbanRegen[1], 0.4);
    QCOMPARE(regen.m_UrbanRegenEdited, std::uint8_t{1});
    QCOMPARE(regen.m_HwyRatioEdited, std::uint8_t{0});
    // The flag and the key are stored together on OK; later loads need both to decide whether the
    // user's values stay.
    QCOMPARE(doc.GetEditing().GetRegenerationEdited(), std::uint8_t{1});
    QCOMPARE(doc.GetEditing().GetRegenerationKey().power, 355);
    QVERIFY(!doc.IsModified());
    // Unlike OK in a component dialog, this one keeps the results, as the slot filled above shows.
    QVERIFY(doc.GetResults().PeekResult(ResultSlot::Summary));

    // Opened again for the same engine, it shows the user's values.
    editing.editors.regenEdit = nullptr;
    doc.GetEditing().OnRegenerationEditor();
    QCOMPARE(editing.editors.regenShown->values.m_EditTriggerHours, 30.0);
    QCOMPARE(editing.editors.regenShown->values.m_TriggersEdited, std::uint8_t{1});
    QVERIFY(sink.Texts().empty());
}

void TestComponentEditing::userShiftScheduleRefuses_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("message");
    QTest::newRow("incomplete") << "incomplete"
                                << "You must complete the configuration before selecting this option.";
    QTest::newRow("automatic") << "automatic"
                               << "This option is not available for automatic transmissions.";
}

void TestComponentEditing::userShiftScheduleRefuses()
{
    QFETCH(QString, situation);
    QFETCH(QString, message);
    Editing editing;
    CConfigDoc& doc = *editing.config;
    // One blank component is enough to make the configuration incomplete.
    if (situation == "incomplete")
        doc.SetComponentStatus(COMPONENT_AXLES, 0);
    else
        doc.GetTransmission().SetAutomatic(true);
    CScriptedSink sink;
    doc.GetEditing().OnUserShiftSchedule();
    QCOMPARE(sink.Texts(), std::vector<std::string>{message.toStdString()});
    // The refusal comes before the editor is made to run, and nothing is marked as changed.
    QCOMPARE(editing.editors.script.runs, 0);
    QVERIFY(!doc.IsModified());
}

void TestComponentEditing::userShiftScheduleApplyStaysAfterCancel()
{
    Editing editing;
    CConfigDoc& doc = *editing.config;
    // The two speeds have to reach the editor as an argument, where the scripted dialog notes
    // them.
    doc.GetAxles().SetSpeedCount(2);
    editing.fillResults();
    editing.editors.script.steps = {Step::Apply, Step::Cancel};
    doc.GetEditing().OnUserShiftSchedule();
    QCOMPARE(editing.editors.script.runs, 1);
    QCOMPARE(editing.editors.script.axleSpeeds, 2);
    // Here Cancel does not take back what Apply has stored, in contrast to the tires in
    // applyThenCancelRestores: the schedule is user-entered, the document modified and the results
    // are gone.
    QCOMPARE(doc.GetTransmission().GetShiftSchedule(), SHIFT_USER);
    QVERIFY(doc.IsModified());
    QVERIFY(!editing.anyResult());
    // No status of a component changes.
    for (int component = 0; component < CONFIG_COMPONENT_COUNT; ++component)
        QCOMPARE(doc.GetComponentStatus(component), 1);
}

// The class with Q_OBJECT is declared in this source file and not in a header, so the output of
// moc is included at the end, where the class is already known.
TORVANE_TEST_CLASS(TestComponentEditing)
#include "test_component_editing.moc"
