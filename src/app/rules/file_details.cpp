/*
 * Turns the summary stored in a document file into the text, author and date strings that describe
 * the file.
 */
#include "app/rules/file_details.h"

#include "foundation/format.h"
#include "foundation/storage_helper.h"
#include "foundation/summary.h"

#include <chrono>

void CFileDetails::Clear()
{
    m_SummaryText.clear();
    m_Author.clear();
    m_Date.clear();
}

void CFileDetails::ShowFileSummary(const std::filesystem::path& path)
{
    CStorageHelper root;
    if (Failed(root.OpenDocument(path))) {
        Clear();
        return;
    }
    CSummary summary;
    if (Failed(summary.Read(root)))
        return;
    // A title "Base" and a subject "Day cab." give "Base.  Day cab.", with one stop after each.
    m_SummaryText = WithFinalStop(summary.m_Title) + "  " + WithFinalStop(summary.m_Subject);
    m_Author = summary.m_LastAuthor;
    m_Date = FileDetailsDate(summary.m_LastSaved);
}

std::string WithFinalStop(std::string text)
{
    if (!text.empty() && text.back() != '.')
        text += '.';
    return text;
}

std::string FileDetailsDate(const FILETIME& time)
{
    // A zero time means no date, which shows as empty text.
    if (FileTimeToTicks(time) == 0)
        return std::string();
    const auto days = std::chrono::floor<std::chrono::days>(SystemClockFromFileTime(time));
    const std::chrono::year_month_day date(days);
    // Month first, padded with zeros: 5 March 2024 gives 03/05/2024.
    return FormatC("%02d/%02d/%04d", static_cast<int>(static_cast<unsigned>(date.month())),
                   static_cast<int>(static_cast<unsigned>(date.day())), static_cast<int>(date.year()));
}
