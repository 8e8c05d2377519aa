#pragma once
// What the documents and the views over them ask of the application that
// hosts them: its windows and templates, the current documents, the news that
// a configuration changed, the automatic comparisons, the round trip of the
// run under way, and the session's settings, feature use, print fonts,
// clipboard grid and printer. The documents sit below the application and
// never name it: the application implements this and installs it for its
// lifetime. It is the kit's document host too, so one installation serves
// both layers. Without a host (documents and views made on their own, as
// tests do) the callers act as they would with no main window.
#include "documents/doc_template_id.h"
#include "uikit/document_host.h"

#include <string>

class CAppSeams;
class CClipboardText;
class CConfigDoc;
class CDocTemplate;
class CFeatureTracker;
class CSettingsStore;
class CTorvaneDoc;
class QPrinter;
class QWidget;

class CAppHost : public CDocumentHost {
public:
    // The settings key below which the program's profile sections live.
    static constexpr const char* PROFILE_KEY = "Software\\Torvane\\Torvane";

    // --- Windows and templates
    // The main window (null for none): the parent of the documents' modal
    // questions.
    virtual QWidget* GetMainWindow() const = 0;
    virtual CDocTemplate& GetTemplate(DocTemplateId id) = 0;

    // --- Current documents
    // The selected configuration, or the one opened last; null for none.
    virtual CConfigDoc* GetCurrentConfigDoc() const = 0;
    // The last results document opened; null for none.
    virtual CTorvaneDoc* FindResultsDoc() const = 0;
    // The first route document opened; null for none.
    virtual CTorvaneDoc* FindRouteDoc() const = 0;
    // The first performance and simulation comparison documents opened.
    virtual CTorvaneDoc* FindPerfCompDoc() const = 0;
    virtual CTorvaneDoc* FindSimCompDoc() const = 0;

    // --- News of the configurations
    // A configuration's title or statuses changed.
    virtual void NotifyCurrentConfigChanged() = 0;
    // document becomes the configuration that commands act on.
    virtual void SetSelectedConfig(CConfigDoc* document) = 0;
    // The current results are older than their configuration now.
    virtual void MarkResultsOutdated() = 0;
    // A configuration has opened or closed.
    virtual void CountOpenConfigs() = 0;
    // A document was saved in folder, where the file dialogs open next.
    virtual void SetSaveFolder(const std::string& folder) = 0;

    // --- Automatic comparisons
    virtual void SetSuppressAutoComparison(bool suppress) = 0;
    virtual void AddToAutoPerfComparison(CConfigDoc& document, const std::string& name) = 0;
    virtual void RemoveFromAutoPerfComparison(const std::string& name) = 0;
    virtual void RemoveFromAutoSimComparison(const std::string& name) = 0;

    // --- The Run Simulation command under way
    // Its round trip: the first configuration's answer, preset for the others.
    virtual bool GetRunRoundTrip() const = 0;
    virtual void SetRunRoundTrip(bool roundTrip) = 0;

    // --- The session
    virtual CSettingsStore& Settings() = 0;
    virtual CFeatureTracker& Features() = 0;
    virtual const std::string& GetPrintFontFace() const = 0;
    virtual int GetLineHeight11pt() const = 0;
    virtual int GetLineHeight8pt() const = 0;
    virtual int GetLineHeightSmall() const = 0;
    // The one grid that Edit > Copy of every view fills.
    virtual CClipboardText& ClipboardText() = 0;
    // The session's printer, where reports go.
    virtual QPrinter& Printer() = 0;
    // Where the application's dialogs are put in, by the program or a test.
    virtual CAppSeams& Seams() = 0;
};

// The document host in force when it is an application's; null otherwise.
// It is installed as the kit's host (SetDocumentHost).
CAppHost* GetAppHost();
