// The simulation store in compound files: a store of three rows through a
// file on disk, a version above the newest, a missing row or damaged header,
// and seeded damage to a whole store, which never loses a row unseen.
#include "comparison_storage_support.h"

#include <functional>

namespace {
namespace TORVANE_UNITY_ID {

// The distinct row storages of a store's storage (names compare without
// regard to case, as in the file).
std::size_t RowStoragesPresent(const CStorageElement& root)
{
    std::size_t present = 0;
    for (std::size_t i = 0; i < 10; ++i)
        present += root.FindChild(CSimStore::RowStorageName(i)) ? 1 : 0;
    return present;
}

// The store written into a new storage tree.
std::shared_ptr<CStorageElement> WrittenStore(const CSimStore& store)
{
    auto root = CStorageElement::NewStorage();
    CStorageHelper storage(root);
    EXPECT_EQ(store.Write(storage), S_OK);
    return root;
}

// Seeded damage to a whole store: flipped bits in the names of its
// elements and in its rows' elements, a damaged header, damaged streams. A
// store that reads holds a row for every row storage there, and every row
// is finite and holds every component its status promises.
TEST_F(ComparisonStorage, SeededDamageOfAStoreLosesNoRowUnseen)
{
    CScopedRecordingSink sink;
    CSimStore store;
    store.m_Comment = "three";
    for (const char* name : {"A", "B", "C"}) {
        auto row = RunRow(SHIPPED_MANUAL, name);
        ASSERT_TRUE(row);
        store.m_Rows.push_back(std::move(row));
    }
    std::mt19937 random(71160);
    const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    int failed = 0;
    constexpr int kVariants = 150;
    for (int variant = 0; variant < kVariants; ++variant) {
        SCOPED_TRACE("variant " + std::to_string(variant));
        auto root = CStorageElement::NewStorage();
        {
            CStorageHelper storage(root);
            ASSERT_EQ(store.Write(storage), S_OK);
        }
        const int changes = 1 + static_cast<int>(random() % 2);
        for (int change = 0; change < changes; ++change) {
            CStorageElement* parent = root.get();
            auto* child = &parent->m_Children[pick(parent->m_Children.size())];
            if (child->second->m_IsStorage && random() % 2 == 0)
                child = &child->second->m_Children[pick(child->second->m_Children.size())];
            if (random() % 2 == 0 || child->second->m_IsStorage) {
                std::string& name = child->first;
                name[pick(name.size())] ^= static_cast<char>(1u << pick(7));
            } else {
                child->second->m_Bytes = Damaged(child->second->m_Bytes, random);
            }
        }
        CStorageHelper storage(root);
        CSimStore read;
        if (Failed(read.Read(storage, COMPARISON_VERSION))) {
            ++failed;
            EXPECT_EQ(read.GetCount(), 0u);
            continue;
        }
        EXPECT_EQ(read.GetCount(), RowStoragesPresent(*root));
        for (std::size_t i = 0; i < read.GetCount(); ++i) {
            const CSimTable& row = *read.m_Rows[i];
            ASSERT_TRUE(row.m_Config);
            EXPECT_EQ(NonFiniteRowValues(row), std::vector<std::string>{}) << "row " << i;
            // The figures made again from the row's configuration, as a copy
            // of the row makes them, are finite too.
            CSimTable again;
            again.Copy(&row);
            EXPECT_EQ(NonFiniteRowValues(again), std::vector<std::string>{}) << "row " << i << " recomputed";
            auto rowStorage = storage.OpenSubStorage(CSimStore::RowStorageName(i));
            ASSERT_TRUE(rowStorage);
            const std::int16_t rowVersion = CConfigTable::RowVersion(*rowStorage, COMPARISON_VERSION);
            EXPECT_EQ(MissingPromisedStreams(*row.m_Config, *rowStorage, rowVersion >> 8, rowVersion & 0xFF),
                      std::vector<std::string>{})
                << "row " << i;
        }
    }
    EXPECT_GT(failed, kVariants / 10);
    EXPECT_LT(failed, kVariants);
}

// A row is made only from a complete configuration: one whose Status lost
// components together with their streams, or whose Transmission stream was
// cut, is a damaged row, not a row without them.
TEST_F(ComparisonStorage, ARowMissingComponentsOrCutShortIsDamaged)
{
    CScopedRecordingSink sink;
    CSimStore store;
    for (const char* name : {"A", "B"}) {
        auto row = RunRow(SHIPPED_MANUAL, name);
        ASSERT_TRUE(row);
        store.m_Rows.push_back(std::move(row));
    }
    const auto written = [&] { return WrittenStore(store); };
    const auto child = [](CStorageElement& parent, const std::string& name) -> CStorageElement* {
        for (auto& [childName, element] : parent.m_Children) {
            if (childName == name)
                return element.get();
        }
        return nullptr;
    };
    const auto read = [](const std::shared_ptr<CStorageElement>& root) {
        CStorageHelper storage(root);
        CSimStore result;
        return result.Read(storage, COMPARISON_VERSION);
    };
    ASSERT_EQ(read(written()), S_OK);

    auto lost = written();
    CStorageElement* row = child(*lost, CSimStore::RowStorageName(1));
    ASSERT_TRUE(row);
    std::erase_if(row->m_Children,
                  [](const auto& entry) { return entry.first == "Tires" || entry.first == "Transmission"; });
    CStorageElement* status = child(*row, "Status");
    ASSERT_TRUE(status);
    std::fill(status->m_Bytes.begin(), status->m_Bytes.end(), 0);
    EXPECT_TRUE(Failed(read(lost)));

    // A stream cut inside its last pair of items is no older document's.
    auto cut = written();
    CStorageElement* transmission = child(*child(*cut, CSimStore::RowStorageName(0)), "Transmission");
    ASSERT_TRUE(transmission);
    transmission->m_Bytes.pop_back();
    EXPECT_TRUE(Failed(read(cut)));
}

TEST_F(ComparisonStorage, AStoreOfThreeRowsComesBackWhole)
{
    CScopedRecordingSink sink;
    const ScratchFile scratch("comparison.sct");
    const auto& path = scratch.Path();
    CSimStore store;
    store.m_RouteName = "Coastal Interstate";
    store.m_Distance = 476.0;
    store.m_Comment = "Line-haul candidates";
    store.m_Automatic = 0;
    const char* kinds[] = {SHIPPED_MANUAL, SHIPPED_AUTOMATED, SHIPPED_MANUAL};
    const char* names[] = {"First", "Second", "Third"};
    for (int i = 0; i < 3; ++i) {
        auto row = RunRow(kinds[i], names[i]);
        ASSERT_TRUE(row);
        row->m_ShiftCount = 10 + i;
        store.m_Rows.push_back(std::move(row));
    }
    {
        CStorageHelper file;
        ASSERT_EQ(file.CreateDocument(path), S_OK);
        ASSERT_EQ(file.WriteHeader(5), S_OK);
        ASSERT_EQ(store.Write(file), S_OK);
        EXPECT_EQ(StreamSize(file, "SimStoreHeader"), 4 + CountedTextBytes(store.m_Comment) + 4);
        ASSERT_EQ(file.Commit(), S_OK);
    }
    CStorageHelper file;
    ASSERT_EQ(file.OpenDocument(path), S_OK);
    for (const char* name : {"RouteData", "SimStoreHeader", "SimTable_0", "SimTable_1", "SimTable_2"})
        EXPECT_TRUE(file.HasElement(name)) << name;
    EXPECT_FALSE(file.HasElement("SimTable_3"));

    CSimStore read;
    read.AddRow(); // a store is emptied before it reads
    ASSERT_EQ(read.Read(file, COMPARISON_VERSION), S_OK);
    EXPECT_EQ(read.m_RouteName, "Coastal Interstate");
    EXPECT_EQ(read.m_Distance, 476.0);
    EXPECT_EQ(read.m_Comment, "Line-haul candidates");
    EXPECT_EQ(read.m_Automatic, 0);
    ASSERT_EQ(read.GetCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(read.m_Rows[i]->m_Description, names[i]);
        EXPECT_EQ(read.m_Rows[i]->m_ShiftCount, static_cast<int>(10 + i));
        ExpectSameFigures(*read.m_Rows[i], *store.m_Rows[i]);
        ASSERT_TRUE(read.m_Rows[i]->m_Config);
    }

    // Copy: the same rows in the same order, each with its own configuration.
    CSimStore copy;
    copy.Copy(&read);
    EXPECT_EQ(copy.m_Comment, read.m_Comment);
    EXPECT_EQ(copy.m_RouteName, read.m_RouteName);
    ASSERT_EQ(copy.GetCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(copy.m_Rows[i]->m_Description, names[i]);
        EXPECT_NE(copy.m_Rows[i]->m_Config.get(), read.m_Rows[i]->m_Config.get());
    }
}

// A comparison file of a version above the newest the program knows is
// refused as newer: no row and no route settings are read.
TEST_F(ComparisonStorage, AVersionAboveTheNewestIsRefused)
{
    CScopedRecordingSink sink;
    CSimStore store;
    store.m_RouteName = "Coastal Interstate";
    auto row = RunRow(SHIPPED_MANUAL, "Manual");
    ASSERT_TRUE(row);
    store.m_Rows.push_back(std::move(row));
    CStorageHelper storage(CStorageElement::NewStorage());
    ASSERT_EQ(store.Write(storage), S_OK);
    auto rowStorage = storage.OpenSubStorage(CSimStore::RowStorageName(0));
    ASSERT_TRUE(rowStorage);
    for (const std::int16_t version : {0x0108, 0x0163, 0x2001}) {
        SCOPED_TRACE(version);
        CSimStore read;
        read.AddRow();
        EXPECT_EQ(read.Read(storage, version), TORVANE_E_NEWERVERSION);
        EXPECT_EQ(read.GetCount(), 0u);
        EXPECT_EQ(read.m_RouteName, "");

        CSimTable readRow;
        Prefill(readRow, *store.m_Rows[0]->m_Config);
        const CConfig* before = readRow.m_Config.get();
        EXPECT_EQ(readRow.Read(*rowStorage, version), TORVANE_E_NEWERVERSION);
        ExpectUntouched(readRow, before);
    }
}

TEST_F(ComparisonStorage, AStoreWithAMissingRowOrDamagedHeaderHoldsNoRows)
{
    CScopedRecordingSink sink;
    CSimStore store;
    store.m_Comment = "two rows";
    store.m_Automatic = 1;
    for (const char* name : {"A", "B"}) {
        auto row = RunRow(SHIPPED_AUTOMATIC, name);
        ASSERT_TRUE(row);
        store.m_Rows.push_back(std::move(row));
    }
    const auto written = [&] { return WrittenStore(store); };
    const auto setCount = [](CStorageElement& root, std::int32_t count) {
        auto& bytes = root.FindChild("SimStoreHeader")->m_Bytes;
        for (int i = 0; i < 4; ++i)
            bytes[static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(static_cast<std::uint32_t>(count) >> (8 * i));
    };

    const struct {
        const char* what;
        std::function<void(CStorageElement&)> damage;
        HRESULT expected;
    } cases[] = {
        {"second row missing",
         [](CStorageElement& root) {
             std::erase_if(root.m_Children, [](const auto& child) { return child.first == "SimTable_1"; });
         },
         E_FAIL},
        {"a count beyond the rows", [&](CStorageElement& root) { setCount(root, 1000000); }, E_FAIL},
        {"a negative count", [&](CStorageElement& root) { setCount(root, -2); }, STG_E_DOCFILECORRUPT},
        // A count below the rows stored would drop the rows beyond it unseen.
        {"a count below the rows", [&](CStorageElement& root) { setCount(root, 1); }, STG_E_DOCFILECORRUPT},
        {"a count of 0 with rows", [&](CStorageElement& root) { setCount(root, 0); }, STG_E_DOCFILECORRUPT},
        {"no header",
         [](CStorageElement& root) {
             std::erase_if(root.m_Children,
                           [](const auto& child) { return child.first == "SimStoreHeader"; });
         },
         E_FAIL},
        {"header cut in the comment",
         [](CStorageElement& root) { root.FindChild("SimStoreHeader")->m_Bytes.resize(7); }, STG_E_READFAULT},
        {"second row's results cut",
         [](CStorageElement& root) {
             root.FindChild("SimTable_1")->FindChild("SimResults")->m_Bytes.resize(100);
         },
         STG_E_READFAULT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto root = written();
        c.damage(*root);
        CStorageHelper storage(root);
        CSimStore read;
        EXPECT_EQ(read.Read(storage, COMPARISON_VERSION), c.expected);
        EXPECT_EQ(read.GetCount(), 0u);
    }

    // The whole store as written reads, kind and all.
    auto root = written();
    CStorageHelper storage(root);
    CSimStore read;
    ASSERT_EQ(read.Read(storage, COMPARISON_VERSION), S_OK);
    EXPECT_EQ(read.GetCount(), 2u);
    EXPECT_EQ(read.m_Automatic, 1);
}

} // namespace TORVANE_UNITY_ID
} // namespace
