#pragma once
// The two windows that set up a dynamometer run: "Dynamometer Setup" over
// CDynoSetup (dyno_setup.h), and "Select Engine", which offers the ratings of
// the engine data in one list.
#include "simulation/dyno_setup.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class CDynamometer;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;

// "Select Engine": one row per rating (year, engine type, rating), the first
// selected. OK needs a selected row.
class CDynamometerEngineDlg : public QDialog {
    Q_OBJECT
public:
    explicit CDynamometerEngineDlg(std::vector<DYNO_ENGINE_CHOICE> choices, QWidget* parent = nullptr);

    // The row selected when OK was pressed (or now, before it).
    std::optional<DYNO_ENGINE_CHOICE> GetChoice() const;

    QTreeWidget* RatingList() const { return m_Ratings; }
    QPushButton* OkButton() const { return m_Ok; }

private:
    std::vector<DYNO_ENGINE_CHOICE> m_Choices;
    QTreeWidget* m_Ratings = nullptr;
    QPushButton* m_Ok = nullptr;
};

// Shows "Select Engine" over parent with the ratings of the program's engine
// data, in the current user's units; the rating chosen, or nothing on Cancel
// (and, after telling the user, when the engine data holds none).
std::optional<DYNO_ENGINE_CHOICE> ChooseDynoEngine(QWidget* parent);

// "Dynamometer Setup": up to four engines, the load profile and the log
// choice. "&Run" (the default button) fills the dynamometer and accepts only
// when every check passes; otherwise the dialog stays open. Cancel stores
// nothing.
class CDynamometerSetupDlg : public QDialog {
    Q_OBJECT
public:
    using ENGINE_CHOOSER = std::function<std::optional<DYNO_ENGINE_CHOICE>(QWidget* parent)>;

    // dyno must be empty and outlive the dialog. chooser picks one engine for
    // "&Add Engine"; none means ChooseDynoEngine.
    explicit CDynamometerSetupDlg(CDynamometer& dyno, QWidget* parent = nullptr, ENGINE_CHOOSER chooser = {});

    const CDynoSetup& Setup() const { return m_Setup; }
    QListWidget* EngineList() const { return m_Engines; }
    QPushButton* AddEngineButton() const { return m_AddEngine; }
    QPushButton* RemoveButton() const { return m_Remove; }
    QLineEdit* FileNameEdit() const { return m_FileName; }
    QPushButton* BrowseButton() const { return m_Browse; }
    QCheckBox* GenerateLogBox() const { return m_GenerateLog; }
    QPushButton* RunButton() const { return m_Run; }
    QPushButton* CancelButton() const { return m_Cancel; }

private:
    void addEngine();
    void removeEngine();
    void browse();
    void run();
    void showRows();

    CDynamometer& m_Dyno;
    ENGINE_CHOOSER m_Chooser;
    CDynoSetup m_Setup;
    QListWidget* m_Engines = nullptr;
    QPushButton* m_AddEngine = nullptr;
    QPushButton* m_Remove = nullptr;
    QLineEdit* m_FileName = nullptr;
    QPushButton* m_Browse = nullptr;
    QCheckBox* m_GenerateLog = nullptr;
    QPushButton* m_Run = nullptr;
    QPushButton* m_Cancel = nullptr;
};
