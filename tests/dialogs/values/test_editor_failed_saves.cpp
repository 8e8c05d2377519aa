// One rule for every data editor: a delete or change whose save failed is
// undone, in the table and in what the editor shows, so that the next save
// that works (of anything) does not write it and the next start does not
// load it; and it is told once, by the table, which names the file and why.
// Shown on the axle, tire and transmission editors, each deleting and
// changing a shipped record while the user's files cannot be written, then
// saving another record, then starting again.
#include "datafiles/automatic_gear_data_file.h"
#include "datafiles/axle_data_file.h"
#include "datafiles/converter_loss_data_file.h"
#include "datafiles/data_file_test_support.h"
#include "datafiles/tire_data_file.h"
#include "datafiles/torque_converter_data_file.h"
#include "datafiles/transmission_data_file.h"
#include "dialogs/values/axle_editor_values.h"
#include "dialogs/values/tire_editor_values.h"
#include "dialogs/values/trans_ed_values.h"
#include "dialogs/values/trans_values.h"
#include "editor_refusal_printing.h"
#include "foundation/current_user.h"
#include "foundation/message_sink.h"
#include "model/transmission_tables.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

namespace {

template <class Table> std::vector<std::string> linesOf(Table& table)
{
    std::vector<std::string> lines;
    for (const auto& record : table.m_MasterList) {
        EXPECT_EQ(table.FormatTextRecord(*record), 0);
        lines.emplace_back(CDataFile::LineBuffer());
    }
    return lines;
}

// One run of the program with an editor open over its loaded table.
class CEditorSession {
public:
    virtual ~CEditorSession() = default;
    virtual std::vector<std::string> Records() = 0;
    // The editor's delete and change of a shipped record, and another record
    // saved: what the editor refused with, nothing when it did it.
    virtual EditorRefusal DeleteShipped() = 0;
    virtual EditorRefusal ChangeShipped() = 0;
    virtual EditorRefusal SaveAnother() = 0;
    // Whether the editor still shows the shipped record it was asked to delete.
    virtual bool ShowsShipped() = 0;
};

class CAxleSession : public CEditorSession {
public:
    CAxleSession() { EXPECT_EQ(m_Table.Load(), 0); }
    std::vector<std::string> Records() override { return linesOf(m_Table); }
    EditorRefusal DeleteShipped() override
    {
        choose();
        return m_Browser.Delete(m_Table);
    }
    EditorRefusal ChangeShipped() override
    {
        CAxleEdValues editor(CAxleEdValues::Mode::Modify, "Meritor", 1, 4.1);
        editor.ratioText = "4.3";
        return editor.Accept(m_Table);
    }
    EditorRefusal SaveAnother() override
    {
        return CAxleEdValues(CAxleEdValues::Mode::Add, "Eaton", 0, 2.47).Accept(m_Table);
    }
    // The browser's lists as they stand after a delete; filled from the
    // table when nothing was deleted in them.
    bool ShowsShipped() override
    {
        if (!m_Filled)
            choose();
        return std::find(m_Browser.ratios.begin(), m_Browser.ratios.end(), 4.1) != m_Browser.ratios.end() &&
               m_Browser.Ratio() == 4.1;
    }

private:
    void choose()
    {
        m_Filled = true;
        std::vector<CAxleData> records;
        for (const auto& record : m_Table.m_MasterList)
            records.push_back(*record);
        m_Browser.Fill(records, "Meritor", 1);
        const auto at = std::find(m_Browser.ratios.begin(), m_Browser.ratios.end(), 4.1);
        ASSERT_NE(at, m_Browser.ratios.end());
        m_Browser.SelectRatio(static_cast<int>(at - m_Browser.ratios.begin()));
    }

