/*
 * Saves and opens a comparison document through the shared file routines, lending them its summary
 * and the derived class's rows as callbacks. Save and Save As both end in saveTo, which takes the
 * new path only once OnSaveDocument has succeeded. Failures travel as an HRESULT from writeFile: a
 * save the user asked for shows its failure each time, while saveAddition passes it through
 * m_AdditionSaves, which mutes repeats.
 */
#include "documents/comparison_doc.h"

#include "documents/app_host.h"
#include "foundation/feature_tracker.h"
#include "foundation/messages.h"
#include "foundation/storage_helper.h"

#include <optional>

CComparisonDoc::CComparisonDoc(const SFileKind& kind) : m_Kind(kind) {}

CComparisonDoc::~CComparisonDoc() = default;

void CComparisonDoc::OnFileSave()
{
    if (CAppHost* app = GetAppHost())
        app->Features().UseFeature(m_Kind.saveFeature);
    // A save that fails has told the user why; the document stays as it is.
    if (GetPathName().empty())
        static_cast<void>(SaveDocument(true));
    else
        static_cast<void>(saveTo(GetPathName()));
}

void CComparisonDoc::OnFileSaveAs()
{
    if (CAppHost* app = GetAppHost())
        app->Features().UseFeature(m_Kind.saveFeature);
    // As above.
    static_cast<void>(SaveDocument(true));
}

void CComparisonDoc::UpdateSummary()
{
    PrepareForSave();
    m_Title = storeComment();
    m_Comments = m_Title;
}

HRESULT CComparisonDoc::writeFile(const std::string& path)
{
    // UpdateSummary runs inside the write, so a later failure there rolls the title and comments
    // back with the rest of the summary.
    const HRESULT hr = WriteComparisonFile(
        path, m_Kind.documentKind, *this, [this] { UpdateSummary(); },
        [this](CStorageHelper& root) { return writeStore(root); });
    if (Succeeded(hr))
        SetModifiedFlag(false);
    return hr;
}

bool CComparisonDoc::saveAddition()
{
    const HRESULT hr = writeFile(GetPathName());
    m_AdditionSaves.Report(GetPathName(), hr);
    return Succeeded(hr);
}

bool CComparisonDoc::OnSaveDocument(const std::string& path)
{
    const HRESULT hr = writeFile(path);
    if (Failed(hr)) {
        ShowSaveError(hr, path);
        return false;
    }
    // Success clears the failure last told, so the next failed addition is shown even if its cause
    // is the same.
    m_AdditionSaves.Report(path, hr);
    return true;
}

bool CComparisonDoc::OnOpenDocument(const std::string& path)
{
    SetPathName(path, false);
    if (!OpenComparisonFile(
            path, m_Kind.documentKind, OLDEST_VERSION, *this,
            [this](CStorageHelper& root, std::int16_t version) { return readStore(root, version); }))
        return false;
    SetModifiedFlag(false);
    UpdateAllViews(nullptr);
    return true;
}

bool CComparisonDoc::SaveDocument(bool saveAs)
{
    std::string path = GetPathName();
    if (saveAs || path.empty()) {
        const char* filter = m_Kind.filter;
        // The filter is captured as a plain pointer; the Qt dialog serves only when the
        // application's seam is empty.
        const CAppSeams::SaveFileDialog dialog =
            AppSeam(m_Kind.saveDialog, CAppSeams::SaveFileDialog([filter](const std::string& proposed) {
                        return ShowComparisonSaveDialog(proposed, filter);
                    }));
        const std::optional<std::string> chosen =
            ChooseComparisonPath(path, GetTitle(), m_Kind.extension, dialog);
        if (!chosen)
            return false;
        path = *chosen;
    }
    return saveTo(path);
}

bool CComparisonDoc::saveTo(const std::string& path)
{
    if (!OnSaveDocument(path))
        return false;
    SetPathName(path, false);
    return true;
}
