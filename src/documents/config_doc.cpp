#include "documents/config_doc.h"

#include "documents/app_seams.h"
#include "documents/results_doc.h"

#include "dataset/data_file_manager.h"
#include "documents/app_host.h"
#include "documents/string_ids.h"
#include "foundation/current_user.h"
#include "foundation/message_sink.h"
#include "foundation/messages.h"
#include "foundation/services.h"
#include "foundation/string_table.h"
#include "model/advisory_notes_window.h"
#include "model/component_streams.h"
#include "model/config.h"
#include "model/config_document_file.h"
#include "model/engine.h"
#include "model/transmission.h"
#include "uikit/wait_cursor.h"
#include "uikit/window_helpers.h"

#include <QApplication>
#include <QFileDialog>
#include <QString>

#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace {

// The file filter of the Save dialog, the configuration template's first.
constexpr const char* CONFIG_FILTER =
    QT_TRANSLATE_NOOP("CConfigDoc", "Configuration Files (*.cfg);;All Files (*.*)");
constexpr const char* CONFIG_EXTENSION = ".cfg";

[[nodiscard]] std::optional<std::string> showSaveFileDialog(const std::string& proposed)
{
    const QString chosen = QFileDialog::getSaveFileName(
        QApplication::activeWindow(), QString::fromStdString(LoadStringOrThrow(IDS_SAVE_CONFIGURATION_FILE)),
        QString::fromStdString(proposed), QCoreApplication::translate("CConfigDoc", CONFIG_FILTER));

    if (chosen.isEmpty())
        return std::nullopt;
    return chosen.toStdString();
}

// The application's Save dialog, or the real one.
CAppSeams::SaveFileDialog saveFileDialog()
{
    return AppSeam(&CAppSeams::configSaveDialog, CAppSeams::SaveFileDialog(showSaveFileDialog));
}

// A file the user may replace: readable and writable, not marked read-only,
// in a folder where the new file can be renamed over it. The permission
// bits are asked too: a file marked read-only stays so even for a user whom
// the system would let write it.
bool isWritableFile(const std::filesystem::path& path)
{
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::is_regular_file(status))
        return false;
    if ((status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none)
        return false;
    if (::access(path.c_str(), R_OK | W_OK) != 0)
        return false;
    std::filesystem::path folder = path.parent_path();
    if (folder.empty())
        folder = ".";
    const auto folderStatus = std::filesystem::status(folder, error);
    if (error ||
        (folderStatus.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none)
        return false;
    return ::access(folder.c_str(), W_OK) == 0;
}

// The file name part of a path has no extension.
bool hasNoExtension(const std::string& path)
{
    return std::filesystem::path(path).filename().string().find('.') == std::string::npos;
}

} // namespace

CConfigDoc::CConfigDoc() : m_pConfig(std::make_unique<CConfig>()) {}

CConfigDoc::~CConfigDoc() = default;

CApplication& CConfigDoc::GetApplication()
{
    return m_pConfig->GetApplication();
}
CEngine& CConfigDoc::GetEngine()
{
    return m_pConfig->GetEngine();
}
CTransmission& CConfigDoc::GetTransmission()
{
    return m_pConfig->GetTransmission();
}
CTires& CConfigDoc::GetTires()
{
    return m_pConfig->GetTires();
}
CAxles& CConfigDoc::GetAxles()
{
    return m_pConfig->GetAxles();
}
CAccessories& CConfigDoc::GetAccessories()
{
    return m_pConfig->GetAccessories();
}
CDrivelineData CConfigDoc::GetDriveline() const
{
    return m_pConfig->GetDriveline();
}

std::int32_t CConfigDoc::GetComponentStatus(int index) const
{
    return m_pConfig->GetStatus(index);
}

bool CConfigDoc::OnNewDocument()
{
    if (!CTorvaneDoc::OnNewDocument())
        return false;
    m_pConfig->ResetStatus();
    if (CAppHost* app = GetAppHost())
        app->NotifyCurrentConfigChanged();
    return true;
}

bool CConfigDoc::OnOpenDocument(const std::string& path)
{
    // The other configurations are asked to save their changes; a cancelled
    // question ends the open before the file changes anything.
    if (!CTorvaneDoc::OnOpenDocument(path))
        return false;
    CAppHost* app = GetAppHost();

    CONFIG_DOCUMENT read;
    HRESULT hr = S_OK;
    {
        CWaitCursor wait;
        hr = ReadConfigDocument(path, read);
    }
    if (Failed(hr)) {
        ShowFileError(DocumentReadError(hr));
        return false;
    }

    // The whole file is read: only now does it change anything.
    CConfigStatusObserver* observer = m_pConfig->GetStatusObserver();
    m_pConfig = std::move(read.config);
    m_pConfig->SetStatusObserver(observer);
    static_cast<CSummary&>(*this) = read.summary;
    m_nFileMajor = read.major;
    m_nFileMinor = read.minor;
    if (CCurrentCustomer* customer = GetCurrentCustomer())
        *customer = read.customer;
    // Not stored in the file: rebuilt from the tables on every open.
    m_Editing.LoadRegenerationDefaults(true);
    SetPathName(path, true);
    SetModifiedFlag(false);
    if (app) {
        app->SetSelectedConfig(this);
        app->SetSuppressAutoComparison(false);
        app->AddToAutoPerfComparison(*this, "auto");
        app->SetSuppressAutoComparison(true);
        app->MarkResultsOutdated();
    }
    RefreshViews();
    // Offers to show the notes when the configuration has some.
    m_pConfig->UpdateAdvisoryNotes(0, 0, true);
    return true;
}

