#pragma once
// "Engine Data Selection": the engine data editor's browser over every
// engine rating and cruise pair (every vehicle type), chosen by rating type,
// year, engine type and rating, with Add, View, Modify and Delete of the
// selected rating through the rating editor. The chooser and the table
// changes are CEngineDataEditing's; this binds them to the controls.
#include "dialogs/values/engine_data_editing.h"
#include "documents/tool_dialogs.h"

#include <QDialog>

#include <memory>

class CEngRatingEdDlg;
class CEngineSelectControls;
class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;

class CEngineSelDialog : public QDialog {
    Q_OBJECT
public:
    // The selection starts at the engine's rating.
    CEngineSelDialog(CEngineDataFile& engines, CCPEngineDataFile& pairs, const CEngine& engine,
                     QWidget* parent = nullptr);
    // The selection starts at the rating id.
    CEngineSelDialog(CEngineDataFile& engines, CCPEngineDataFile& pairs, std::uint16_t ratingId,
                     QWidget* parent = nullptr);
    ~CEngineSelDialog() override;

    const CEngineDataEditing& Editing() const { return *m_Editing; }
    QComboBox* RatingTypeList() const { return m_RatingType; }
    QComboBox* YearList() const { return m_Year; }
    QListWidget* EngineTypeList() const { return m_EngineType; }
    QListWidget* RatingList() const { return m_RatingList; }
    QPushButton* AddButton() const { return m_Add; }
    QPushButton* ViewButton() const { return m_View; }
    QPushButton* ModifyButton() const { return m_Modify; }
    QPushButton* DeleteButton() const { return m_Delete; }
    QPushButton* CloseButton() const { return m_Close; }

    // Runs the rating editor on the selection; after it the ratings are
    // loaded again and the lists refilled from the selection.
    void EditRating(RatingEditMode mode);

private:
    CEngineSelDialog(std::unique_ptr<CEngineDataEditing> editing, QWidget* parent);
    void build();
    void updateButtons();
    void onDelete();

    std::unique_ptr<CEngineDataEditing> m_Editing;
    CEngineSelectControls* m_Controls = nullptr;
    QComboBox* m_RatingType = nullptr;
    QComboBox* m_Year = nullptr;
    QListWidget* m_EngineType = nullptr;
    QListWidget* m_RatingList = nullptr;
    QCheckBox* m_CruiseRatings = nullptr;
    QPushButton* m_Add = nullptr;
    QPushButton* m_View = nullptr;
    QPushButton* m_Modify = nullptr;
    QPushButton* m_Delete = nullptr;
    QPushButton* m_Close = nullptr;
};

// Utilities > Engine Data Editor: the browser over the program's engine
// tables, started at the current configuration's engine.
class CEngineDataEditorTool : public CToolDialog {
public:
    explicit CEngineDataEditorTool(QWidget* parent = nullptr) : m_Parent(parent) {}
    void Run(CConfigDoc* current) override;

private:
    QWidget* m_Parent;
};
