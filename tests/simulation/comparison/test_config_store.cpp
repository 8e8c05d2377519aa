// The performance comparison's rows in compound files (a store of three rows
// through a file on disk, the bytes of its "count" stream, a damaged count,
// seeded damage), its removal walk and names, and the engine power entries.
#include "comparison_storage_support.h"

#include "simulation/config_store.h"
#include "simulation/sim_store.h"

namespace {
namespace TORVANE_UNITY_ID {

// Builds a performance row straight from a shipped tractor, without the simulated run that
// RunRow's rows go through. The configuration's own handle ends with this function, so the row
// must not depend on the raw pointer it was given. Null means no tractor could be made for that
// transmission, and callers assert on it before using the row.
std::unique_ptr<CConfigTable> PerfRow(const char* transmission, const char* description)
{
    const auto config = ShippedTractor(transmission);
    if (!config)
        return nullptr;
    auto row = std::make_unique<CConfigTable>();
    row->SetConfig(config.get());
    row->m_Description = description;
    return row;
}

// Keeps the store's row order and repeats duplicates, so comparing the result checks order and
// count as well as names.
std::vector<std::string> Descriptions(const CConfigStore& store)
{
    std::vector<std::string> names;
    for (const auto& row : store.m_Rows)
        names.push_back(row->m_Description);
    return names;
}

TEST_F(ComparisonStorage, APerformanceStoreOfThreeRowsComesBackWithFiguresAndDrivelines)
{
    CScopedRecordingSink sink;
    const ScratchFile scratch("comparison.pct");
    CConfigStore store;
    store.m_Comment = "Line-haul candidates";
    const char* kinds[] = {SHIPPED_MANUAL, SHIPPED_AUTOMATED, SHIPPED_AUTOMATIC};
    const char* names[] = {"First.cfg", "Second.cfg", "Third.cfg"};
    for (int i = 0; i < 3; ++i) {
        auto row = PerfRow(kinds[i], names[i]);
        ASSERT_TRUE(row);
        store.m_Rows.push_back(std::move(row));
    }
    // A figure a recomputation would not give: the row shows what was stored.
    store.m_Rows[1]->m_FirstStartability = 12.345;
    {
        // The inner scope destroys the writing helper before the file is opened again, so what is
        // read below comes from the committed document and not from the writer's state.
        CStorageHelper file;
        ASSERT_EQ(file.CreateDocument(scratch.Path()), S_OK);
        ASSERT_EQ(store.Write(file), S_OK);
        ASSERT_EQ(file.Commit(), S_OK);
    }
    CStorageHelper file;
    ASSERT_EQ(file.OpenDocument(scratch.Path()), S_OK);
    for (const char* name : {"Config_0", "Config_1", "Config_2"})
        EXPECT_TRUE(file.OpenSubStorage(name)) << name;
    EXPECT_FALSE(file.HasElement("Config_3"));
    {
        auto count = file.OpenStream("count");
        ASSERT_TRUE(count);
        // Four bytes of count, then the counted text: two length bytes, the characters and a
        // closing zero. The 20 characters of this comment make 4 + 2 + 20 + 1 = 27 bytes.
        std::vector<std::uint8_t> bytes(4 + CountedTextBytes(store.m_Comment));
        ASSERT_EQ(count->ReadBytes(bytes.data(), bytes.size()), S_OK);
        // The count is little-endian, and the text length includes the closing zero, so it is 21
        // here. The length's high byte is written as 0, which holds only while the comment stays
        // below 255 characters.
        std::vector<std::uint8_t> expected = {
            3, 0, 0, 0, static_cast<std::uint8_t>(store.m_Comment.size() + 1), 0};
        expected.insert(expected.end(), store.m_Comment.begin(), store.m_Comment.end());
        expected.push_back(0);
        EXPECT_EQ(bytes, expected);
        std::uint8_t more = 0;
        EXPECT_TRUE(Failed(count->ReadByte(more))) << "nothing after the comment";
    }

    CConfigStore read;
    read.AddRow(); // a store is emptied before it reads
    ASSERT_EQ(read.Read(file, COMPARISON_VERSION), S_OK);
    EXPECT_EQ(read.m_Comment, "Line-haul candidates");
    ASSERT_EQ(read.GetCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(names[i]);
        ExpectSameFigures(*read.m_Rows[i], *store.m_Rows[i]);
        ASSERT_TRUE(read.m_Rows[i]->m_Config);
        const CConfig& config = *read.m_Rows[i]->m_Config;
        EXPECT_TRUE(config.IsComplete()) << "the driveline comes back";
        EXPECT_EQ(config.GetDriveline().m_MDT, store.m_Rows[i]->m_Config->GetDriveline().m_MDT);
        EXPECT_EQ(config.GetTransmission().GetModel(), kinds[i]);
    }
    EXPECT_EQ(read.m_Rows[1]->m_FirstStartability, 12.345);
}

// A count that disagrees with the row storages, or none at all, leaves an
// empty store and a failure, never a store short of a row.
TEST_F(ComparisonStorage, APerformanceStoreWithABadCountHoldsNoRows)
{
    CScopedRecordingSink sink;
    CConfigStore store;
    for (const char* name : {"A", "B"}) {
        auto row = PerfRow(SHIPPED_MANUAL, name);
        ASSERT_TRUE(row);
        store.m_Rows.push_back(std::move(row));
    }
    // Each damage function gets both the raw tree, for removing an element, and the helper over
    // the same tree, for writing a stream.
    struct Case {
        const char* what;
        std::function<void(CStorageElement&, CStorageHelper&)> damage;
        HRESULT expected;
    };
    // The returned function captures the count by value because it runs after writeCount has
    // returned. It also writes a whole comment after the count, so the number is the only thing
    // wrong with the stream.
    const auto writeCount = [](std::int32_t count) {
        return [count](CStorageElement&, CStorageHelper& storage) {
            auto stream = storage.CreateStream("count");
            ASSERT_TRUE(stream);
            ASSERT_EQ(stream->WriteLong(count), S_OK);
            ASSERT_EQ(stream->WriteString("x"), S_OK);
        };
    };
    // Two rows are stored. A count of 1 leaves Config_1 unaccounted for, which is corruption,
    // while a count of 3 asks for a Config_2 that is not there, which is a plain failure.
    const Case cases[] = {
        {"a count below the rows", writeCount(1), STG_E_DOCFILECORRUPT},
        {"a count above the rows", writeCount(3), E_FAIL},
        {"a negative count", writeCount(-1), STG_E_DOCFILECORRUPT},
        {"no count",
         [](CStorageElement& root, CStorageHelper&) {
             std::erase_if(root.m_Children, [](const auto& child) { return child.first == "count"; });
         },
         E_FAIL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto root = CStorageElement::NewStorage();
        CStorageHelper storage(root);
        ASSERT_EQ(store.Write(storage), S_OK);
        c.damage(*root, storage);
        CConfigStore read;
        EXPECT_EQ(read.Read(storage, COMPARISON_VERSION), c.expected);
        EXPECT_EQ(read.GetCount(), 0u);
    }
    // This store is undamaged, so the version alone causes the refusal.
    auto root = CStorageElement::NewStorage();
    CStorageHelper storage(root);
    ASSERT_EQ(store.Write(storage), S_OK);
    CConfigStore read;
    EXPECT_EQ(read.Read(storage, 0x0108), TORVANE_E_NEWERVERSION);
}

// Seeded damage to a whole store: flipped bits in element names, damaged
// streams in the root and in the rows. A store that reads holds a row for
// every row storage there; one that fails holds none.
TEST_F(ComparisonStorage, SeededDamageOfAPerformanceStoreLosesNoRowUnseen)
{
    CScopedRecordingSink sink;
    CConfigStore store;
    store.m_Comment = "three";
    for (const char* name : {"A", "B", "C"}) {
        auto row = PerfRow(SHIPPED_MANUAL, name);
        ASSERT_TRUE(row);
        store.m_Rows.push_back(std::move(row));
    }
    // A fixed seed gives the same damage on every run, so a variant number in a failure message
    // can be reproduced. Adding, removing or reordering draws changes every later variant.
    std::mt19937 random(71150);
    // Gives an index from 0 to n - 1; n must not be 0.
    const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    int failed = 0;
    constexpr int kVariants = 120;
    for (int variant = 0; variant < kVariants; ++variant) {
        SCOPED_TRACE("variant " + std::to_string(variant));
        auto root = CStorageElement::NewStorage();
        {
            CStorageHelper storage(root);
            ASSERT_EQ(store.Write(storage), S_OK);
        }
        const int changes = 1 + static_cast<int>(random() % 2);
        for (int change = 0; change < changes; ++change) {
            auto* child = &root->m_Children[pick(root->m_Children.size())];
            // About half the picks of a row storage go down to one of the elements inside it.
            if (child->second->m_IsStorage && random() % 2 == 0)
                child = &child->second->m_Children[pick(child->second->m_Children.size())];
            // A storage is always renamed, since only streams have bytes to damage.
            if (random() % 2 == 0 || child->second->m_IsStorage) {
                std::string& name = child->first;
                // Flips one of the low seven bits, so an ASCII name stays ASCII. Bit 0 turns
                // Config_0 into Config_1, a duplicate, and bit 2 turns Config_2 into Config_6, a
                // row beyond a gap.
                name[pick(name.size())] ^= static_cast<char>(1u << pick(7));
            } else {
                child->second->m_Bytes = Damaged(child->second->m_Bytes, random);
            }
        }
        CStorageHelper storage(root);
        CConfigStore read;
        if (Failed(read.Read(storage, COMPARISON_VERSION))) {
            ++failed;
            EXPECT_EQ(read.GetCount(), 0u);
            continue;
        }
        std::size_t present = 0;
        // Looks at all ten single digits, not just 0 to 2, because a flipped bit can move a row to
        // a higher number.
        for (std::size_t i = 0; i < 10; ++i)
            present += root->FindChild(CConfigStore::RowStorageName(i)) ? 1 : 0;
        EXPECT_EQ(read.GetCount(), present);
        for (const auto& row : read.m_Rows)
            EXPECT_TRUE(row->m_Config);
    }
    // Between 13 and 119 of the 120 variants must fail, so both the refused and the readable
    // outcome are really exercised.
    EXPECT_GT(failed, kVariants / 10);
    EXPECT_LT(failed, kVariants);
}

// Every row of the description goes, neighbours included; the others keep
// their order.
TEST(ConfigStore, RemovingADescriptionRemovesEveryRowOfIt)
{
    // After the B at index 1 goes, the next B takes its place; a walk that stepped on regardless
    // would skip it. The last B checks removal at the end.
    CConfigStore store;
    for (const char* name : {"A", "B", "B", "C", "B"})
        store.AddRow().m_Description = name;
    EXPECT_EQ(store.RemoveDescription("B"), 3u);
    EXPECT_EQ(Descriptions(store), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(store.RemoveDescription("Z"), 0u);

    CPerfStore entries;
    for (const char* name : {"X", "X", "Y"}) {
        entries.m_Entries.push_back(std::make_unique<CPerfTable>());
        entries.m_Entries.back()->m_Name = name;
    }
    EXPECT_EQ(entries.RemoveName("X"), 2u);
    ASSERT_EQ(entries.GetCount(), 1u);
    EXPECT_EQ(entries.m_Entries[0]->m_Name, "Y");
}

// The simulation store's walk is the same: neighbours of a removed row go too,
// and its lines show the first four rows only.
TEST(SimStore, RemovingADescriptionRemovesEveryRowOfIt)
{
    CSimStore store;
    for (const char* name : {"B", "B", "A", "B", "C", "D"}) {
        CSimTable& row = store.AddRow();
        row.m_Description = name;
        row.m_Subject = std::string("of ") + name;
    }
    // Six rows give four lines, so C and D are left out until the removal below brings the store
    // down to three rows.
    EXPECT_EQ(ComparisonRowLines(store),
              (std::vector<std::string>{"B\tof B", "B\tof B", "A\tof A", "B\tof B"}));
    EXPECT_EQ(store.RemoveDescription("B"), 3u);
    EXPECT_EQ(ComparisonRowLines(store), (std::vector<std::string>{"A\tof A", "C\tof C", "D\tof D"}));
    EXPECT_EQ(store.RemoveDescription("Z"), 0u);
}

TEST(ConfigStore, CopyTakesTheCommentAndEveryRowInOrder)
{
    CConfigStore store;
    store.m_Comment = "mine";
    store.AddRow().m_Description = "A";
    store.AddRow().m_Description = "B";
    CConfigStore copy;
    // This row must be gone after the copy, which replaces rows and does not append.
    copy.AddRow().m_Description = "old";
    copy.Copy(&store);
    EXPECT_EQ(copy.m_Comment, "mine");
    EXPECT_EQ(Descriptions(copy), (std::vector<std::string>{"A", "B"}));
    // Copying from itself or from null must leave the rows alone; clearing the target before
    // looking at the source would empty it.
    copy.Copy(&copy);
    copy.Copy(nullptr);
    EXPECT_EQ(copy.GetCount(), 2u);
}

TEST(ConfigStore, AutomaticDescriptions)
{
    struct Case {
        const char* name;
        std::size_t rows;
        const char* expected;
    };
    // Only the exact lower-case "auto" gives a numbered name, the row count plus one. Other names
    // ignore the count and gain ".cfg" unless they already contain a dot, as "TRUCK.A" does.
    const Case cases[] = {
        {"auto", 2, "Configuration 3"}, {"auto", 0, "Configuration 1"}, {"TRUCK", 1, "TRUCK.cfg"},
        {"TRUCK.A", 1, "TRUCK.A"},      {"Auto", 0, "Auto.cfg"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AutoRowDescription(c.name, c.rows), c.expected) << c.name;
}

TEST(ConfigStore, EnginePowerText)
{
    EXPECT_EQ(EnginePowerText(505.0, 1800, 1850.0), "505@1800/1850");
    // Power and torque are rounded to whole numbers: 376.57 becomes 377 and 2508.2 becomes 2508.
    EXPECT_EQ(EnginePowerText(376.57, 1800, 2508.2), "377@1800/2508");
    // Never longer than 19 characters.
    EXPECT_EQ(EnginePowerText(1e12, 65535, 1e12).size(), 19u);
}

} // namespace TORVANE_UNITY_ID
} // namespace
