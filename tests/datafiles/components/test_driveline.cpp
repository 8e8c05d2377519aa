// The Driveline table and the driveline's document stream.
#include "datafiles/data_file_test_support.h"

#include "datafiles/driveline_data_file.h"
#include "foundation/storage_helper.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

namespace {

// Flattens each record to "Manufacturer/Model/MDT" text, so that one comparison checks a whole
// table, its order included, and a failure prints readable values.
std::vector<std::string> describe(const std::vector<CDrivelineData>& drivelines)
{
    std::vector<std::string> out;
    for (const auto& d : drivelines)
        out.push_back(d.m_Manufacturer + "/" + d.m_Model + "/" + CDataFile::FormatCsvDouble(d.m_MDT));
    return out;
}

// Puts the value together from the lowest byte up, so the result does not depend on the byte order
// of the machine running the test. The indexing is unchecked: offset + 4 must stay within bytes.
std::uint32_t uint32At(const std::string& bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    return value;
}

// A counted string of the storage helper: 16-bit length with the NUL, the
// characters, the NUL.
std::string counted(const std::string& text)
{
    // The length counts the NUL too: "Dana" gives n = 5, so the bytes are 05 00, the four
    // characters and the NUL, 7 in all.
    const std::size_t n = text.size() + 1;
    return std::string{static_cast<char>(n & 0xff), static_cast<char>(n >> 8)} + text + std::string(1, '\0');
}

} // namespace

using DrivelineTable = DataFolderTest;

// The first Load makes one cache per part from the CSVs. The list gives the three base records
// before the two of the user, while each .dat file counts and holds just its own part.
TEST_F(DrivelineTable, GivesEveryDrivelineBaseFirstAndCachesEachPartOnItsOwn)
{
    CopyFixture("driveline");
    CDrivelineDataFile table;
    ASSERT_EQ(table.Load(), 0) << Problems(table);
    // MDT comes back from the cache as a whole number, never below 0.
    EXPECT_EQ(describe(table.GetDrivelines()),
              (std::vector<std::string>{"Dana/SPL170/16500", "Meritor/RPL20/1650",
                                        "ManufacturerOfThirtyTwoCharacter/MaxModel/20000", "Custom/CU1/0",
                                        "Custom/CU2/1800"}));
    const std::string base = ReadData("Driveline.dat");
    const std::string user = ReadUser("DrivelineU.dat");
    // A cache is a 44-byte header and 86 bytes per record, so the base part takes 44 + 258 = 302
    // bytes.
    ASSERT_EQ(base.size(), 44u + 3 * 86);
    ASSERT_EQ(user.size(), 44u + 2 * 86);
    // The record count of a part stands at offset 36 of its header.
    EXPECT_EQ(uint32At(base, 36), 3u);
    EXPECT_EQ(uint32At(user, 36), 2u);
    // Skips the header and the whole first record (Dana), then the 82 bytes of the two texts: 33
    // for the manufacturer and 49 for the model, each with its NUL.
    EXPECT_EQ(uint32At(base, 44 + 86 + 82), 1650u); // Meritor's MDT, in its 4 bytes at offset 82
    // Loading never rewrites a CSV: the source keeps the fraction.
    EXPECT_NE(ReadData("Driveline.csv").find("Meritor,RPL20,1650.75\n"), std::string::npos);
}

// WriteTextFile writes what the table holds after the load, so the export replaces the CSV's
// 1650.75 with 1650. Both parts are written, each to its own folder.
TEST_F(DrivelineTable, ExportWritesTheHeaderWithBlanksAndRecordLinesWithout)
{
    CopyFixture("driveline");
    CDrivelineDataFile table;
    ASSERT_EQ(table.Load(), 0);
    ASSERT_EQ(table.WriteTextFile(), 0);
    EXPECT_EQ(ReadData("Driveline.csv"), "Manufacturer, Model, MDT\nDana,SPL170,16500\nMeritor,RPL20,1650\n"
                                         "ManufacturerOfThirtyTwoCharacter,MaxModel,20000\n");
    EXPECT_EQ(ReadUser("DrivelineU.csv"), "Manufacturer, Model, MDT\nCustom,CU1,0\nCustom,CU2,1800\n");
}

