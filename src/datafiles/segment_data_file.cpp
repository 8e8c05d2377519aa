#include "datafiles/segment_data_file.h"

#include "datafiles/route_file_messages.h"

#include <filesystem>

CSegmentDataFile::CSegmentDataFile() : CTableDataFile("", TablePolicy::BasePart)
{
    // Only the extension tells the cache from the CSV: a folder whose name
    // holds ".dat" is left as it is.
    SetCacheExtension("leg");
}

std::string CSegmentDataFile::LegFileNameProblem(const std::string& legFileName)
{
    std::string reason;
    if (legFileName.empty())
        reason = LegFileNameEmptyText();
    else if (legFileName.size() >= static_cast<std::size_t>(NAME_SIZE))
        reason = LegFileNameTooLongText(legFileName.size(), NAME_SIZE - 1);
    else if (legFileName.find("..") != std::string::npos)
        reason = LegFileNameParentText();
    for (std::size_t i = 0; reason.empty() && i < legFileName.size(); ++i) {
        const char c = legFileName[i];
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\')
            reason = LegFileNameSeparatorText(c);
        else if (c == '*' || c == '?' || c == '[')
            reason = LegFileNameWildcardText(c);
        else if (byte < 0x20 || byte == 0x7f)
            reason = LegFileNameControlText(byte);
    }
    return reason.empty() ? reason : LegFileNameRefusedText(legFileName, reason);
}

int CSegmentDataFile::LoadLegFile(const std::string& legFileName)
{
    if (const std::string problem = LegFileNameProblem(legFileName); !problem.empty()) {
        // Neither the previous leg's rows nor its files may stand in for this one.
        ResetLists();
        SetName("");
        SetFileStem("");
        ClearProblems();
        ReportProblem(ProblemText(GetDataFolder() + "/" + GetRouteSubfolder(), problem));
        return LOAD_FAILED;
    }
    SetName(legFileName);
    SetFileStem(GetRouteSubfolder() + legFileName);
    return CTableDataFile::Load();
}

int CSegmentDataFile::WriteTextFile()
{
    return GetName().empty() ? PART_FAILED : CTableDataFile::WriteTextFile();
}

int CSegmentDataFile::WriteBinaryFile()
{
    return GetName().empty() ? PART_FAILED : CTableDataFile::WriteBinaryFile();
}

int CSegmentDataFile::GetLast(CSegmentData& out)
{
    m_Cursor = m_MasterList.GetCount() - 1;
    return GetPrev(out);
}

int CSegmentDataFile::GetPrev(CSegmentData& out)
{
    out.Reset();
    if (m_Cursor < 0)
        return GET_NOT_FOUND;
    const CSegmentData* row = m_MasterList.GetAt(m_Cursor);
    --m_Cursor;
    if (!row)
        return GET_EMPTY_ENTRY;
    row->CopyTo(out);
    return DF_SUCCESS;
}

bool CSegmentDataFile::HasLegFile(const std::string& legFileName, bool binary) const
{
    if (!LegFileNameProblem(legFileName).empty())
        return false;
    const std::string stem = GetRouteSubfolder() + legFileName;
    std::error_code ec;
    if (std::filesystem::is_regular_file(MakeFileName(stem, binary, false), ec))
        return true;
    // A cache kept in the base-cache folder may not be made yet while the
    // data folder holds its own.
    return binary && !GetBaseCacheFolder().empty() &&
           std::filesystem::is_regular_file(GetDataFolder() + "/" + stem + "." + GetCacheExtension(), ec);
}