bool CConfigDoc::OnSaveDocument(const std::string& path)
{
    CSummary summary = *this;
    UpdateConfigSummary(summary, *m_pConfig);
    const CCurrentCustomer* current = GetCurrentCustomer();
    HRESULT hr = S_OK;
    {
        CWaitCursor wait;
        hr = WriteConfigDocument(path, *m_pConfig, current ? *current : CCurrentCustomer(), summary);
    }
    if (Failed(hr)) {
        ShowSaveError(hr, path);
        return false;
    }
    static_cast<CSummary&>(*this) = summary;
    m_nFileMajor = 1;
    m_nFileMinor = 7;
    SetModifiedFlag(false);
    return true;
}

bool CConfigDoc::SaveDocument(bool saveAs)
{
    std::string path = GetPathName();
    // The document's own completeness, not that of whichever configuration
    // is current: the one saved is this one.
    const bool direct = !saveAs && !path.empty() && isWritableFile(path) && IsConfigComplete();
    if (!direct) {
        std::string proposed = GetTitle();
        if (proposed.find('.') == std::string::npos)
            proposed += CONFIG_EXTENSION;
        CAppHost* app = GetAppHost();
        if (const QString folder = FileDialogFolder(); !folder.isEmpty())
            proposed = (std::filesystem::path(folder.toStdString()) / proposed).string();
        const std::optional<std::string> chosen = saveFileDialog()(proposed);
        if (!chosen || chosen->empty())
            return false;
        path = *chosen;
        // Only the file name counts: a folder whose name holds a dot does not
        // give the file an extension.
        if (hasNoExtension(path))
            path += CONFIG_EXTENSION;
        if (app) {
            const std::size_t slash = path.find_last_of('/');
            app->SetSaveFolder(slash == std::string::npos ? path : path.substr(0, slash));
        }
    }
    if (!OnSaveDocument(path))
        return false;
    SetPathName(path, true);
    return true;
}

void CConfigDoc::SetTitle(const std::string& title)
{
    CTorvaneDoc::SetTitle(title);
    if (CAppHost* app = GetAppHost())
        app->NotifyCurrentConfigChanged();
}

void CConfigDoc::SetFileVersion(int major, int minor)
{
    m_nFileMajor = major;
    m_nFileMinor = minor;
}

bool CConfigDoc::IsPreDrivelineFile() const
{
    return !IsVersionAbove16(m_nFileMajor, m_nFileMinor);
}

void CConfigDoc::OnCloseDocument()
{
    // The results of the last run go with their configuration; they leave it
    // alone as they go (no save question from them: this one is closing).
    if (auto* results = qobject_cast<CResultsDoc*>(m_Results.GetResultsDoc())) {
        m_Results.SetResultsDoc(nullptr);
        results->SetConfigDoc(nullptr);
        results->OnCloseDocument();
    }
    CAppHost* app = GetAppHost();
    if (app && !GetTitle().empty() && IsConfigComplete())
        app->RemoveFromAutoPerfComparison(GetTitle());
    // The statuses go with the document. The main window is not told mark by
    // mark: it may be closing itself (its windows close their documents), and
    // the recount below has it show the configuration that remains current.
    m_pConfig->SetStatusObserver(nullptr);
    // The notes window may show this configuration's notes; it goes with it.
    if (IsConfigWarnDlgOpen())
        DestroyConfigWarnDlg();
    for (int component = 0; component < CONFIG_COMPONENT_COUNT; ++component)
        m_pConfig->SetStatus(component, STATUS_NOT_SET);
    CTorvaneDoc::OnCloseDocument();
    // This document is gone now; the application's link to it with it.
    if (app)
        app->CountOpenConfigs();
}

bool CConfigDoc::IsConfigComplete() const
{
    return m_pConfig->IsComplete();
}

void CConfigDoc::SetComponentStatus(int index, std::int32_t value)
{
    m_pConfig->SetStatus(index, value);
}

void CConfigDoc::SetConfig(std::unique_ptr<CConfig> config)
{
    if (!config)
        return;
    config->SetStatusObserver(m_pConfig->GetStatusObserver());
    m_pConfig = std::move(config);
    // The marks show the configuration now in force.
    for (int component = 0; component < CONFIG_COMPONENT_COUNT; ++component)
        m_pConfig->SetStatus(component, m_pConfig->GetStatus(component));
}
