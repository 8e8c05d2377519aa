/*
 * Checks how CSummary prepares, writes and reads the summary properties of a document.
 * PrepareForSave fills in authors, revision, times and subject, using the user and customer that
 * the fixture supplies through a scoped service context. Write stores the fields as a property set
 * in the stream SUMMARY_STREAM_NAME, and Read takes them back. Some tests inspect that stream
 * through CPropertySet or put a hand-made set there, so that a mistake shared by Write and Read
 * cannot cancel itself out. The last test commits a document to disk and has Python's olefile read
 * it.
 */
#include "foundation/summary.h"

#include "foundation/current_customer.h"
#include "foundation/current_user.h"
#include "foundation/property_set.h"
#include "foundation/services.h"
#include "foundation/storage/storage_test_util.h"
#include "foundation/storage_helper.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {
namespace TORVANE_UNITY_ID {

// A logged-in user and a current customer, reached through the service accessors.
class SummaryTest : public ::testing::Test {
protected:
    // The comma expression stores both pointers in m_Context before m_Scope is built from it. This
    // relies on the order of the members: m_Scope is declared last, so it is built after the user,
    // the customer and the context and destroyed before them.
    SummaryTest()
        : m_Scope((m_Context.currentUser = &m_User, m_Context.currentCustomer = &m_Customer, m_Context))
    {
        m_User.m_Name = "Ann";
    }

    static std::uint64_t ticks(const FILETIME& time) { return FileTimeToTicks(time); }

