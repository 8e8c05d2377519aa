#pragma once
// "Select Route": the choice of the route a simulation runs on, from the
// program's route tables.
#include "simulation/route_choice.h"
#include "simulation/route_select.h"

#include <QDialog>

#include <optional>

// Shows "Select Route" over parent with the route currentRouteId (-1 for
// none) preselected in the direction reversed. On OK the route chosen then,
// whose id is -1 when the lists held none; nothing on Cancel. The user may
// build or delete routes from the dialog; such changes are saved when they
// are made, whatever the answer.
[[nodiscard]] std::optional<ROUTE_CHOICE> ChooseRoute(QWidget* parent, int currentRouteId, bool reversed);

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

// The window over CRouteSelect (route_select.h). "&New Route..." opens
// "Build Route" (CRouteBuilderDialog) and makes its new route the current
// one; "&Delete Route" deletes the current route when the user built it.
class CRouteSelectDialog : public QDialog {
    Q_OBJECT
public:
    // The lists open on route currentRouteId driven reversed, or, for a
    // route the tables do not have, on category 0.
    CRouteSelectDialog(const ROUTE_NETWORK& network, int currentRouteId, bool reversed,
                       QWidget* parent = nullptr);

    // The route current when OK was pressed (or now, before it).
    ROUTE_CHOICE GetChoice() const { return m_Select.GetChoice(); }

    const CRouteSelect& Select() const { return m_Select; }
    QComboBox* CategoryCombo() const { return m_Category; }
    QListWidget* OriginList() const { return m_Origins; }
    QListWidget* DestinationList() const { return m_Destinations; }
    QLabel* PathLabel() const { return m_PathLabel; }
    QListWidget* PathList() const { return m_Path; }
    QPushButton* NewRouteButton() const { return m_NewRoute; }
    QPushButton* DeleteRouteButton() const { return m_DeleteRoute; }
    QRadioButton* CityButton() const { return m_City; }
    QRadioButton* RegionButton() const { return m_Region; }
    QPushButton* OkButton() const { return m_Ok; }

private:
    void showLists();
    void newRoute();

    ROUTE_NETWORK m_Network;
    CRouteSelect m_Select;
    QComboBox* m_Category = nullptr;
    QListWidget* m_Origins = nullptr;
    QListWidget* m_Destinations = nullptr;
    QLabel* m_PathLabel = nullptr;
    QListWidget* m_Path = nullptr;
    QPushButton* m_NewRoute = nullptr;
    QPushButton* m_DeleteRoute = nullptr;
    QRadioButton* m_City = nullptr;
    QRadioButton* m_Region = nullptr;
    QPushButton* m_Ok = nullptr;
    QPushButton* m_Cancel = nullptr;
};
