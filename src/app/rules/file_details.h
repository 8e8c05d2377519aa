#pragma once
// What the File Details panel of the document open dialog shows for the file
// selected: its title and subject, the user who saved it last and the date of
// that save, taken from the summary information every document file carries.
// Plain C++; the panel widget only shows these three texts.
#include "foundation/property_set.h"

#include <filesystem>
#include <string>

class CFileDetails {
public:
    // Fills the details from the file at path. A file that cannot be opened as
    // a compound file (not one, or locked) empties them; a compound file
    // without readable summary information leaves them as they were, so
    // moving over such a file keeps the last file's details in view.
    void ShowFileSummary(const std::filesystem::path& path);

    // The title and the subject, each ending in "." when not empty, joined by
    // two blanks.
    const std::string& GetSummaryText() const { return m_SummaryText; }
    const std::string& GetAuthor() const { return m_Author; }
    // MM/DD/YYYY of the last save; empty when the file holds no such time.
    const std::string& GetDate() const { return m_Date; }

    void Clear();

private:
    std::string m_SummaryText;
    std::string m_Author;
    std::string m_Date;
};

// The text with a final "." added, unless it is empty or has one already.
std::string WithFinalStop(std::string text);
// The calendar date (UTC) of a file time as "%02d/%02d/%04d", month first;
// empty for a zero time.
std::string FileDetailsDate(const FILETIME& time);
