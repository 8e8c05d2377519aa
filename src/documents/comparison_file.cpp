/*
 * Writes and reads a comparison's compound file as a chain of steps guarded by one HRESULT, so
 * that the first failure skips the rest. Writing goes header, summary, rows, then Commit, and
 * reading takes the parts in the same order, the rows coming from the caller's callback.
 * CAdditionSaves remembers the last failure shown, and the path helpers turn a title or typed name
 * into a full file name.
 */
#include "documents/comparison_file.h"

#include "foundation/messages.h"
#include "foundation/services.h"
#include "foundation/storage_helper.h"
#include "foundation/summary.h"
#include "uikit/wait_cursor.h"
#include "uikit/window_helpers.h"

#include <QApplication>
#include <QFileDialog>

#include <filesystem>

HRESULT WriteComparisonFile(const std::string& path, int kind, CSummary& summary,
                            const std::function<void()>& updateSummary,
                            const std::function<HRESULT(CStorageHelper&)>& writeBody)
{
    CWaitCursor wait;
    // The summary changes only with a save that succeeds.
    const CSummary before = summary;
    CStorageHelper root;
    HRESULT hr = root.CreateDocument(path);
    if (Succeeded(hr)) {
        updateSummary();
        hr = root.WriteHeader(kind);
    }
    if (Succeeded(hr))
        hr = summary.Write(root);
    if (Succeeded(hr))
        hr = writeBody(root);
    if (Succeeded(hr))
        hr = root.Commit();
    // updateSummary may already have changed the document's summary by now, so a failure of any
    // later step must undo it.
    if (Failed(hr))
        summary = before;
    return hr;
}

void CAdditionSaves::Report(const std::string& path, HRESULT result)
{
    if (Succeeded(result)) {
        m_Told = S_OK;
        m_ToldPath.clear();
        return;
    }
    // Both must match: a full disk told for one file is told again for another, but not twice in a
    // row for the same one.
    if (result == m_Told && path == m_ToldPath)
        return;
    m_Told = result;
    m_ToldPath = path;
    ShowSaveError(result, path);
}

bool OpenComparisonFile(const std::string& path, int kind, std::int16_t oldest, CSummary& summary,
                        const std::function<HRESULT(CStorageHelper&, std::int16_t)>& readBody)
{
    CWaitCursor wait;
    CStorageHelper root;
    HRESULT hr = root.OpenDocument(path);
    std::int16_t version = 0;
    int fileKind = 0;
    if (Succeeded(hr)) {
        hr = root.ReadHeader(version, fileKind);
        if (Succeeded(hr) && (version < oldest || fileKind != kind))
            hr = TORVANE_E_WRONGVERSION;
    }
    if (Succeeded(hr)) {
        // Read into a local first, so that an unreadable summary leaves the caller's as it was; hr
        // is not touched, and the rows are still read.
        CSummary read;
        if (Succeeded(read.Read(root)))
            summary = read;
        hr = readBody(root, version);
    }
    if (Failed(hr)) {
        ShowFileError(DocumentReadError(hr));
        return false;
    }
    return true;
}

std::optional<std::string> ChooseComparisonPath(const std::string& path, const std::string& title,
                                                const char* extension, const ComparisonSaveDialog& dialog)
{
    std::string proposed = path.empty() ? title : path;
    if (std::filesystem::path(proposed).extension().empty())
        proposed += extension;
    // With an empty path, proposed is a bare title and is put in the folder; a path already names
    // its own.
    if (const QString folder = FileDialogFolder(); path.empty() && !folder.isEmpty())
        proposed = (std::filesystem::path(folder.toStdString()) / proposed).string();
    std::optional<std::string> chosen = dialog(proposed);
    if (!chosen || chosen->empty())
        return std::nullopt;
    if (std::filesystem::path(*chosen).extension().empty())
        *chosen += extension;
    return chosen;
}

std::optional<std::string> ShowComparisonSaveDialog(const std::string& proposed, const char* filter)
{
    const QString chosen = QFileDialog::getSaveFileName(
        QApplication::activeWindow(), QCoreApplication::translate("ComparisonFile", "Save As"),
        QString::fromStdString(proposed), QCoreApplication::translate("ComparisonFile", filter));

    if (chosen.isEmpty())
        return std::nullopt;
    return chosen.toStdString();
}
