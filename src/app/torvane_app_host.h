#pragma once
// The application as the kit, the documents and the views see it: each
// question goes to the part of the application that answers it. Made by the
// application, which installs it as the one document host while it lives.
#include "documents/app_host.h"

class CTorvaneApp;

class CTorvaneAppHost final : public CAppHost {
public:
    // Installs itself, and puts the host before it back when it goes.
    explicit CTorvaneAppHost(CTorvaneApp& app);
    ~CTorvaneAppHost() override;
    CTorvaneAppHost(const CTorvaneAppHost&) = delete;
    CTorvaneAppHost& operator=(const CTorvaneAppHost&) = delete;

    const CTorvaneDoc* CurrentRouteDocument() const override;
    const CTorvaneDoc* CurrentConfigDocument() const override;
    const CTorvaneDoc* CurrentResultsDocument() const override;
    bool HasCurrentRoute() const override;
    bool IsCurrentConfigComplete() const override;
    bool HasCurrentResults() const override;
    void AddToRecentFileList(const std::string& path) override;
    void DocumentViewActivated(CTorvaneDoc& document) override;

    QWidget* GetMainWindow() const override;
    CDocTemplate& GetTemplate(DocTemplateId id) override;

    CConfigDoc* GetCurrentConfigDoc() const override;
    CTorvaneDoc* FindResultsDoc() const override;
    CTorvaneDoc* FindRouteDoc() const override;
    CTorvaneDoc* FindPerfCompDoc() const override;
    CTorvaneDoc* FindSimCompDoc() const override;

    void NotifyCurrentConfigChanged() override;
    void SetSelectedConfig(CConfigDoc* document) override;
    void MarkResultsOutdated() override;
    void CountOpenConfigs() override;
    void SetSaveFolder(const std::string& folder) override;

    void SetSuppressAutoComparison(bool suppress) override;
    void AddToAutoPerfComparison(CConfigDoc& document, const std::string& name) override;
    void RemoveFromAutoPerfComparison(const std::string& name) override;
    void RemoveFromAutoSimComparison(const std::string& name) override;

    bool GetRunRoundTrip() const override;
    void SetRunRoundTrip(bool roundTrip) override;

    CSettingsStore& Settings() override;
    CFeatureTracker& Features() override;
    const std::string& GetPrintFontFace() const override;
    int GetLineHeight11pt() const override;
    int GetLineHeight8pt() const override;
    int GetLineHeightSmall() const override;
    CClipboardText& ClipboardText() override;
    QPrinter& Printer() override;
    CAppSeams& Seams() override;

private:
    CTorvaneApp& m_App;
    CDocumentHost* m_Previous;
};
