#pragma once
// "Build Route": the window over CRouteBuilder (route_builder.h). "Save" is
// the default button; Escape and "Cancel" drop the path and write nothing.
#include "simulation/route_builder.h"

#include <QDialog>

#include <functional>

class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// "Sort By:" City or Region, as both route dialogs offer it: two buttons of
// one group, in dialog, that carry the control ids given. sortByCity hears
// the choice when the user turns a button on (true for City).
class CSortByChoice {
public:
    CSortByChoice(QDialog* dialog, int cityControl, int regionControl, std::function<void(bool)> sortByCity);

    QRadioButton* City() const { return m_City; }
    QRadioButton* Region() const { return m_Region; }
    // The label and the two buttons at the end of row.
    void AddTo(QBoxLayout& row) const;
    // Turns on the button of byCity without telling sortByCity.
    void Show(bool byCity) const;

private:
    QLabel* m_Label;
    QRadioButton* m_City;
    QRadioButton* m_Region;
};

class CRouteBuilderDialog : public QDialog {
    Q_OBJECT
public:
    CRouteBuilderDialog(const ROUTE_NETWORK& network, QWidget* parent = nullptr);

    // The RouteId that "Save" gave the new route; -1 when it saved none.
    int GetNewRouteId() const { return m_Builder.GetNewRouteId(); }

    const CRouteBuilder& Builder() const { return m_Builder; }
    QComboBox* CategoryCombo() const { return m_Category; }
    QLineEdit* DescriptionEdit() const { return m_Description; }
    QComboBox* StartCombo() const { return m_Start; }
    QListWidget* EndList() const { return m_End; }
    QListWidget* PathList() const { return m_Path; }
    QPushButton* AddButton() const { return m_Add; }
    QPushButton* RemoveButton() const { return m_Remove; }
    QPushButton* SaveButton() const { return m_Save; }
    QRadioButton* CityButton() const { return m_City; }
    QRadioButton* RegionButton() const { return m_Region; }

    void accept() override;
    void reject() override;

private:
    void showLists();

    CRouteBuilder m_Builder;
    QComboBox* m_Category = nullptr;
    QLineEdit* m_Description = nullptr;
    QComboBox* m_Start = nullptr;
    QListWidget* m_End = nullptr;
    QListWidget* m_Path = nullptr;
    QPushButton* m_Add = nullptr;
    QPushButton* m_Remove = nullptr;
    QPushButton* m_Save = nullptr;
    QPushButton* m_Cancel = nullptr;
    QRadioButton* m_City = nullptr;
    QRadioButton* m_Region = nullptr;
};
