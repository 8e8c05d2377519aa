/*
 * Stamps a document's summary fields at save time and carries them to and from a property set in a
 * storage stream. Write turns the UTF-8 members into code-page text and each time into eight
 * bytes, and Read reverses both. PrepareForSave changes only the members, so its stamps reach the
 * stream only when Write follows it. The current user and customer come from global functions, and
 * each may be null.
 */
#include "foundation/summary.h"

#include "foundation/current_customer.h"
#include "foundation/current_user.h"
#include "foundation/services.h"
#include "foundation/storage_helper.h"
#include "foundation/string_ids.h"
#include "foundation/string_table.h"

#include <charconv>
#include <cstring>
#include <limits>

namespace {

// The revision after text: the integer of its leading digits (after blanks and
// one sign, 0 when there are none) plus one. Digits beyond the range of a 32-bit
// number stay at its end rather than wrapping round.
std::string nextRevision(const std::string& text)
{
    // An empty or all-blank text passes through every loop with value 0 and so gives "1".
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::int64_t value = 0;
    constexpr std::int64_t kLimit = std::numeric_limits<std::int32_t>::max();
    // Clamping at every digit keeps the product far inside 64 bits however many digits follow. The
    // limit is one above the positive maximum because -2147483648 has that magnitude.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min(value * 10 + (text[i] - '0'), kLimit + 1);
    // The sign is applied only now: "-5" becomes -5 and the result is "-4", while "2147483648" is
    // cut to 2147483647.
    value = negative ? std::max(-value, -kLimit - 1) : std::min(value, kLimit);

    char buffer[24];
    // The addition is done in 64 bits, so 2147483647 gives "2147483648" and not a negative number;
    // read back, that text is clamped and gives itself again. to_chars writes no terminating NUL,
    // which is why the string is built up to result.ptr.
    const auto result = std::to_chars(std::begin(buffer), std::end(buffer), value + 1);
    return std::string(buffer, result.ptr);
}

std::string currentUserName()
{
    const CCurrentUser* user = GetCurrentUser();
    return user ? user->m_Name : std::string();
}

std::string subjectForCurrentCustomer()
{
    const CCurrentCustomer* customer = GetCurrentCustomer();
    if (customer && !customer->m_Name.empty() && !customer->Company().empty())
        return "Prepared for " + customer->m_Name + " of " + customer->Company();
    return "Prepared for no customer";
}

std::array<std::uint8_t, 8> fileTimeBytes(const FILETIME& time)
{
    const std::uint64_t ticks = FileTimeToTicks(time);
    std::array<std::uint8_t, 8> bytes{};
    // The lowest byte goes first by shifting, so the layout does not depend on the machine's byte
    // order: ticks 0x0102 give 02 01 and six zero bytes.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(ticks >> (8 * i));
    return bytes;
}

// The text of a property: its bytes up to the first NUL within its size, in
// the set's code page. Property types are not checked: whatever the declared
// type, the value is taken as text.
std::string textOf(const CPropertySection& section, std::uint32_t id, int codePage)
{
    std::uint32_t size = 0;
    const std::uint8_t* value = section.GetValue(id, &size);
    if (!value)
        return {};
    const auto* text = reinterpret_cast<const char*>(value);
    // strnlen stops at size, so a value stored without a NUL is not read past its end.
    return CodePageToUtf8(std::string_view(text, strnlen(text, size)), codePage);
}

FILETIME timeOf(const CPropertySection& section, std::uint32_t id)
{
    std::uint32_t size = 0;
    const std::uint8_t* value = section.GetValue(id, &size);
    if (!value || size != 8)
        return FILETIME{};
    std::uint64_t ticks = 0;
    // The inverse of fileTimeBytes. Each byte is widened before the shift, because an int cannot
    // be shifted by 32 bits or more.
    for (std::size_t i = 0; i < 8; ++i)
        ticks |= static_cast<std::uint64_t>(value[i]) << (8 * i);
    return FileTimeFromTicks(ticks);
}

// A set without a code-page property holds Windows-1252; one that declares
// UTF-8 is taken as it is.
int codePageOf(const CPropertySection& section)
{
    std::uint32_t size = 0;
    const std::uint8_t* value = section.GetValue(PID_CODEPAGE, &size);
    // The number is stored low byte first, so UTF-8 (65001, 0xFDE9) appears as E9 FD. Any other
    // page or size falls through to Windows-1252.
    if (value && size == 2 && (value[0] | value[1] << 8) == CP_UTF8)
        return CP_UTF8;
    return CP_WINDOWS_1252;
}

} // namespace

