#pragma once
// Which document and view of each kind is the current one: the selected
// configuration (the one commands act on), its results, the route and the
// comparisons, and how many configurations are open. Commands never hold a
// document of their own: they ask here. Reads the open documents from the
// templates as they are at the moment of asking.
#include "documents/doc_template_id.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class CConfigDoc;
class CDocManager;
class CDocTemplate;
class CDocumentView;
class CTorvaneDoc;
class CViewClass;

class CDocumentFinders {
public:
    explicit CDocumentFinders(const CDocManager& docManager);

    // None while no configuration is open; else the selected configuration,
    // or the one opened last when none is selected.
    CConfigDoc* GetCurrentConfigDoc() const;
    // The results of the current configuration's last run; without them the
    // last results document opened; none when there is none.
    CTorvaneDoc* GetCurrentResultsDoc() const;
    // The last results document opened.
    CTorvaneDoc* FindResultsDoc() const;
    // The first route document opened.
    CTorvaneDoc* FindRouteDoc() const;
    // The first performance (simulation) comparison document opened, skip
    // aside.
    CTorvaneDoc* FindPerfCompDoc(const CTorvaneDoc* skip = nullptr) const;
    CTorvaneDoc* FindSimCompDoc(const CTorvaneDoc* skip = nullptr) const;
    // An open view of that class on the current configuration.
    CDocumentView* FindConfigView(CViewClass viewClass) const;
    // An open view of that class on the results of the selected configuration
    // (none while none is selected).
    CDocumentView* FindResultsView(CViewClass viewClass) const;
    // An open view of that class on the performance comparison document.
    CDocumentView* FindPerfCompView(CViewClass viewClass) const;

    // Whether the current configuration has all its components; false
    // without one.
    bool IsCurrentConfigComplete() const;
    // Whether the route document has a route selected; false without one.
    bool HasCurrentRoute() const;
    // Whether the last results document holds a finished run; false without one.
    bool HasCurrentResults() const;

    // The configuration that commands act on; ignored while the selection is
    // held (a simulation run is in progress). The main window repaints at
    // once (its marks and caption follow the selected configuration).
    void SetSelectedConfig(CConfigDoc* document);
    CConfigDoc* GetSelectedConfig() const;
    // A window of a configuration, or of a run (which speaks for the
    // configuration that was run), selects that configuration.
    void DocumentViewActivated(CTorvaneDoc& document);
    // While held, only a run selects the configuration it runs.
    void HoldSelection(bool hold) { m_bSelectionHeld = hold; }
    bool IsSelectionHeld() const { return m_bSelectionHeld; }
    // The configuration being run becomes the selected one, without news.
    void SelectRunConfig(CConfigDoc* document);

    // The open configuration documents, as last counted.
    int GetOpenConfigCount() const { return m_nOpenConfigs; }
    // Counts them again (after a configuration has opened or closed).
    void CountOpenConfigs();
    // The current results are older than their configuration now.
    void MarkResultsOutdated();

    // Called whenever the selected configuration or the open configurations
    // change, so that the main window's caption and marks follow.
    void SetCurrentConfigListener(std::function<void()> listener)
    {
        m_CurrentConfigListener = std::move(listener);
    }
    // A configuration's title or statuses changed: the listener is told.
    void NotifyCurrentConfigChanged();
    // The window repainted when the selection changes (not owned; null for none).
    void SetMainWindow(QWidget* mainWindow) { m_pMainWindow = mainWindow; }

    // The template of that kind; null before the templates are registered.
    CDocTemplate* FindTemplate(DocTemplateId id) const;

private:
    const CDocManager& m_DocManager;
    QPointer<QWidget> m_pMainWindow;
    // Cleared by itself when the document goes.
    QPointer<CConfigDoc> m_pSelectedConfig;
    std::function<void()> m_CurrentConfigListener;
    int m_nOpenConfigs = 0;
    bool m_bSelectionHeld = false;
};