    CAxleDataFile m_Table;
    CAxleSelValues m_Browser;
    bool m_Filled = false;
};

class CTireSession : public CEditorSession {
public:
    CTireSession() : m_Browser(m_Units) { EXPECT_EQ(m_Table.Load(), 0); }
    std::vector<std::string> Records() override { return linesOf(m_Table); }
    EditorRefusal DeleteShipped() override
    {
        m_Browser.SelectType(records(), 1);
        return m_Browser.Delete(m_Table);
    }
    EditorRefusal ChangeShipped() override
    {
        m_Browser.SelectType(records(), 1);
        const std::vector<CTireData> shown = records();
        CTiresEdValues editor(CTiresEdValues::Mode::Modify, m_Units, 1, m_Browser.Chosen(shown));
        editor.sizeText = "505";
        int field = 0;
        return editor.Accept(m_Table, field);
    }
    EditorRefusal SaveAnother() override
    {
        CTiresEdValues editor(CTiresEdValues::Mode::Add, m_Units, 4, nullptr);
        editor.model = "Wide Base";
        editor.sizeText = "495";
        int field = 0;
        return editor.Accept(m_Table, field);
    }
    bool ShowsShipped() override
    {
        m_Browser.SelectType(records(), 1);
        return m_Browser.model == "22.5 LP" && m_Browser.sizeText == "501.0";
    }

private:
    std::vector<CTireData> records() const
    {
        std::vector<CTireData> out;
        for (const auto& record : m_Table.m_MasterList)
            out.push_back(*record);
        return out;
    }

    CUnitSettings m_Units;
    CTireDataFile m_Table;
    CTiresSelValues m_Browser;
};

class CTransmissionSession : public CEditorSession {
public:
    CTransmissionSession() { EXPECT_EQ(m_Table.Load(), 0) << Problems(m_Table); }
    std::vector<std::string> Records() override { return linesOf(m_Table); }
    EditorRefusal DeleteShipped() override { return CTransValues::Delete(m_Table, shippedRow()); }
    EditorRefusal ChangeShipped() override { return changeTorque("Kelder", "KA-3000", "1900"); }
    EditorRefusal SaveAnother() override { return changeTorque("Nordwerk", "NW 6", "2100"); }
    bool ShowsShipped() override
    {
        CTransValues browser;
        for (const TRANS_ROW& row : browser.Rows(m_Table, "Kelder", 6))
            if (row.model == "KA-3000")
                return true;
        return false;
    }

private:
    static TRANS_ROW shippedRow()
    {
        TRANS_ROW row;
        row.manufacturer = "Kelder";
        row.gears = 6;
        row.model = "KA-3000";
        return row;
    }
    EditorRefusal changeTorque(const char* maker, const char* model, const char* torque)
    {
        const CTransmissionTables tables{m_Table, m_Gears, m_Losses, m_Converters};
        CTransEdValues editor(TransEdMode::Modify, CUnitSettings(), TRANS_ED_SELECTION{maker, model, 6});
        EXPECT_EQ(editor.Open(&tables), "");
        editor.texts.torque = torque;
        return editor.Accept(m_Table, {"Kelder", "Nordwerk"}, AccessLevel::Engineering).text;
    }

    CTransmissionDataFile m_Table;
    CAutomaticGearDataFile m_Gears;
    CConverterLossDataFile m_Losses;
    CTorqueConverterDataFile m_Converters;
};

// A manual transmission's CSV line, with its six forward ratios.
std::string transmissionLine(const char* maker, const char* model, int torque)
{
    CTransmissionDataFile table;
    CTransmissionData record;
    record.m_Manufacturer = maker;
    record.m_NForwardGears = 6;
    record.m_Model = model;
    record.m_TransmissionNumber = 0;
    record.m_NReverseGears = 1;
    record.m_TorqueLimit = torque;
    const double ratios[] = {8.0, 5.0, 3.2, 2.0, 1.4, 1.0};
    for (int i = 0; i < 6; ++i) {
        record.m_FRatio[i] = ratios[i];
        record.m_FEfficiency[i] = 0.97;
    }
    record.m_RRatio[0] = 7.5;
    record.m_REfficiency[0] = 0.95;
    EXPECT_EQ(table.FormatTextRecord(record), 0);
    return CDataFile::LineBuffer();
}

struct EDITOR_CASE {
    const char* editor;
    const char* table; // the name of its files: TireU.csv, TireU.dat
    // The shipped CSV and the user's CSV, each without its header.
    std::function<void(const std::filesystem::path& data, const std::filesystem::path& user)> writeFiles;
    std::function<std::unique_ptr<CEditorSession>()> start;
};

template <class Table>
void writeParts(const std::filesystem::path& data, const std::filesystem::path& user,
                const std::string& shipped, const std::string& own)
{
    Table table;
    const std::string header = table.GetHeaderText() + "\n";
    WriteFileBytes(data / (table.GetName() + ".csv"), header + shipped);
    WriteFileBytes(user / (table.GetName() + "U.csv"), header + own);
}

} // namespace

