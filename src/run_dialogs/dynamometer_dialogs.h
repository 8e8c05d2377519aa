#pragma once
// The two windows that set up a dynamometer run: "Dynamometer Setup" over
// CDynoSetup (dyno_setup.h), and "Select Engine", which offers the ratings of
// the engine data in one list.
#include "simulation/dyno_setup.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CDynamometer;
class CEngineSelect;
class CUnitSettings;
class QComboBox;
struct CEngineTables;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Select Engine": one rating chosen through rating type, year, engine type
// and rating among the engines of every vehicle type. OK needs a rating.
class CDynamometerEngineDlg : public QDialog {
    Q_OBJECT
public:
    CDynamometerEngineDlg(const CEngineTables& tables, const CUnitSettings& units, QWidget* parent = nullptr);
    ~CDynamometerEngineDlg() override;

    // The texts of the year, engine type and rating selected when OK was
    // pressed (or now, before it) with the rating id, a pair's for a pair.
    std::optional<DYNO_ENGINE_CHOICE> GetChoice() const;
    const CEngineSelect& Select() const { return *m_Select; }

    QComboBox* RatingTypeList() const { return m_RatingType; }
    QComboBox* YearList() const { return m_Year; }
    QListWidget* EngineTypeList() const { return m_EngineType; }
    QListWidget* RatingList() const { return m_Ratings; }
    QPushButton* OkButton() const { return m_Ok; }

private:
    std::unique_ptr<CEngineSelect> m_Select;
    QComboBox* m_RatingType = nullptr;
    QComboBox* m_Year = nullptr;
    QListWidget* m_EngineType = nullptr;
    QListWidget* m_Ratings = nullptr;
    QPushButton* m_Ok = nullptr;
};

// Shows "Select Engine" over parent with the ratings of the program's engine
// data, in the current user's units; the rating chosen, or nothing on Cancel
// (and, after telling the user, when the engine data holds none).
[[nodiscard]] std::optional<DYNO_ENGINE_CHOICE> ChooseDynoEngine(QWidget* parent);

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

    // The folder "&Browse..." opens in; empty: where an open dialog for
    // load profiles starts (FileDialogFolder).
    void SetBrowseFolder(const QString& folder) { m_BrowseFolder = folder; }
    const QString& BrowseFolder() const { return m_BrowseFolder; }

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
    QString m_BrowseFolder;
};