// The cache keeps MDT as an unsigned 32-bit whole number of lb-ft.
TEST(DrivelineMdt, IsCachedAsAWholeNumberHeldWithinItsField)
{
    struct Case {
        double mdt;
        double cached;
    };
    // The fraction is cut off, not rounded, and values outside 0 to 4294967295 (2^32 - 1) are held
    // at the nearer end. NaN has no nearer end and becomes 0.
    const Case cases[] = {
        {1650.75, 1650.0},
        {0.999, 0.0},
        {-5.0, 0.0}, // a negative torque limit is held at 0
        {-0.5, 0.0},
        {4294967295.0, 4294967295.0},
        {4294967296.5, 4294967295.0},
        {1e300, 4294967295.0},
        {std::numeric_limits<double>::quiet_NaN(), 0.0},
    };
    CDrivelineDataFile table;
    for (const Case& c : cases) {
        CDrivelineData record;
        record.m_Manufacturer = "Dana";
        record.m_MDT = c.mdt;
        // Filled with 0xAA instead of zeros, so that an MDT left unwritten by PackRecord could not
        // pass for a cached 0.
        std::vector<unsigned char> buffer(86, 0xAA);
        ASSERT_EQ(table.PackRecord(record, buffer.data()), 0) << c.mdt;
        CDrivelineData back;
        ASSERT_EQ(table.UnpackRecord(buffer.data(), back), 0);
        EXPECT_EQ(back.m_MDT, c.cached) << c.mdt;
        EXPECT_EQ(back.m_Manufacturer, "Dana");
    }
}

TEST(DrivelineMdt, TextsFitUpTo32And48BytesAndLongerOnesAreRefused)
{
    CDrivelineDataFile table;
    std::vector<unsigned char> buffer(86);
    CDrivelineData record;
    record.m_Manufacturer = std::string(32, 'M');
    record.m_Model = std::string(48, 'm');
    ASSERT_EQ(table.PackRecord(record, buffer.data()), 0);
    CDrivelineData back;
    ASSERT_EQ(table.UnpackRecord(buffer.data(), back), 0);
    EXPECT_EQ(back.m_Manufacturer, record.m_Manufacturer);
    EXPECT_EQ(back.m_Model, record.m_Model);

    // Each pair makes just one text a byte too long and leaves the other empty, so the two limits
    // are checked apart.
    for (const auto& [manufacturer, model] :
         {std::pair{std::string(33, 'M'), std::string()}, std::pair{std::string(), std::string(49, 'm')}}) {
        record.m_Manufacturer = manufacturer;
        record.m_Model = model;
        EXPECT_EQ(table.PackRecord(record, buffer.data()), -1);
        // The buffer still held the record packed before, so all zeros here means that a refused
        // PackRecord clears it and leaves no part of either record.
        EXPECT_EQ(std::vector<unsigned char>(buffer), std::vector<unsigned char>(86, 0));
    }
}

TEST_F(DrivelineTable, AManufacturerTooLongFailsTheCsvAndTheCacheBeforeItIsKept)
{
    CopyFixture("driveline");
    {
        // This load only serves to make a good cache from the valid CSV, which the second load
        // then falls back on.
        CDrivelineDataFile table;
        ASSERT_EQ(table.Load(), 0);
    }
    const std::string cache = ReadData("Driveline.dat");
    CopyFixture("driveline-manufacturer-too-long");
    CDrivelineDataFile table;
    ASSERT_EQ(table.Load(), 0);
    EXPECT_EQ(table.GetDrivelines().size(), 5u);
    EXPECT_EQ(ReadData("Driveline.dat"), cache);
    EXPECT_TRUE(HasProblem(table, {"Driveline.csv line 3", "Manufacturer", "33 bytes", "at most 32"}))
        << Problems(table);
}