    CCurrentUser m_User;
    // Left at its defaults unless a test fills it in, which gives the subject "Prepared for no
    // customer".
    CCurrentCustomer m_Customer;
    CServiceContext m_Context;
    CScopedServiceContext m_Scope;
};

// Returns null if the stream is missing or cannot be parsed. The set belongs to the caller because
// the section found in it is used after this function has returned.
const CPropertySection* summarySection(CPropertySet& set, CStorageHelper& root)
{
    auto stream = root.OpenStream(SUMMARY_STREAM_NAME);
    if (!stream || !set.Read(*stream))
        return nullptr;
    return set.FindSection(FMTID_SummaryInformation);
}

std::string textOf(const CPropertySection& section, std::uint32_t id)
{
    std::uint32_t size = 0;
    const std::uint8_t* value = section.GetValue(id, &size);
    return value ? std::string(reinterpret_cast<const char*>(value)) : std::string("<none>");
}

// The fields have different values, so a mix-up of two of them shows in expectSameFields. The
// times differ in both halves, for example 0x01D00000 high and 1 low for m_LastPrinted, so a lost
// or swapped half shows as well.
CSummary filledSummary()
{
    CSummary summary;
    summary.m_Title = "Line haul 6x4";
    summary.m_Subject = "Prepared for Bob of Acme Haulage";
    summary.m_Author = "Ann";
    summary.m_Comments = "Two axles\r\nsleeper cab";
    summary.m_LastAuthor = "Carl";
    summary.m_RevNumber = "12";
    summary.m_LastPrinted = FileTimeFromTicks(0x01D0000000000001ull);
    summary.m_Created = FileTimeFromTicks(0x01D5000000000002ull);
    summary.m_LastSaved = FileTimeFromTicks(0x01D6000000000003ull);
    return summary;
}

// EXPECT lets one run report each field that differs. The times are compared as 64-bit ticks
// because FILETIME has no == of its own.
void expectSameFields(const CSummary& a, const CSummary& b)
{
    EXPECT_EQ(a.m_Title, b.m_Title);
    EXPECT_EQ(a.m_Subject, b.m_Subject);
    EXPECT_EQ(a.m_Author, b.m_Author);
    EXPECT_EQ(a.m_Comments, b.m_Comments);
    EXPECT_EQ(a.m_LastAuthor, b.m_LastAuthor);
    EXPECT_EQ(a.m_RevNumber, b.m_RevNumber);
    EXPECT_EQ(FileTimeToTicks(a.m_LastPrinted), FileTimeToTicks(b.m_LastPrinted));
    EXPECT_EQ(FileTimeToTicks(a.m_Created), FileTimeToTicks(b.m_Created));
    EXPECT_EQ(FileTimeToTicks(a.m_LastSaved), FileTimeToTicks(b.m_LastSaved));
}

// ---- PrepareForSave ----

TEST_F(SummaryTest, FirstSaveOfANewDocument)
{
    CSummary summary;
    // The save time comes from the clock, so it is enclosed between two readings. Both ends are
    // allowed because the clock may not advance between the calls.
    const std::uint64_t before = ticks(GetCurrentFileTime());
    summary.PrepareForSave();
    const std::uint64_t after = ticks(GetCurrentFileTime());

    EXPECT_EQ(summary.m_Author, "Ann");
    EXPECT_EQ(summary.m_LastAuthor, "Ann");
    EXPECT_EQ(summary.m_RevNumber, "1");
    EXPECT_EQ(summary.m_Subject, "Prepared for no customer");
    EXPECT_TRUE(summary.m_Title.empty());
    EXPECT_GE(ticks(summary.m_Created), before);
    EXPECT_LE(ticks(summary.m_Created), after);
    EXPECT_GE(ticks(summary.m_LastSaved), before);
    EXPECT_LE(ticks(summary.m_LastSaved), after);
    EXPECT_EQ(ticks(summary.m_LastPrinted), 0u);
}

TEST_F(SummaryTest, LaterSaveCountsTheRevisionAndKeepsTheCreation)
{
    CSummary summary;
    summary.PrepareForSave();
    // The first save as if it were a day old, so that the second one's time
    // cannot equal it by chance of the clock.
    const FILETIME created = FileTimeFromTicks(ticks(summary.m_Created) - 864'000'000'000ULL);
    // A tick is 100 ns, so the day taken off is 86,400 s * 10,000,000 = 864,000,000,000 ticks.
    summary.m_Created = created;
    summary.m_LastSaved = created;

    // A change of user between saves must reach m_LastAuthor but not m_Author, which keeps the
    // name from the first save.
    m_User.m_Name = "Bert";
    const std::uint64_t before = ticks(GetCurrentFileTime());
    summary.PrepareForSave();
    const std::uint64_t after = ticks(GetCurrentFileTime());
    EXPECT_EQ(summary.m_RevNumber, "2");
    EXPECT_EQ(ticks(summary.m_Created), ticks(created));
    EXPECT_GE(ticks(summary.m_LastSaved), before);
    EXPECT_LE(ticks(summary.m_LastSaved), after);
    EXPECT_EQ(summary.m_Author, "Ann");
    EXPECT_EQ(summary.m_LastAuthor, "Bert");
}

TEST_F(SummaryTest, NewDocumentNeedsNoAuthorAndNoCreationTime)
{
    // Only the low 32 bits of the creation time tell whether it was set.
    struct Case {
        const char* author;
        FILETIME created;
        bool isNew;
    };
    // A document is new only if the author is empty and the low half is 0. The second case has a
    // high half and still counts as new, so its creation time is replaced. In the third a single
    // tick makes the document an old one, and its author stays empty.
    const Case cases[] = {
        {"", FILETIME{0, 0}, true},
        {"", FILETIME{0, 0x01DA0000}, true},
        {"", FILETIME{1, 0}, false},
        {"Carl", FILETIME{0, 0}, false},
        {"Carl", FILETIME{5, 0x01DA0000}, false},
    };
    for (const auto& c : cases) {
        CSummary summary;
        summary.m_Author = c.author;
        summary.m_Created = c.created;
        summary.m_RevNumber = "7";
        const FILETIME printed = FileTimeFromTicks(42);
        summary.m_LastPrinted = printed;
        summary.PrepareForSave();
        const std::string what = std::string(c.author) + "/" + std::to_string(c.created.dwLowDateTime);
        // A new document drops the stored 7 and starts at 1; an old one goes on to 8.
        EXPECT_EQ(summary.m_RevNumber, c.isNew ? "1" : "8") << what;
        EXPECT_EQ(summary.m_Author, c.isNew ? "Ann" : c.author) << what;
        if (c.isNew) {
            // Equality to the tick calls for one clock reading used for both fields.
            EXPECT_EQ(ticks(summary.m_Created), ticks(summary.m_LastSaved)) << what;
        } else {
            EXPECT_EQ(ticks(summary.m_Created), ticks(c.created)) << what;
        }
        EXPECT_EQ(summary.m_LastAuthor, "Ann") << what;
        EXPECT_NE(ticks(summary.m_LastSaved), 0u) << what;
        EXPECT_EQ(ticks(summary.m_LastPrinted), ticks(printed)) << what; // never set by a save
    }
}

TEST_F(SummaryTest, RevisionNumberText)
{
    // Leading spaces and a sign are accepted, then digits up to the first other character; without
    // digits the number is 0. It is clamped to the signed 32-bit range, and 1 is added in a wider
    // type: the twenty nines become 2147483647 and then 2147483648, not a negative number. With a
    // minus the clamp gives -2147483648 and the result is -2147483647. In "- 3" the space after
    // the sign ends the number, so 0 becomes 1.
    struct Case {
        const char* stored;
        const char* next;
    };
    const Case cases[] = {
        {"41", "42"},
        {"abc", "1"},
        {"", "1"},
        {"  7b", "8"},
        {"+9", "10"},
        {"-3", "-2"},
        {"4.5", "5"},
        {"- 3", "1"},
        {"2147483647", "2147483648"},
        {"99999999999999999999", "2147483648"},
        {"-99999999999999999999", "-2147483647"},
    };
    for (const auto& c : cases) {
        CSummary summary;
        summary.m_Author = "someone"; // not a new document
        summary.m_RevNumber = c.stored;
        summary.PrepareForSave();
        EXPECT_EQ(summary.m_RevNumber, c.next) << c.stored;
    }
}

TEST_F(SummaryTest, SubjectNamesTheCustomerAndCompany)
{
    struct Case {
        const char* name;
        const char* company;
        const char* subject;
    };
    // The company is the first address line, and both it and the name must be filled for the
    // customer to be named. The old subject is replaced even when there is no customer, so one set
    // before a save does not survive it.
    const Case cases[] = {
        {"Bob", "Acme Haulage", "Prepared for Bob of Acme Haulage"},
        {"Bob", "", "Prepared for no customer"},
        {"", "Acme Haulage", "Prepared for no customer"},
        {"", "", "Prepared for no customer"},
    };
    for (const auto& c : cases) {
        m_Customer.m_Name = c.name;
        m_Customer.m_Address.m_Lines[0] = c.company;
        CSummary summary;
        summary.m_Subject = "old subject";
        summary.PrepareForSave();
        EXPECT_EQ(summary.m_Subject, c.subject) << c.name << "/" << c.company;
    }
}

// Runs without the fixture, in a context where neither user nor customer was set. The author is
// still empty after such a save, so the creation time alone can make the next save count as a
// later one.
TEST(Summary, PrepareForSaveWithoutUserOrCustomer)
{
    CServiceContext empty;
    CScopedServiceContext scope(empty);
    CSummary summary;
    summary.PrepareForSave();
    EXPECT_TRUE(summary.m_Author.empty());
    EXPECT_EQ(summary.m_RevNumber, "1");
    EXPECT_EQ(summary.m_Subject, "Prepared for no customer");
}

// ---- Write and Read ----

TEST_F(SummaryTest, WrittenSectionHoldsElevenPropertiesInOrder)
{
    CStorageHelper root(CStorageElement::NewStorage());
    CSummary summary;
    summary.m_Title = "Title";
    ASSERT_EQ(summary.Write(root), S_OK);

    CPropertySet set;
    const CPropertySection* section = summarySection(set, root);
    ASSERT_TRUE(section);
    EXPECT_EQ(set.GetSections().size(), 1u);
    // Ten ids are listed although the section counts eleven: the dictionary, id 0, is in the
    // stored count but not in GetProperties(). Ids 11 to 13 are the times and the others are
    // texts.
    const std::uint32_t order[] = {18, 2, 3, 4, 6, 8, 9, 11, 12, 13};
    ASSERT_EQ(section->GetProperties().size(), std::size(order));
    EXPECT_EQ(section->GetPropertyCount(), 11u);
    for (std::size_t i = 0; i < std::size(order); ++i) {
        const CProperty& property = *section->GetProperties()[i];
        EXPECT_EQ(property.GetId(), order[i]);
        EXPECT_EQ(property.GetType(), order[i] >= 11 && order[i] <= 13 ? VT_FILETIME : VT_LPSTR) << order[i];
    }
    EXPECT_EQ(textOf(*section, PIDSI_APPNAME), "Torvane");
    EXPECT_EQ(textOf(*section, PIDSI_TITLE), "Title");
    EXPECT_EQ(textOf(*section, PIDSI_AUTHOR), ""); // empty texts are written too
    std::uint32_t size = 0;
    const std::uint8_t* created = section->GetValue(PIDSI_CREATE_DTM, &size);
    ASSERT_TRUE(created);
    EXPECT_EQ(Bytes(created, created + size), Bytes(8, 0)); // zero times too

    // The dictionary is the last value: its offset is the largest.
    auto stream = root.OpenStream(SUMMARY_STREAM_NAME);
    const Bytes bytes = StreamBytes(*stream);
    // The section starts at 48, after a 28-byte header and a 20-byte entry with its format id and
    // offset. Its size and property count take 8 bytes more, so the table of 8-byte id and offset
    // pairs begins at 56 and the eleventh pair at 56 + 10 * 8 = 136. The low two bytes of the id
    // are enough to tell 0 from the ids listed above.
    const std::size_t table = 48 + 8;
    const std::uint32_t lastId = bytes[table + 80] | bytes[table + 81] << 8;
    EXPECT_EQ(lastId, 0u);
}

TEST_F(SummaryTest, WriteThenReadGivesEveryField)
{
    CStorageHelper root(CStorageElement::NewStorage());
    const CSummary written = filledSummary();
    ASSERT_EQ(written.Write(root), S_OK);
    CSummary read;
    read.m_Title = "before";
    ASSERT_EQ(read.Read(root), S_OK);
    expectSameFields(read, written);
}

TEST_F(SummaryTest, TextsAreWindows1252InTheStream)
{
    CStorageHelper root(CStorageElement::NewStorage());
    CSummary summary;
    // The accented e has the Windows-1252 code E9 and the euro sign 80. The last character has no
    // code there, so its three UTF-8 bytes become one question mark. That loss is permanent, as
    // the read back shows, while the other two return to UTF-8.
    summary.m_Title = "Caf\xC3\xA9 \xE2\x82\xAC \xE6\xBC\xA2";
    ASSERT_EQ(summary.Write(root), S_OK);
    CPropertySet set;
    const CPropertySection* section = summarySection(set, root);
    ASSERT_TRUE(section);
    EXPECT_EQ(textOf(*section, PIDSI_TITLE), "Caf\xE9 \x80 ?");
    CSummary read;
    ASSERT_EQ(read.Read(root), S_OK);
    EXPECT_EQ(read.m_Title, "Caf\xC3\xA9 \xE2\x82\xAC ?");
}

TEST_F(SummaryTest, SetDeclaringUtf8IsReadAsUtf8)
{
    CStorageHelper root(CStorageElement::NewStorage());
    CPropertySet set;
    // Low byte first, so this is 0xFDE9. Read must go by this property: taken as Windows-1252, the
    // bytes C3 A9 would give two characters and not one.
    const std::uint8_t utf8CodePage[2] = {0xE9, 0xFD}; // 65001
    ASSERT_TRUE(set.SetValue(FMTID_SummaryInformation, PID_CODEPAGE, utf8CodePage, VT_I2));
    ASSERT_TRUE(set.SetValue(FMTID_SummaryInformation, PIDSI_TITLE, "Caf\xC3\xA9", VT_LPSTR));
    auto stream = root.CreateStream(SUMMARY_STREAM_NAME);
    ASSERT_TRUE(set.Write(*stream));
    stream->CloseStream();
    CSummary read;
    ASSERT_EQ(read.Read(root), S_OK);
    EXPECT_EQ(read.m_Title, "Caf\xC3\xA9");
}

TEST_F(SummaryTest, MissingPropertiesGiveEmptyFields)
{
    // A section without property 12 (created) and with a 4-byte value under 13.
    CStorageHelper root(CStorageElement::NewStorage());
    CPropertySet set;
    ASSERT_TRUE(set.SetValue(FMTID_SummaryInformation, PIDSI_TITLE, "Only a title", VT_LPSTR));
    ASSERT_TRUE(set.SetValue(FMTID_SummaryInformation, PIDSI_AUTHOR, "Ann", VT_LPSTR));
    // Four bytes where a time needs eight, so Read has to give 0 for this field and not take the 5
    // as a time.
    const std::int32_t shortTime = 5;
    ASSERT_TRUE(set.SetValue(FMTID_SummaryInformation, PIDSI_LASTSAVE_DTM, &shortTime, VT_I4));
    const std::uint8_t printed[8] = {1, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_TRUE(set.SetValue(FMTID_SummaryInformation, PIDSI_LASTPRINTED, printed, VT_FILETIME));
    auto stream = root.CreateStream(SUMMARY_STREAM_NAME);
    ASSERT_TRUE(set.Write(*stream));
    stream->CloseStream();

    // Starts out filled, so the empty results below prove that Read clears a field whose property
    // is missing.
    CSummary read = filledSummary();
    ASSERT_EQ(read.Read(root), S_OK);
    EXPECT_EQ(read.m_Title, "Only a title");
    EXPECT_EQ(read.m_Author, "Ann");
    EXPECT_EQ(read.m_Subject, "");
    EXPECT_EQ(read.m_RevNumber, "");
    EXPECT_EQ(FileTimeToTicks(read.m_Created), 0u);
    EXPECT_EQ(FileTimeToTicks(read.m_LastSaved), 0u);
    EXPECT_EQ(FileTimeToTicks(read.m_LastPrinted), 1u);
}

TEST_F(SummaryTest, ReadFailuresChangeNothing)
{
    const CSummary before = filledSummary();
    struct Case {
        const char* what;
        Bytes stream; // empty: no summary stream at all
    };
    // A well-formed set under another format id must be refused like a broken one, although it has
    // a title.
    CPropertySet other;
    ASSERT_TRUE(other.SetValue({9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}, PIDSI_TITLE, "not a summary",
                               VT_LPSTR));
    CStorageHelper scratch(CStorageElement::NewStorage());
    auto otherStream = scratch.CreateStream("Other");
    ASSERT_TRUE(other.Write(*otherStream));
    Bytes damaged;
    {
        CStorageHelper root(CStorageElement::NewStorage());
        ASSERT_EQ(filledSummary().Write(root), S_OK);
        damaged = NamedStreamBytes(root, SUMMARY_STREAM_NAME);
        // The section begins at byte 48 with its 4-byte size, so byte 52 is the low byte of the
        // count, and 11 becomes 255.
        damaged[48 + 4] = 0xFF; // a property count past the section
    }
    const Case cases[] = {
        {"no summary stream", {}},
        {"another format id only", StreamBytes(*otherStream)},
        {"header cut short", {0xFE, 0xFF, 0x00}},
        {"damaged section", damaged},
    };
    for (const auto& c : cases) {
        CStorageHelper root(CStorageElement::NewStorage());
        if (!c.stream.empty()) {
            auto stream = root.CreateStream(SUMMARY_STREAM_NAME);
            ASSERT_EQ(stream->WriteBytes(c.stream.data(), c.stream.size()), S_OK);
        }
        // A failed Read leaves the object as it was, so old and new fields are not mixed. This
        // differs from a section that can be read but lacks properties, where the missing fields
        // are cleared.
        CSummary summary = filledSummary();
        EXPECT_EQ(summary.Read(root), E_FAIL) << c.what;
        expectSameFields(summary, before);
    }
}

TEST_F(SummaryTest, WriteReplacesTheStreamAndFailsOnReadOnlyStorage)
{
    CStorageHelper root(CStorageElement::NewStorage());
    CSummary first = filledSummary();
    ASSERT_EQ(first.Write(root), S_OK);
    CSummary second;
    second.m_Title = "Second";
    ASSERT_EQ(second.Write(root), S_OK);
    CSummary read;
    ASSERT_EQ(read.Read(root), S_OK);
    EXPECT_EQ(read.m_Title, "Second");
    // The first summary had an author, so the empty one here shows that the second Write replaced
    // the stream and did not merge into it.
    EXPECT_EQ(read.m_Author, "");

    CStorageHelper readOnly;
    // With false the helper does not allow changes, so Write cannot store its stream and reports
    // E_FAIL.
    readOnly.SetInterface(CStorageElement::NewStorage(), false);
    EXPECT_EQ(second.Write(readOnly), E_FAIL);
}

// ---- a saved document in the eyes of another reader ----

TEST_F(SummaryTest, SavedDocumentOpensInOlefile)
{
    const std::string python = PythonWithOlefile();
    REQUIRE_PYTHON_WITH_OLEFILE(python);

    ScratchFolder folder;
    const auto path = folder / "for olefile.cfg";
    CSummary summary;
    summary.PrepareForSave();
    summary.m_Title = "Line haul 6x4 Caf\xC3\xA9";
    {
        CStorageHelper root;
        ASSERT_EQ(root.CreateDocument(path), S_OK);
        // Each step runs only if the one before it succeeded, so a document with a failed part
        // does not get as far as Commit.
        HRESULT hr = root.WriteHeader(1);
        if (Succeeded(hr))
            hr = summary.Write(root);
        if (Succeeded(hr)) {
            auto body = root.CreateStream("Status");
            hr = body->WriteByte(1);
        }
        if (Succeeded(hr))
            hr = root.Commit();
        ASSERT_EQ(hr, S_OK);
    }

    const auto script = folder / "read.py";
    {
        std::FILE* out = std::fopen(script.c_str(), "w");
        ASSERT_TRUE(out);
        // The script prints nine lines: the element names, the header in hex, six texts and the
        // creation time in whole seconds since 1601, where FILETIME starts counting. The names are
        // sorted so that the comparison does not depend on their order in the file.
        std::fputs("import sys, datetime, olefile\n"
                   "ole = olefile.OleFileIO(sys.argv[1])\n"
                   "print('|'.join(sorted('/'.join(p) for p in ole.listdir())))\n"
                   "print(ole.openstream('Header').read().hex())\n"
                   "m = ole.get_metadata()\n"
                   "for v in (m.title, m.author, m.last_saved_by, m.revision_number, m.subject, "
                   "m.creating_application):\n"
                   "    print(v.decode('cp1252'))\n"
                   "print(int((m.create_time - datetime.datetime(1601, 1, 1)).total_seconds()))\n",
                   out);
        // Closing writes out what is still buffered, so the script is complete before Python
        // starts.
        std::fclose(out);
    }
    // The quotes are needed because the document's name contains spaces. 2>&1 adds Python's error
    // output to the lines, so the count check below can show the first line of it.
    const auto lines = RunLines(python + " '" + script.string() + "' '" + path.string() + "' 2>&1");
    ASSERT_EQ(lines.size(), 9u) << (lines.empty() ? std::string("no output") : lines.front());
    // The character 0x05 sorts before the letters, so the summary stream comes first.
    EXPECT_EQ(lines[0], "\x05SummaryInformation|Header|Status");
    EXPECT_EQ(lines[1], "07010001070001");
    EXPECT_EQ(lines[2], "Line haul 6x4 Caf\xC3\xA9");
    EXPECT_EQ(lines[3], "Ann");
    EXPECT_EQ(lines[4], "Ann");
    EXPECT_EQ(lines[5], "1");
    EXPECT_EQ(lines[6], "Prepared for no customer");
    EXPECT_EQ(lines[7], "Torvane");
    // With ticks of 100 ns, dividing by 10,000,000 gives whole seconds; both sides drop the
    // fraction.
    EXPECT_EQ(lines[8], std::to_string(FileTimeToTicks(summary.m_Created) / 10000000));
}

} // namespace TORVANE_UNITY_ID
} // namespace
