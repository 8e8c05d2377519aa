#pragma once
// The base of every view: a widget that shows one document in a sub-window of
// the main window (CTorvaneChildWnd). The view joins its document's view list
// when it is made and leaves it when it is destroyed; the last view to leave
// closes the document. The document tells its views of changes (OnUpdate).
//
// A view that draws into a chart, a table or a scroll area holds that widget
// as its child in a layout.
#include <QWidget>

class CTorvaneDoc;
class QMdiSubWindow;

class CDocumentView : public QWidget {
    Q_OBJECT
public:
    explicit CDocumentView(CTorvaneDoc& document, QWidget* parent = nullptr);
    ~CDocumentView() override;

    // Null once the document has gone before the view (only while the program
    // shuts down).
    CTorvaneDoc* GetDocument() const { return m_pDocument; }
    // The sub-window that holds the view; null when it is in none.
    QMdiSubWindow* GetParentFrame() const;

    // Once, before the view's window is first shown: OnUpdate without a sender
    // or hint.
    virtual void OnInitialUpdate();
    // The document has changed. sender is the view that made the change (it
    // is not told); hint and hintObject say what changed, in terms the
    // document and its views agree on; 0 and null mean anything. Repaints.
    virtual void OnUpdate(CDocumentView* sender, long hint, QObject* hintObject);
    // The view's window has become the active one, or (activate false) has
    // stopped being it. The host hears of the document whose window it is
    // (a view of a configuration makes that configuration the selected one).
    virtual void OnActivateView(bool activate);
    // Whether the sub-window's caption follows the document's title; a view
    // that writes its own caption answers false.
    virtual bool TakesDocumentTitle() const { return true; }
    // Whether closing the view closes its document's other windows, and so
    // the document: then closing it asks to save changes as closing the last
    // window does.
    virtual bool ClosesDocument() const { return false; }
    // The commands the view answers itself while it is the active one (Edit
    // > Copy): whether it can now, and running it.
    virtual bool IsCommandEnabled(int id) const;
    virtual void OnCommand(int id);

private:
    friend class CTorvaneDoc;
    CTorvaneDoc* m_pDocument;
};

// A view class as a value, for the questions that take one (FindView,
// ToggleView): it matches the views of that class and of the classes derived
// from it, by the C++ type (dynamic_cast), so a view class needs nothing more
// than to derive from CDocumentView.
//     doc.ToggleView(CViewClass::Of<CGradeability>(), app.GetTemplate(...));
// One class may serve several kinds of window that differ only in a row of a
// table it is made with: OfRow matches the views of the class made with that
// row (TView::GetRow() gives the row it was made with), and no others.
class CViewClass {
public:
    template <class TView> static CViewClass Of() { return CViewClass(&isKindOf<TView>, nullptr); }
    // row must outlive every use of the value: a row of a static table.
    template <class TView, class TRow> static CViewClass OfRow(const TRow& row)
    {
        return CViewClass(&showsRow<TView, TRow>, &row);
    }

    bool Matches(const CDocumentView& view) const { return m_IsKindOf(view, m_Row); }

private:
    using KindTest = bool (*)(const CDocumentView&, const void* row);
    CViewClass(KindTest test, const void* row) : m_IsKindOf(test), m_Row(row) {}

    template <class TView> static bool isKindOf(const CDocumentView& view, const void*)
    {
        return dynamic_cast<const TView*>(&view) != nullptr;
    }
    template <class TView, class TRow> static bool showsRow(const CDocumentView& view, const void* row)
    {
        const auto* shown = dynamic_cast<const TView*>(&view);
        return shown && &shown->GetRow() == static_cast<const TRow*>(row);
    }

    KindTest m_IsKindOf;
    const void* m_Row;
};