// --- The "Driveline" stream of a configuration -------------------------------------------

TEST(DrivelineStream, HoldsTwoCountedStringsAndTheWholeMdtAndReadsBack)
{
    CStorageHelper root(CStorageElement::NewStorage());
    CDrivelineData written;
    written.m_Manufacturer = "Dana";
    written.m_Model = "SPL170";
    written.m_MDT = 1650.75;
    ASSERT_EQ(written.WriteToStorage(root), S_OK);

    const auto stream = root.OpenStream("Driveline");
    ASSERT_NE(stream, nullptr);
    std::uint64_t size = 0;
    ASSERT_EQ(stream->GetSize(size), S_OK);
    std::string bytes(size, '\0');
    ASSERT_EQ(stream->ReadBytes(bytes.data(), bytes.size()), S_OK);
    const double mdt = 1650.75;
    // 7 bytes for "Dana", 9 for "SPL170" and 8 for the raw double make 24. Comparing the whole
    // stream also shows that nothing stands before, between or after them.
    const std::string expected =
        counted("Dana") + counted("SPL170") + std::string(reinterpret_cast<const char*>(&mdt), 8);
    EXPECT_EQ(bytes, expected);

    // A fresh record, so the values checked below can only have come from the stream.
    CDrivelineData read;
    ASSERT_EQ(read.ReadFromStorage(root), S_OK);
    EXPECT_EQ(read.m_Manufacturer, "Dana");
    EXPECT_EQ(read.m_Model, "SPL170");
    EXPECT_EQ(read.m_MDT, 1650.75); // the stream keeps the fraction the cache drops

    // Written again, the stream is replaced, not added to.
    written.m_Model = "X";
    // The shorter model takes the stream from 24 to 19 bytes. Had the new bytes been added at the
    // end, the read would still meet "SPL170" first.
    ASSERT_EQ(written.WriteToStorage(root), S_OK);
    ASSERT_EQ(read.ReadFromStorage(root), S_OK);
    EXPECT_EQ(read.m_Model, "X");
}

TEST(DrivelineStream, AMissingStreamIsNoErrorAndACutOneKeepsWhatWasRead)
{
    CStorageHelper root(CStorageElement::NewStorage());
    CDrivelineData record;
    // Values set beforehand show which fields a read leaves alone: with no stream, the record
    // stays as it was and the result is still S_OK.
    record.m_Manufacturer = "Old";
    record.m_Model = "Kept";
    record.m_MDT = 99;
    EXPECT_EQ(record.ReadFromStorage(root), S_OK);
    EXPECT_EQ(record.m_Manufacturer, "Old");
    EXPECT_EQ(record.m_MDT, 99);

    {
        // The stream gets the first string and nothing more. The block lets go of it before
        // ReadFromStorage opens it.
        const auto stream = root.CreateStream("Driveline");
        ASSERT_EQ(stream->WriteString("New"), S_OK);
    }
    // Fields go into the record one by one as they are read, so a failed read leaves a mix: the
    // new manufacturer with the old model and MDT. A caller that needs the old record whole must
    // keep a copy.
    EXPECT_LT(record.ReadFromStorage(root), 0);
    EXPECT_EQ(record.m_Manufacturer, "New");
    EXPECT_EQ(record.m_Model, "Kept");
    EXPECT_EQ(record.m_MDT, 99);
}

TEST(DrivelineStream, AStorageThatCannotBeWrittenGivesEFail)
{
    CStorageHelper root;
    // Handed over with false, the new storage refuses the write that the roots of the tests above
    // accept.
    root.SetInterface(CStorageElement::NewStorage(), false);
    CDrivelineData record;
    EXPECT_EQ(record.WriteToStorage(root), E_FAIL);
}

} // namespace TORVANE_UNITY_ID
} // namespace
