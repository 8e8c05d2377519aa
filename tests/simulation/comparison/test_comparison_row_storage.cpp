// A comparison row in compound files: what its storage holds and the byte
// sizes of its streams, a round trip through a file on disk, rows of the 1.6
// format with and without their driveline, and missing, cut, non-finite and
// damaged streams, which fail clearly and leave the row without anything half
// read.
#include "comparison_storage_support.h"

#include <cstring>
#include <functional>
#include <limits>

namespace {
namespace TORVANE_UNITY_ID {

const std::vector<std::string> kConfigStreams = {"Status", "Application", "Axles",        "Accessories",
                                                 "Engine", "Tires",       "Transmission", "Driveline"};

TEST_F(ComparisonStorage, ARowsStorageHoldsTheConfigurationAndItsFigures)
{
    CScopedRecordingSink sink;
    const auto row = RunRow(SHIPPED_MANUAL, "Manual 10");
    ASSERT_TRUE(row);
    auto root = CStorageElement::NewStorage();
    CStorageHelper storage(root);
    ASSERT_EQ(row->CConfigTable::Write(storage), S_OK);
    std::vector<std::string> expected = kConfigStreams;
    expected.push_back("ConfigResults");
    EXPECT_EQ(ChildNames(*root), expected);
    EXPECT_EQ(StreamSize(storage, "Status"), 7u);
    EXPECT_EQ(StreamSize(storage, "ConfigResults"),
              CountedTextBytes(row->m_Subject) + CountedTextBytes("Manual 10") + 8 * CONFIG_RESULTS_DOUBLES);

    // The simulation row adds the trip and the run's totals.
    auto simRoot = CStorageElement::NewStorage();
    CStorageHelper simStorage(simRoot);
    ASSERT_EQ(row->Write(simStorage), S_OK);
    expected.push_back("RouteData");
    expected.push_back("SimResults");
    EXPECT_EQ(ChildNames(*simRoot), expected);
    EXPECT_EQ(StreamSize(simStorage, "SimResults"), SIM_RESULTS_BYTES);

    // Without a configuration only the figures are written.
    CConfigTable bare;
    bare.m_Description = "x";
    auto bareRoot = CStorageElement::NewStorage();
    CStorageHelper bareStorage(bareRoot);
    EXPECT_EQ(bare.Write(bareStorage), S_OK);
    EXPECT_EQ(ChildNames(*bareRoot), std::vector<std::string>{"ConfigResults"});
    EXPECT_EQ(StreamSize(bareStorage, "ConfigResults"), 3 + 4 + 8 * CONFIG_RESULTS_DOUBLES);
}

TEST_F(ComparisonStorage, ARowComesBackFromAFileWithItsStoredFiguresAndDriveline)
{
    CScopedRecordingSink sink;
    const ScratchFile scratch("rows.sct");
    const auto& path = scratch.Path();
    const auto written = RunRow(SHIPPED_AUTOMATED, "VX9");
    ASSERT_TRUE(written);
    // Figures a recomputation would not give: the row shows what was stored.
    written->m_FirstStartability = 12.345;
    {
        CStorageHelper file;
        ASSERT_EQ(file.CreateDocument(path), S_OK);
        auto rowStorage = file.CreateSubStorage("SimTable_0");
        ASSERT_TRUE(rowStorage);
        ASSERT_EQ(written->Write(*rowStorage), S_OK);
        rowStorage->CloseStorage();
        ASSERT_EQ(file.Commit(), S_OK);
    }
    CStorageHelper file;
    ASSERT_EQ(file.OpenDocument(path), S_OK);
    auto rowStorage = file.OpenSubStorage("SimTable_0");
    ASSERT_TRUE(rowStorage);
    CSimTable read;
    ASSERT_EQ(read.Read(*rowStorage, COMPARISON_VERSION), S_OK);
    ExpectSameFigures(read, *written);
    ExpectSameRunTotals(read, *written);
    EXPECT_EQ(read.m_FirstStartability, 12.345);
    // Not in the stream: computed again from the configuration read with them.
    EXPECT_GT(written->m_PowerLaunch, 0.0);
    EXPECT_EQ(read.m_PowerLaunch, written->m_PowerLaunch);
    ASSERT_TRUE(written->m_RoadSpeedDefEconomy);
    EXPECT_EQ(read.m_RoadSpeedDefEconomy, written->m_RoadSpeedDefEconomy);
    EXPECT_EQ(read.m_RouteName, "Coastal Interstate");
    EXPECT_EQ(read.m_Distance, 476.0);
    EXPECT_EQ(read.m_OutboundWeight, 80000.0);

    ASSERT_TRUE(read.m_Config);
    const CConfig& config = *read.m_Config;
    EXPECT_TRUE(config.IsComplete()) << "the driveline stored in the row is read";
    EXPECT_EQ(config.GetDriveline().m_MDT, 20000.0);
    EXPECT_EQ(config.GetTransmission().GetModel(), SHIPPED_AUTOMATED);
    EXPECT_EQ(config.GetTransmission().GetStepCount(Direction::Forward),
              written->m_Config->GetTransmission().GetStepCount(Direction::Forward));
    EXPECT_EQ(config.GetEngine().GetGovernedRpm(), written->m_Config->GetEngine().GetGovernedRpm());
    EXPECT_EQ(config.GetSubject(), written->m_Subject);
}

TEST_F(ComparisonStorage, ARowOfThe16FormatHasNoDriveline)
{
    CScopedRecordingSink sink;
    const auto row = RunRow(SHIPPED_MANUAL, "Old");
    ASSERT_TRUE(row);
    auto root = CStorageElement::NewStorage();
    CStorageHelper storage(root);
    ASSERT_EQ(row->CConfigTable::Write(storage), S_OK);
    // As the program wrote rows before drivelines: six status bytes, no stream.
    root->FindChild("Status")->m_Bytes.resize(6);
    std::erase_if(root->m_Children, [](const auto& child) { return child.first == "Driveline"; });
    EXPECT_EQ(CConfigTable::RowVersion(storage, COMPARISON_VERSION), COMPARISON_VERSION);

    CConfigTable read;
    ASSERT_EQ(read.Read(storage, COMPARISON_VERSION), S_OK);
    ASSERT_TRUE(read.m_Config);
    EXPECT_EQ(read.m_Config->GetStatus(COMPONENT_DRIVELINE), STATUS_NOT_SET);
    EXPECT_EQ(read.m_Config->GetStatus(COMPONENT_ENGINE), STATUS_SET);
    ExpectSameFigures(read, *row);
    // Without the driveline's torque limit the configuration cannot give the
    // figures the stream lacks: they are unknown, not 0.
    EXPECT_FALSE(read.m_PowerLaunch);
    EXPECT_FALSE(read.m_RoadSpeedDefEconomy);
    // Nor does a copy of it, as the edit dialog makes one, compute them.
    CConfigTable copy;
    copy.Copy(&read);
    EXPECT_FALSE(copy.m_PowerLaunch);
    EXPECT_FALSE(copy.m_RoadSpeedDefEconomy);

    // The same storage with a driveline stream again is read as 1.7, but a
    // six-byte status cannot carry it: a damaged row, not a silent loss.
    CStorageHelper intact(CStorageElement::NewStorage());
    ASSERT_EQ(row->CConfigTable::Write(intact), S_OK);
    EXPECT_EQ(CConfigTable::RowVersion(intact, COMPARISON_VERSION), 0x0107);
    EXPECT_EQ(CConfigTable::RowVersion(intact, 0x0105), 0x0105) << "only 1.6 rows are read as 1.7";
    auto cut = CStorageElement::NewStorage();
    CStorageHelper cutStorage(cut);
    ASSERT_EQ(row->CConfigTable::Write(cutStorage), S_OK);
    cut->FindChild("Status")->m_Bytes.resize(6);
    CConfigTable failed;
    EXPECT_LT(failed.Read(cutStorage, COMPARISON_VERSION), 0);
    EXPECT_FALSE(failed.m_Config);
}

TEST_F(ComparisonStorage, MissingStreamsKeepTheRowsValuesOnlyWhereThatIsNoLoss)
{
    CScopedRecordingSink sink;
    const auto row = RunRow(SHIPPED_AUTOMATIC, "Auto");
    ASSERT_TRUE(row);

    // No "ConfigResults" nor "SimResults": the configuration comes, the
    // figures and totals stay as they were.
    auto root = CStorageElement::NewStorage();
    CStorageHelper storage(root);
    ASSERT_EQ(row->Write(storage), S_OK);
    std::erase_if(root->m_Children, [](const auto& child) {
        return child.first == "ConfigResults" || child.first == "SimResults";
    });
    CSimTable read;
    read.m_Description = "kept";
    read.m_TripFuel = 3.0;
    ASSERT_EQ(read.Read(storage, COMPARISON_VERSION), S_OK);
    ASSERT_TRUE(read.m_Config);
    EXPECT_EQ(read.m_Description, "kept");
    EXPECT_EQ(read.m_TripFuel, 3.0);
    EXPECT_EQ(read.m_RouteName, "Coastal Interstate");

    // No "Status": no configuration to show.
    auto noStatus = CStorageElement::NewStorage();
    CStorageHelper noStatusStorage(noStatus);
    ASSERT_EQ(row->Write(noStatusStorage), S_OK);
    std::erase_if(noStatus->m_Children, [](const auto& child) { return child.first == "Status"; });
    CSimTable none;
    EXPECT_EQ(none.Read(noStatusStorage, COMPARISON_VERSION), E_FAIL);
    EXPECT_FALSE(none.m_Config);
}

struct DamageCase {
    const char* stream;
    HRESULT expected; // of a stream cut to half its length
};

const DamageCase kDamageCases[] = {
    {"Status", STG_E_READFAULT},        {"Engine", STG_E_READFAULT},    {"Transmission", STG_E_READFAULT},
    {"ConfigResults", STG_E_READFAULT}, {"RouteData", STG_E_READFAULT}, {"SimResults", STG_E_READFAULT},
};

// A flipped bit in a stream's name loses the stream. A row whose status
// bytes say a component was stored, and whose stream for it is gone, is
// damaged; in a 1.6 file too, whose rows this program writes with seven
// status bytes: only a row of six bytes predates the driveline.
TEST_F(ComparisonStorage, ARowThatLostAStoredComponentsStreamIsDamaged)
{
    CScopedRecordingSink sink;
    const auto row = RunRow(SHIPPED_MANUAL, "Manual");
    ASSERT_TRUE(row);
    for (const char* name : {"Engine", "Driveline"}) {
        SCOPED_TRACE(name);
        auto root = CStorageElement::NewStorage();
        CStorageHelper storage(root);
        ASSERT_EQ(row->Write(storage), S_OK);
        for (auto& child : root->m_Children) {
            if (child.first == name)
                child.first[0] = static_cast<char>(child.first[0] ^ 1);
        }
        EXPECT_EQ(CConfigTable::RowVersion(storage, COMPARISON_VERSION), 0x0107);
        EXPECT_EQ(ReadIntoAShownRow(storage, *row->m_Config), STG_E_DOCFILECORRUPT);
    }
}

TEST_F(ComparisonStorage, ACutOrUnreadableStreamFailsAndLeavesTheRowAsItWas)
{
    CScopedRecordingSink sink;
    const auto row = RunRow(SHIPPED_MANUAL, "Manual");
    ASSERT_TRUE(row);
    for (const DamageCase& c : kDamageCases) {
        SCOPED_TRACE(c.stream);
        for (const bool unreadable : {false, true}) {
            auto root = CStorageElement::NewStorage();
            CStorageHelper storage(root);
            ASSERT_EQ(row->Write(storage), S_OK);
            const auto element = root->FindChild(c.stream);
            ASSERT_TRUE(element);
            if (unreadable)
                element->m_Damaged = true;
            else
                element->m_Bytes.resize(element->m_Bytes.size() / 2);
            const HRESULT hr = ReadIntoAShownRow(storage, *row->m_Config);
            if (unreadable && std::string(c.stream) == "Status")
                EXPECT_EQ(hr, E_FAIL);
            else
                EXPECT_EQ(hr, c.expected) << (unreadable ? "unreadable" : "cut");
        }
    }
}

std::size_t AfterText(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return at + 2 + (bytes[at] | (bytes[at + 1] << 8));
}

// A figure, a total or a trip value that is a NaN or an infinity is damage:
// the row fails as a damaged one and keeps what it showed.
TEST_F(ComparisonStorage, ANonFiniteNumberIsADamagedRow)
{
    CScopedRecordingSink sink;
    const auto row = RunRow(SHIPPED_MANUAL, "Manual");
    ASSERT_TRUE(row);
    const struct {
        const char* stream;
        std::function<std::size_t(const std::vector<std::uint8_t>&)> at; // of the first double
    } places[] = {
        {"ConfigResults", [](const auto& b) { return AfterText(b, AfterText(b, 0)); }},
        {"RouteData", [](const auto& b) { return AfterText(b, 2); }},
        {"SimResults", [](const auto&) { return std::size_t{0}; }},
    };
    for (const auto& place : places) {
        for (const double bad :
             {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
            SCOPED_TRACE(std::string(place.stream) + " " + std::to_string(bad));
            auto root = CStorageElement::NewStorage();
            CStorageHelper storage(root);
            ASSERT_EQ(row->Write(storage), S_OK);
            auto& bytes = root->FindChild(place.stream)->m_Bytes;
            const std::size_t at = place.at(bytes);
            ASSERT_LE(at + 8, bytes.size());
            std::memcpy(bytes.data() + at, &bad, 8);
            EXPECT_EQ(ReadIntoAShownRow(storage, *row->m_Config), STG_E_DOCFILECORRUPT);
        }
    }
}

TEST_F(ComparisonStorage, SeededDamageNeverPassesHalfARow)
{
    CScopedRecordingSink sink;
    const auto row = RunRow(SHIPPED_AUTOMATIC, "Auto");
    ASSERT_TRUE(row);
    auto clean = CStorageElement::NewStorage();
    {
        CStorageHelper storage(clean);
        ASSERT_EQ(row->Write(storage), S_OK);
    }
    std::mt19937 random(11614);
    for (const DamageCase& c : kDamageCases) {
        for (int variant = 0; variant < 25; ++variant) {
            SCOPED_TRACE(std::string(c.stream) + " variant " + std::to_string(variant));
            auto root = CStorageElement::NewStorage();
            CStorageHelper storage(root);
            ASSERT_EQ(row->Write(storage), S_OK);
            auto element = root->FindChild(c.stream);
            element->m_Bytes = Damaged(clean->FindChild(c.stream)->m_Bytes, random);
            CSimTable read;
            Prefill(read, *row->m_Config);
            const CConfig* before = read.m_Config.get();
            if (Failed(read.Read(storage, COMPARISON_VERSION))) {
                ExpectUntouched(read, before);
                continue;
            }
            EXPECT_NE(read.m_Config.get(), before);
            ASSERT_TRUE(read.m_Config);
            EXPECT_EQ(NonFiniteRowValues(read), std::vector<std::string>{});
            const std::int16_t rowVersion = CConfigTable::RowVersion(storage, COMPARISON_VERSION);
            EXPECT_EQ(MissingPromisedStreams(*read.m_Config, storage, rowVersion >> 8, rowVersion & 0xFF),
                      std::vector<std::string>{});
        }
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
