#pragma once
// Document templates: what ties a kind of document to the view its windows
// show. A template makes new documents of its kind (a document factory), makes
// windows (a sub-window of the main window's MDI area holding a view from its
// view factory) for a document, and keeps the documents it made in the order
// they opened. The document manager keeps the templates in the order they were
// registered, and the MDI area that holds every window.
//
// A template whose document or view is not built yet is registered without
// the factory: it then makes no documents (CanOpenDocuments) or no windows
// (CanOpenViews), and the commands that would need it stay disabled.
#include "uikit/document_view.h"

#include <QMetaObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CDocManager;
class CTorvaneDoc;
class QMdiArea;
class QMdiSubWindow;

// The seven fields that describe a template's documents, in this order.
struct DOC_STRINGS {
    std::string windowTitle;
    std::string docName; // new documents are titled by it and a running number ("Config1")
    std::string fileNewName;
    std::string filterName; // for the file dialogs: "Configuration Files (*.cfg)"
    std::string filterExt;  // ".cfg"
    std::string regFileTypeId;
    std::string regFileTypeName;

    // The fields from one text, separated by line feeds; missing fields are
    // empty.
    static DOC_STRINGS Parse(const std::string& text);
    friend bool operator==(const DOC_STRINGS&, const DOC_STRINGS&) = default;
};

class CDocTemplate {
public:
    using DocumentFactory = std::function<std::unique_ptr<CTorvaneDoc>()>;
    // Makes a view of the document (the view joins the document's views).
    using ViewFactory = std::function<CDocumentView*(CTorvaneDoc&)>;

    // documentClass and viewClass name the classes the template stands for;
    // they only describe it.
    CDocTemplate(CDocManager& manager, unsigned resourceId, DOC_STRINGS strings, std::string documentClass,
                 std::string viewClass);
    // Deletes the documents still open, with their windows, without asking.
    ~CDocTemplate();
    CDocTemplate(const CDocTemplate&) = delete;
    CDocTemplate& operator=(const CDocTemplate&) = delete;

    unsigned GetResourceId() const { return m_ResourceId; }
    const DOC_STRINGS& GetDocStrings() const { return m_Strings; }
    const std::string& GetDocumentClass() const { return m_DocumentClass; }
    const std::string& GetViewClass() const { return m_ViewClass; }

    // Registration by the documents and views when they exist. A factory
    // given without its view class leaves GetViewKind empty.
    void SetDocumentFactory(DocumentFactory factory) { m_DocumentFactory = std::move(factory); }
    void SetViewFactory(ViewFactory factory)
    {
        m_ViewFactory = std::move(factory);
        m_ViewKind.reset();
    }
    template <class TDoc> void SetDocumentClass()
    {
        SetDocumentFactory([] { return std::make_unique<TDoc>(); });
    }
    // TView is made with the document as its one argument.
    template <class TView> void SetViewClass()
    {
        SetViewFactory([](CTorvaneDoc& document) -> CDocumentView* { return new TView(document); });
        m_ViewKind = CViewClass::Of<TView>();
    }
    // TView is made with the document and row, a row of a static table that
    // tells the template's windows from those of the class's other rows.
    template <class TView, class TRow> void SetViewClass(const TRow& row)
    {
        SetViewFactory([&row](CTorvaneDoc& document) -> CDocumentView* { return new TView(document, row); });
        m_ViewKind = CViewClass::OfRow<TView>(row);
    }
    // The class of the views the template makes, by which a command finds
    // the window it toggles; empty until SetViewClass.
    const std::optional<CViewClass>& GetViewKind() const { return m_ViewKind; }
    // Whether the template can make new documents with their first window.
    bool CanOpenDocuments() const { return m_DocumentFactory && m_ViewFactory; }
    // Whether it can make windows for a document.
    bool CanOpenViews() const { return static_cast<bool>(m_ViewFactory); }

    // A new, empty document in a new window: made, titled "<docName><n>",
    // OnNewDocument, the window shown and activated when makeVisible. Null when
    // the template cannot make one (reported), when its window cannot be made
    // (reported), or when OnNewDocument refuses (the user cancelled a save);
    // nothing is left open then.
    CTorvaneDoc* OpenNewDocument(bool makeVisible);
    // A document read from the file at path in a new window: made,
    // OnOpenDocument, the window shown and activated when makeVisible. Null
    // when the template cannot make one or its window (reported), or when
    // the document cannot read the file (it reports why); nothing is left
    // open then.
    CTorvaneDoc* OpenDocumentFile(const std::string& path, bool makeVisible);
    // A new window with a new view of document, in the MDI area, not yet
    // shown; null without a view factory or an MDI area.
    QMdiSubWindow* CreateNewFrame(CTorvaneDoc& document);
    // The view's initial update, then the window shown and activated when
    // makeVisible.
    void InitialUpdateFrame(QMdiSubWindow* frame, CTorvaneDoc& document, bool makeVisible);

    // The open documents in the order they opened (first is oldest).
    std::vector<CTorvaneDoc*> GetDocuments() const;
    bool HasDocuments() const { return !m_Documents.empty(); }

private:
    friend class CTorvaneDoc;

    CTorvaneDoc* addDocument(std::unique_ptr<CTorvaneDoc> document);
    // A new document of the template in a new window of its own (frame);
    // none, with the user told, when either cannot be made.
    CTorvaneDoc* makeDocumentInFrame(QMdiSubWindow*& frame);
    // Takes a closed document off the list and deletes it.
    void DeleteDocument(CTorvaneDoc* document);

    CDocManager& m_Manager;
    unsigned m_ResourceId;
    DOC_STRINGS m_Strings;
    std::string m_DocumentClass;
    std::string m_ViewClass;
    DocumentFactory m_DocumentFactory;
    ViewFactory m_ViewFactory;
    std::optional<CViewClass> m_ViewKind;
    std::vector<std::unique_ptr<CTorvaneDoc>> m_Documents;
    // New documents opened so far; the next default title counts on from it.
    int m_nUntitledCount = 0;
};

class CDocManager {
public:
    CDocManager();
    // Closes every document without asking, the last template's first.
    ~CDocManager();
    CDocManager(const CDocManager&) = delete;
    CDocManager& operator=(const CDocManager&) = delete;

    // Adds a template after the others.
    CDocTemplate& AddTemplate(unsigned resourceId, DOC_STRINGS strings, std::string documentClass,
                              std::string viewClass);
    // The templates in the order they were added.
    std::vector<CDocTemplate*> GetTemplates() const;
    bool HasTemplates() const { return !m_Templates.empty(); }

    // The area that holds the document windows (not owned; null for none).
    // The views learn from it when their window becomes active or stops
    // being it (CDocumentView::OnActivateView).
    void SetMdiArea(QMdiArea* area);
    QMdiArea* GetMdiArea() const;

private:
    void onSubWindowActivated(QMdiSubWindow* window);

    std::vector<std::unique_ptr<CDocTemplate>> m_Templates;
    QPointer<QMdiArea> m_MdiArea;
    QMetaObject::Connection m_Activation;
    QPointer<CDocumentView> m_ActiveView;
};
