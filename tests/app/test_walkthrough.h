#pragma once
// The walk-throughs' test class and the helpers its walks share. Its walks
// are defined over test_walkthrough.cpp and the walkthrough_*.cpp beside it,
// a few to a source, so that no one unit of the build is many times dearer
// than the others; each source includes the program's headers its own walks
// use, and the helpers are compiled once (walkthrough_helpers.cpp).
#include "walk_steps.h"

#include "datafiles/data_file.h"
#include "foundation/settings_store.h"
#include "people/qt_key_derivation.h"
#include "test_classes.h"

#include <QEvent>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QWidget>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

class CTransDialog;
class QEvent;

namespace walk {

// The scratch installation's codes, which every run of the program is given.
extern const CAccessCodeCheck* g_Codes;

std::set<std::string> Seen(const WALK_RESULT& result);

// A run of a shipped route takes a few milliseconds, too short to be seen
// half way: the window is caught as it opens and cut into the smallest
// slices, so that it can be pictured once the vehicle is some way along.
class CProgressWatch : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool m_Seen = false;
    QString m_Caption;
    QString m_Percent;
};

bool RunEnded(QMessageBox* box);

Answer RunTheTripProposed();

// The transmission dialog's lists as a person narrows them: maker, number
// of gears, then the model (whose rows lead with a space).
void ChooseTransmission(CTransDialog* dialog, const QString& maker, const QString& gears,
                        const QString& model);

// File > New Configuration, and the new one current.
Steps NewConfiguration();

// An editor takes a count as its field is left: it is typed only once the
// editor has the keyboard.
bool Activated(QWidget* editor);

} // namespace walk

class TestWalkthrough : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aNewUserStartsTheProgramForTheFirstTime();
    void aSampleIsEditedSavedUnderANewNameAndReopened();
    void aRouteIsChosenThenOneIsBuiltAndChosen();
    void aSampleIsRunOverAShippedRoute();
    void theMenusFollowTheAccessLevel();
    void aReportIsPreviewedAndPrintedToPdf();
    void theApplicationIsChosenWithItsAerodynamics();
    void aTransmissionGetsAnAuxiliaryBoxAndTwoGearsRemoved();
    void aSalesUserKeepsATransmissionThatIsNotInTheList();
    void theEngineIsChosenInItsDialog();
    void theNotesAreReadAndTheRegenerationDefaultsCopiedBack();
    void aNewConfigurationIsCompletedWithTheSevenDialogs();
    void theFuelMapsOfASampleArePlotted();
    void aTransmissionAndAnAxleRatioAreAddedUsedAndTheRatioDeleted();
    void anAutomaticsConverterOutputAndNotesPagesArePrintedToPdf();
    void aSampleGetsAUserEnteredShiftSchedule();
    void aRatingIsAddedWithItsCurveUsedAndDeleted();
    void aQuitIsCancelledAndEveryWindowStays();
    void aSecondRunOfTheSameTripJoinsTheComparison();
    void aConfigurationIsMadeSavedRunAndPrintedByKeyboardAlone();
    void theGuidesTourIsFollowed();
    void everyWindowIsReachedThroughTheWindowMenu();
    void aLoginAtALowerLevelClosesTheFuelMapPlot();
    void aCancelledRouteChoiceLeavesTheSampleInFront();
    void aStartFindsAnotherProgramHoldingALockAndTheWaitIsStopped();

private:
    // A shipped sample copied into the scratch installation.
    std::filesystem::path Sample(const char* name) const;

    std::filesystem::path m_Root;
    DATA_FOLDERS m_Folders;
    CQtKeyDerivation m_Derivation;
    std::unique_ptr<CSettingsStore> m_Keys;
    std::unique_ptr<CAccessCodes> m_Codes;
};