CSummary::CSummary()
{
    // The time members have no initializer in the class, so the constructor relies on this call to
    // zero them.
    Clear();
}

void CSummary::Clear()
{
    m_Title.clear();
    m_Subject.clear();
    m_Author.clear();
    m_Comments.clear();
    m_LastAuthor.clear();
    m_RevNumber.clear();
    m_LastPrinted = FILETIME{};
    m_Created = FILETIME{};
    m_LastSaved = FILETIME{};
}

void CSummary::PrepareForSave()
{
    // Name and time are taken once, so a new document gets identical author and last author, and
    // identical created and last saved times.
    const std::string userName = currentUserName();
    const FILETIME now = GetCurrentFileTime();
    // Both conditions must hold. A document first saved without a current user keeps an empty
    // author, but once the low half of its creation time is nonzero the next save counts on from
    // "1" to "2".
    if (m_Author.empty() && m_Created.dwLowDateTime == 0) {
        m_Author = userName;
        m_RevNumber = "1";
        m_Created = now;
    } else {
        m_RevNumber = nextRevision(m_RevNumber);
    }
    // This runs on every save and replaces whatever subject was there, so a document's own subject
    // must be assigned after this method.
    m_Subject = subjectForCurrentCustomer();
    m_LastAuthor = userName;
    m_LastSaved = now;
}

HRESULT CSummary::Write(CStorageHelper& storage) const
{
    auto stream = storage.CreateStream(SUMMARY_STREAM_NAME);
    if (!stream)
        return E_FAIL;

    std::string applicationTitle;
    LoadStringOrThrow(applicationTitle, IDS_APPLICATION_TITLE);

    CPropertySet set;
    // Both types are handled, so setting a value cannot fail.
    const auto setText = [&set](std::uint32_t id, const std::string& text) {
        const std::string narrow = Utf8ToCodePage(text);
        static_cast<void>(set.SetValue(FMTID_SummaryInformation, id, narrow.c_str(), VT_LPSTR));
    };
    const auto setTime = [&set](std::uint32_t id, const FILETIME& time) {
        const auto bytes = fileTimeBytes(time);
        static_cast<void>(set.SetValue(FMTID_SummaryInformation, id, bytes.data(), VT_FILETIME));
    };
    // No code-page property is set here, in keeping with the Windows-1252 default of codePageOf.
    // The application name is written only; Read has no member to put it in.
    setText(PIDSI_APPNAME, applicationTitle);
    setText(PIDSI_TITLE, m_Title);
    setText(PIDSI_SUBJECT, m_Subject);
    setText(PIDSI_AUTHOR, m_Author);
    setText(PIDSI_COMMENTS, m_Comments);
    setText(PIDSI_LASTAUTHOR, m_LastAuthor);
    setText(PIDSI_REVNUMBER, m_RevNumber);
    setTime(PIDSI_LASTPRINTED, m_LastPrinted);
    setTime(PIDSI_CREATE_DTM, m_Created);
    setTime(PIDSI_LASTSAVE_DTM, m_LastSaved);

    const bool written = set.Write(*stream);
    // Closed before the result is returned, so a failed write closes the stream too.
    stream->CloseStream();
    return written ? S_OK : E_FAIL;
}

HRESULT CSummary::Read(CStorageHelper& storage)
{
    auto stream = storage.OpenStream(SUMMARY_STREAM_NAME);
    if (!stream)
        return E_FAIL;
    CPropertySet set;
    const bool read = set.Read(*stream);
    // The set has been read into memory by now, so the stream is closed ahead of the checks and no
    // early return can skip it.
    stream->CloseStream();
    if (!read)
        return E_FAIL;
    const CPropertySection* section = set.FindSection(FMTID_SummaryInformation);
    if (!section)
        return E_FAIL;

    // Every E_FAIL return lies above this point. An assignment moved further up would break the
    // rule that a failed Read leaves the fields as they were.
    const int codePage = codePageOf(*section);
    m_Title = textOf(*section, PIDSI_TITLE, codePage);
    m_Subject = textOf(*section, PIDSI_SUBJECT, codePage);
    m_Author = textOf(*section, PIDSI_AUTHOR, codePage);
    m_Comments = textOf(*section, PIDSI_COMMENTS, codePage);
    m_LastAuthor = textOf(*section, PIDSI_LASTAUTHOR, codePage);
    m_RevNumber = textOf(*section, PIDSI_REVNUMBER, codePage);
    m_LastPrinted = timeOf(*section, PIDSI_LASTPRINTED);
    m_Created = timeOf(*section, PIDSI_CREATE_DTM);
    m_LastSaved = timeOf(*section, PIDSI_LASTSAVE_DTM);
    return S_OK;
}
