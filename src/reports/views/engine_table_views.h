#pragma once
// The engine power and engine torque table views: the engine power table of a
// configuration (rated, cruise and limited curves), framed in the middle half
// of the layout width. Each keeps its own table in its own cache slot of the
// configuration document, built at its first drawing in the units of that
// moment and dropped with the document's other results when the configuration
// changes. No template and no command opens them: they are made by their
// class name (RuntimeViewFactory). They have no Edit > Copy.
#include "reports/views/torvane_view.h"
#include "uikit/doc_template.h"

#include <string>
#include <string_view>

class CConfigDoc;
class CEnginePowerTable;
enum class ResultSlot : int;

class CEngineTableView : public CTorvaneView {
    Q_OBJECT
public:
    CEngineTableView(CTorvaneDoc& document, ResultSlot slot);

    CConfigDoc* GetConfigDoc() const;
    // The document's configuration; none without a configuration document.
    CConfig* GetConfig() const override;

    // The table from two lines below the top, in a frame that allows an 8 pt
    // line for every heading line and row plus one, its outline lower when
    // the rows need more room.
    void OnDraw(CCanvas& dc) override;
    // Opens as wide as its table.
    void OnInitialUpdate() override;
    bool IsCommandEnabled(int id) const override;
    void OnCommand(int id) override;

private:
    ResultSlot m_Slot;
};

class CEngPowerTableView final : public CEngineTableView {
    Q_OBJECT
public:
    explicit CEngPowerTableView(CTorvaneDoc& document);
    std::string GetViewTitle() const override;
};

class CEngTorqueTableView final : public CEngineTableView {
    Q_OBJECT
public:
    explicit CEngTorqueTableView(CTorvaneDoc& document);
    std::string GetViewTitle() const override;
};

// The frame divisor of the engine table views: from 1/4 to 3/4 of the layout
// width.
constexpr int ENGINE_TABLE_SPAN = 4;

// The rectangle the engine power table is drawn into when its top edge is at
// top: left W / 4 + the left margin, right 3 W / 4 - the right margin, bottom
// top - (heading lines + rows + 1) x the 8 pt line step.
CanvasRect EngineTableViewRect(const CLineDrawer& drawing, int top, const CDataTable& table);

// The factory of a view class that no template names, by that class's name;
// empty for any other name.
CDocTemplate::ViewFactory RuntimeViewFactory(std::string_view className);