class EditorFailedSaves : public DataFolderTest {
protected:
    void TearDown() override
    {
        CDataFile::SetWriteFaultForTests({});
        DataFolderTest::TearDown();
    }
};

TEST_F(EditorFailedSaves, AreToldOnceByTheTableUndoneAndNeverSavedLater)
{
    const std::vector<EDITOR_CASE> editors = {
        {"axles", "Axle",
         [](const auto& data, const auto& user) {
             writeParts<CAxleDataFile>(data, user, "Dana,1,3.7\nMeritor,2,4.1\nMeritor,2,3.42\n",
                                       "Custom,1,5.29\n");
         },
         [] { return std::make_unique<CAxleSession>(); }},
        {"tires", "Tire",
         [](const auto& data, const auto& user) {
             writeParts<CTireDataFile>(data, user, "1,22.5 LP,501,19.3\n2,Low Pro,510,19.8\n",
                                       "3,Super Single,500,21.2\n");
         },
         [] { return std::make_unique<CTireSession>(); }},
        {"transmissions", "Transmission",
         [](const auto& data, const auto& user) {
             writeParts<CTransmissionDataFile>(data, user, transmissionLine("Kelder", "KA-3000", 2000),
                                               transmissionLine("Nordwerk", "NW 6", 2000));
         },
         [] { return std::make_unique<CTransmissionSession>(); }},
    };
    struct FAILED_CHANGE {
        const char* what;
        EditorRefusal (CEditorSession::*change)();
    };
    const FAILED_CHANGE changes[] = {{"delete", &CEditorSession::DeleteShipped},
                                     {"modify", &CEditorSession::ChangeShipped}};
    const std::string userFolder = UserDir().string() + "/";
    for (const EDITOR_CASE& editor : editors) {
        const auto startAfresh = [&] {
            for (const auto& entry : std::filesystem::directory_iterator(UserDir()))
                std::filesystem::remove_all(entry.path());
            editor.writeFiles(DataDir(), UserDir());
            return editor.start()->Records();
        };
        // What the next start loads after a run that only saved the other
        // record.
        startAfresh();
        EXPECT_EQ(editor.start()->SaveAnother(), EditorRefusal());
        const std::vector<std::string> otherSaved = editor.start()->Records();

        for (const FAILED_CHANGE& change : changes) {
            SCOPED_TRACE(std::string(editor.editor) + ", " + change.what);
            const std::vector<std::string> started = startAfresh();
            ASSERT_NE(started, otherSaved);
            CScopedRecordingSink sink;
            {
                const auto session = editor.start();
                sink.Sink().Clear();
                CDataFile::SetWriteFaultForTests(
                    [&](const std::string& path) { return path.starts_with(userFolder); });
                // Refused without a text of the editor's: the table told it.
                EXPECT_EQ(((*session).*change.change)(), EditorRefusal::ToldByTheTable());
                CDataFile::SetWriteFaultForTests({});
                const std::string table = editor.table;
                EXPECT_TRUE(
                    ToldOnce(sink, {SaveRefusedOpening(UserDir() / (table + "U.csv")),
                                    (UserDir() / (table + "U.dat")).string(), "Nothing was written."}));
                EXPECT_EQ(session->Records(), started);
                EXPECT_TRUE(session->ShowsShipped());
                EXPECT_EQ(session->SaveAnother(), EditorRefusal());
            }
            const auto next = editor.start();
            EXPECT_EQ(next->Records(), otherSaved);
            EXPECT_TRUE(next->ShowsShipped());
            // The change itself works once the files can be written.
            EXPECT_EQ(((*next).*change.change)(), EditorRefusal());
        }
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
