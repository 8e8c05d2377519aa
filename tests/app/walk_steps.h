#pragma once
// What the walk-throughs share: the program started as a user starts it, the
// steps and answers that most walks take (logging in, opening a file, a
// command of the main window) and the person's small moves in the program's
// windows (typing into a field, choosing a row, pressing a key). Compiled once
// in walk_steps.cpp.
#include "walk_runner.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

class CAccessCodeCheck;
class CConfig;
class CConfigDoc;
class CEngineDialog;
class CLoadedRoute;
class CPrintReportsDialog;
struct CStorageElement;
class QAbstractButton;
class QComboBox;
class QFileDialog;
class QLineEdit;
class QListWidget;

namespace walk {

namespace fs = std::filesystem;

struct WALK_RESULT {
    int exitCode = -1;
    std::size_t steps = 0;
    // The names of the steps taken, in order.
    std::vector<std::string> taken;
};

enum class Start {
    FirstTime, // the splash shown a while, the release notes not offered yet
    Again,     // a returning user: the release notes were offered at an earlier start
};

// Runs the program with the installation's codes while the walk answers its
// windows. A run stuck for two minutes ends with 99 and says at which step
// and window.
WALK_RESULT RunWalk(const CAccessCodeCheck* codes, Steps steps, std::vector<Answer> answers,
                    Start start = Start::Again);

// ---- A person's small moves ----------------------------------------------

void Type(QLineEdit* field, const char* text);

void Click(QAbstractButton* button);

void ClickButton(QDialogButtonBox* buttons, QDialogButtonBox::StandardButton which);

// Chooses the row whose text is name exactly.
void ChooseExactRow(QListWidget* list, const QString& name);

// Chooses the first row that is start, or whose first column is.
void ChooseRowStarting(QListWidget* list, const QString& start);

// Chooses the first row of list whose text holds text; false when there is
// none yet.
bool ChooseRowHolding(QListWidget* list, const QString& text);

void ChooseItemStarting(QComboBox* box, const QString& text);

// A key as a person presses it: into the open menu, else the focused control
// of the active window. False when no window of the program is active, and
// the key is lost.
bool Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// A person types into a window once it is there and has the keyboard.
bool HasKeyboard(QWidget* window);

// Puts wanted into the file dialog; true once the dialog holds exactly it,
// when the caller may accept.
bool FileChosen(QFileDialog* files, const fs::path& wanted);

// Picks the rating of that id in the engine dialog as a user does: its
// rating type, year, engine type, then its row.
void ChooseRating(CEngineDialog* dialog, int ratingId);

// Selects the lines of the Print Reports list whose names are given.
void SelectReports(CPrintReportsDialog* dialog, const QStringList& names);

// Where the print dialog's "print to file" is to write.
void PrintTo(const fs::path& pdf);

// ---- What the program shows ----------------------------------------------

const CConfigDoc* CurrentConfig();

int CurrentRating();

const CLoadedRoute* CurrentRoute();

QStringList ComponentMarks(const CMainFrame* frame);

int SubWindowCount(const CMainFrame* frame);

int OpenConfigurations();

// Every stream a configuration writes, by its path in the document: what a
// saved configuration holds of each component, to compare two of them.
void CollectStreams(const CStorageElement& element, const std::string& path,
                    std::map<std::string, std::vector<std::uint8_t>>& streams);

std::map<std::string, std::vector<std::uint8_t>> ConfigStreams(const CConfig& config);

// The texts the configuration's summary window draws.
QStringList SummaryTexts(CMainFrame* frame);

// ---- Pictures ------------------------------------------------------------

// Saves every page of a printed PDF as a picture when the run asks for
// pictures; false when the pages could not be rasterised.
bool ShotsOfPdf(const fs::path& pdf, const char* name, int dpi = 60);

// The main window's popup of that title, opened and pictured, then closed;
// the texts of its items.
QStringList ShowPopup(CMainFrame* frame, const QString& title, const char* shot);

// The main window pictured as a screen of 1920 x 1080 and one of 1024 x 700
// show it maximised, whatever the display the walk runs on.
void ShotAtScreenSizes(QWidget* frame, const char* name);

// Saves the main window at a size that reads on a web page, for the README:
// the configuration's summary on the left, its two charts on the right, the
// windows it does not show (the start's empty configuration, the automatic
// comparison) closed. The window gets its size back afterwards.
void ShotOfMainWindow(CMainFrame* frame, const char* name);

// ---- Steps and answers most walks take -----------------------------------

// The login of a returning user, as the guest with the code of the level.
Step LogIn(const char* code = "gearratio");

Answer ContinueWelcome();

// No where a box asks, OK where it tells.
Answer DeclineOrAcknowledge();

// No where a box asks.
Answer Decline();

// Not now, thank you, to the offer of the advisory notes.
Answer DeclineNotes();

bool HasButton(QMessageBox* box, QMessageBox::StandardButton which);

std::function<void(QMessageBox*)> Pick(QMessageBox::StandardButton which);

Step Command(std::string name, int command);

// The main window with a configuration current (and complete when asked).
StepIn<CMainFrame> WithConfiguration(std::string name, bool complete = false);

// The file dialog, once it holds file, accepted.
StepIn<QFileDialog> ChooseFile(std::string name, const fs::path& file);

// File > Open Configuration and the file chosen in its dialog.
Steps OpenFile(const fs::path& file);

} // namespace walk
