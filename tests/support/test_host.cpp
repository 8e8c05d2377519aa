/*
 * Serves as the document host while a test runs: it owns the document manager with its templates
 * and the finders that know the current documents, and passes many host calls straight on to those
 * finders. Construction installs the host and registers the templates only when the data files'
 * load mask is 0; without templates, NewDocument returns null. Files are opened through the
 * template whose extension matches or whose kind the caller names, and the open configurations are
 * counted again after one is made or opened. Destruction puts the earlier host back, so nested
 * hosts must go in the reverse order of their making.
 */
#include "test_host.h"

#include "documents/config_doc.h"
#include "documents/document_templates.h"
#include "model/config.h"
#include "model/default_engine.h"
#include "model/engine.h"
#include "uikit/blank_view.h"
#include "uikit/torvane_doc.h"

#include <QMdiArea>
#include <QPrinter>

#include <algorithm>
#include <cctype>
#include <filesystem>

CTestHost::CTestHost(DataLoad load, Views views)
    : m_TestServices(load), m_DocManager(std::make_unique<CDocManager>()),
      m_Finders(std::make_unique<CDocumentFinders>(*m_DocManager))
{
    m_PreviousHost = SetDocumentHost(this);
    if (DataFilesLoadMask() == 0) {
        RegisterDocumentTemplates(*m_DocManager);
        // For any other choice the factories are left alone and the views are bound afterwards, as
        // CReportsTestHost does in its own constructor.
        if (views == Views::Blank) {
            for (CDocTemplate* docTemplate : m_DocManager->GetTemplates())
                docTemplate->SetViewFactory(
                    [](CTorvaneDoc& document) -> CDocumentView* { return new CBlankView(document); });
        }
    }
}

CTestHost::~CTestHost()
{
    // The documents go first, while the services and the host they may use
    // are still there.
    m_Finders.reset();
    // The finders were built on this manager, so they are released before it.
    m_DocManager.reset();
    SetDocumentHost(m_PreviousHost);
}

void CTestHost::SetPrintFonts(const std::string& face, int lineHeight11pt, int lineHeight8pt,
                              int lineHeightSmall)
{
    m_PrintFontFace = face;
    m_LineHeights[0] = lineHeight11pt;
    m_LineHeights[1] = lineHeight8pt;
    m_LineHeights[2] = lineHeightSmall;
}

void CTestHost::SetMainWindow(QWidget* mainWindow, QMdiArea* mdiArea)
{
    m_MainWindow = mainWindow;
    m_Finders->SetMainWindow(mainWindow);
    m_DocManager->SetMdiArea(mdiArea);
}

CTorvaneDoc* CTestHost::NewDocument(CDocTemplate* docTemplate, bool makeVisible)
{
    // The pointer is only compared until it turns up among the registered templates. A null one,
    // which FindTemplate can give, therefore matches nothing and ends in a null result.
    for (CDocTemplate* registered : m_DocManager->GetTemplates()) {
        if (registered == docTemplate)
            return registered->OpenNewDocument(makeVisible);
    }
    return nullptr;
}

CConfigDoc* CTestHost::NewConfiguration()
{
    auto* config =
        qobject_cast<CConfigDoc*>(NewDocument(m_Finders->FindTemplate(DocTemplateId::Config), true));
    if (!config)
        return nullptr;
    // A document exists here only if a template was registered, and the constructor does that only
    // after the data loaded, so the engine table is there to give the default record.
    config->GetEngine().SetRating(DefaultEngineRecord(DataFiles().GetEngineDataFile()));
    m_Finders->CountOpenConfigs();
    return config;
}

CTorvaneDoc* CTestHost::OpenDocumentFile(const std::string& path)
{
    // The extension keeps its dot and is made lower case: Truck.CFG gives ".cfg", which matches a
    // filterExt of ".cfg". A filterExt without the dot or with capitals would never match.
    std::string extension = std::filesystem::path(path).extension().string();
    // The parameter is an unsigned char because tolower is undefined for the negative values a
    // plain char can have for bytes outside ASCII.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The first kind in this list whose extension fits is used. A kind that is not listed can be
    // opened only through the overload that takes the kind.
    for (const DocTemplateId kind :
         {DocTemplateId::Results, DocTemplateId::PerfComp, DocTemplateId::SimComp, DocTemplateId::Config}) {
        const CDocTemplate* docTemplate = m_Finders->FindTemplate(kind);
        if (docTemplate && extension == docTemplate->GetDocStrings().filterExt)
            return OpenDocumentFile(path, kind);
    }
    return nullptr;
}

