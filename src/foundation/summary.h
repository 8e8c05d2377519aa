#pragma once
// The summary information every document file carries: title, subject, author,
// comments, last author, revision number and three times. It is stored as the
// standard summary-information property set (the one file managers show) in the
// stream "\005SummaryInformation" directly under the root storage. Documents
// derive from it (after their document base) and use it in this order:
//     saving:  PrepareForSave, their own title/subject/comments if any, the
//              "Header" stream, Write, then their body;
//     loading: the "Header" stream, Read (a failure is not fatal: the summary
//              keeps what it held), then their body.
// Texts are UTF-8 here and Windows-1252 in the stream, the code page a set
// without a code-page property is read in; characters that code page cannot
// hold are stored as '?'.
#include "foundation/hresult.h"
#include "foundation/property_set.h"

#include <string>

class CStorageHelper;

// FMTID_SummaryInformation, F29F85E0-4FF9-1068-AB91-08002B27B3D9, as stored.
inline constexpr FMTID FMTID_SummaryInformation = {0xE0, 0x85, 0x9F, 0xF2, 0xF9, 0x4F, 0x68, 0x10,
                                                   0xAB, 0x91, 0x08, 0x00, 0x2B, 0x27, 0xB3, 0xD9};
inline constexpr char SUMMARY_STREAM_NAME[] = "\005SummaryInformation";

inline constexpr std::uint32_t PID_CODEPAGE = 1;
inline constexpr std::uint32_t PIDSI_TITLE = 2;
inline constexpr std::uint32_t PIDSI_SUBJECT = 3;
inline constexpr std::uint32_t PIDSI_AUTHOR = 4;
inline constexpr std::uint32_t PIDSI_COMMENTS = 6;
inline constexpr std::uint32_t PIDSI_LASTAUTHOR = 8;
inline constexpr std::uint32_t PIDSI_REVNUMBER = 9;
inline constexpr std::uint32_t PIDSI_LASTPRINTED = 11;
inline constexpr std::uint32_t PIDSI_CREATE_DTM = 12;
inline constexpr std::uint32_t PIDSI_LASTSAVE_DTM = 13;
inline constexpr std::uint32_t PIDSI_APPNAME = 18;

class CSummary {
public:
    CSummary();

    // Empty texts and zero times.
    void Clear();
    // Updates the fields for a save. A new document (empty author and no
    // creation time) gets the current user as author, revision "1" and the
    // current time as created; any other gets its revision number plus one.
    // Then the subject becomes "Prepared for <name> of <company>" for the current
    // customer, or "Prepared for no customer" when the name or the company is
    // empty, the last author the current user and last saved the current time.
    void PrepareForSave();
    // Creates (replacing) the summary stream in the root storage and writes the
    // set: application name, title, subject, author, comments, last author,
    // revision (texts), last printed, created, last saved (times), then the
    // dictionary. S_OK, or E_FAIL when the stream or the set cannot be written.
    [[nodiscard]] HRESULT Write(CStorageHelper& storage) const;
    // Takes every field from the summary stream of the root storage; a missing
    // property gives an empty text or a zero time, and a time property must
    // hold 8 bytes. E_FAIL, with no field changed, when the stream cannot be
    // opened, the set cannot be read or it has no summary section.
    [[nodiscard]] HRESULT Read(CStorageHelper& storage);

    std::string m_Title;
    std::string m_Subject;
    std::string m_Author;
    std::string m_Comments;
    std::string m_LastAuthor;
    std::string m_RevNumber; // decimal digits
    FILETIME m_LastPrinted;  // never set by the program; kept as read
    FILETIME m_Created;
    FILETIME m_LastSaved;
};