CTorvaneDoc* CTestHost::OpenDocumentFile(const std::string& path, DocTemplateId kind)
{
    CDocTemplate* docTemplate = m_Finders->FindTemplate(kind);
    if (!docTemplate)
        return nullptr;
    CTorvaneDoc* document = docTemplate->OpenDocumentFile(path, true);
    // The count is taken even when the open returned null, and that null goes back to the caller
    // to check.
    if (kind == DocTemplateId::Config)
        m_Finders->CountOpenConfigs();
    return document;
}

// Only documents are closed; the templates stay registered, so the same host can go on to open
// others.
void CTestHost::CloseAllDocuments()
{
    for (CDocTemplate* docTemplate : m_DocManager->GetTemplates()) {
        for (CTorvaneDoc* document : docTemplate->GetDocuments())
            document->OnCloseDocument();
    }
}

// This query and the ones after it ask the finders on each call and keep no copy here, so an
// answer is as current as the finders are.
const CTorvaneDoc* CTestHost::CurrentRouteDocument() const
{
    return m_Finders->FindRouteDoc();
}
const CTorvaneDoc* CTestHost::CurrentConfigDocument() const
{
    return m_Finders->GetCurrentConfigDoc();
}
const CTorvaneDoc* CTestHost::CurrentResultsDocument() const
{
    return m_Finders->FindResultsDoc();
}
bool CTestHost::HasCurrentRoute() const
{
    return m_Finders->HasCurrentRoute();
}
bool CTestHost::IsCurrentConfigComplete() const
{
    return m_Finders->IsCurrentConfigComplete();
}
bool CTestHost::HasCurrentResults() const
{
    return m_Finders->HasCurrentResults();
}

void CTestHost::AddToRecentFileList(const std::string& path)
{
    // Paths are kept in the order of the calls, repeats included: the same path added twice gives
    // two entries.
    m_RecentFiles.push_back(path);
}

void CTestHost::DocumentViewActivated(CTorvaneDoc& document)
{
    m_Finders->DocumentViewActivated(document);
}

CDocTemplate& CTestHost::GetTemplate(DocTemplateId id)
{
    // The value of the id is the index, so the templates must be registered in the order of
    // DocTemplateId. Unlike FindTemplate, this has no null answer, so the caller must know that
    // the data loaded and the templates exist.
    return *m_DocManager->GetTemplates().at(static_cast<std::size_t>(id));
}

CConfigDoc* CTestHost::GetCurrentConfigDoc() const
{
    return m_Finders->GetCurrentConfigDoc();
}
CTorvaneDoc* CTestHost::FindResultsDoc() const
{
    return m_Finders->FindResultsDoc();
}
CTorvaneDoc* CTestHost::FindRouteDoc() const
{
    return m_Finders->FindRouteDoc();
}
CTorvaneDoc* CTestHost::FindPerfCompDoc() const
{
    return m_Finders->FindPerfCompDoc();
}
CTorvaneDoc* CTestHost::FindSimCompDoc() const
{
    return m_Finders->FindSimCompDoc();
}
void CTestHost::NotifyCurrentConfigChanged()
{
    m_Finders->NotifyCurrentConfigChanged();
}
void CTestHost::SetSelectedConfig(CConfigDoc* document)
{
    m_Finders->SetSelectedConfig(document);
}
void CTestHost::MarkResultsOutdated()
{
    m_Finders->MarkResultsOutdated();
}
void CTestHost::CountOpenConfigs()
{
    m_Finders->CountOpenConfigs();
}

QPrinter& CTestHost::Printer()
{
    // Made on the first call, so a host that never prints creates no printer. Later calls return
    // the same object, and settings changed on it stay in force for the next caller.
    if (!m_Printer)
        m_Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_Printer;
}
