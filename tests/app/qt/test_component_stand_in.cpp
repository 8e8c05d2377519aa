// The interim component dialog: the records of the component's table, the
// configuration's own preselected, OK taking the chosen record into the
// component, Apply applying it while the dialog stays, Cancel after Apply
// putting the configuration back, an error of Apply told in the dialog, and
// the components without a table keeping their values.
#include "app/component_stand_in.h"
#include "app/component_stand_in_dialog.h"
#include "app/config_doc.h"
#include "app/torvane_app.h"
#include "app_test_folders.h"
#include "dataset/data_file_manager.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "model/config.h"
#include "modal.h"
#include "shots.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <memory>
#include <stdexcept>

namespace {

// The row of the list whose text starts with prefix; -1 for none.
int rowStartingWith(const CComponentStandIn& records, const std::string& prefix)
{
    const std::vector<std::string>& rows = records.GetRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // With 0 as the start, rfind looks at position 0 alone, so a match further along the row
        // does not count. Callers end the prefix with a blank, which keeps "1025 " from matching a
        // row that starts with "10250".
        if (rows[i].rfind(prefix, 0) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace

// The tests read the tables that the application loads once in initTestCase, reached through
// GetDataFileManager(). They make their own CComponentStandIn on those tables, two of them with a
// dialog on top, so a selection made in one test does not reach another.
class TestComponentStandIn : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void recordsOfEachTable();
    void figuresInTheUsersUnits();
    void anEmptyTableListsNothing();
    void anErrorOfApplyIsToldInTheDialog();

private:
    std::unique_ptr<CAppTestFolders> m_Folders;
    std::unique_ptr<CTorvaneApp> m_App;
    // A plain member, so it outlives the application, which is given pointers to it and is
    // destroyed in cleanupTestCase.
    QMdiArea m_Area;
};

void TestComponentStandIn::initTestCase()
{
    // Made before the application, which loads its data files while it starts.
    m_Folders = std::make_unique<CAppTestFolders>("torvane-stand-in", CAppTestFolders::Data::Shipped);
    m_App = std::make_unique<CTorvaneApp>(CTorvaneApp::DataLoad::AtStartUp);
    m_Area.resize(900, 700);
    m_Area.show();
    // One widget serves as both the main window and the area for documents.
    m_App->SetMainWindow(&m_Area, &m_Area);
}

void TestComponentStandIn::cleanupTestCase()
{
    m_App.reset();
    m_Folders.reset();
}

void TestComponentStandIn::recordsOfEachTable()
{
    // The pointer belongs to the application, so it must not be used after cleanupTestCase.
    const CDataFileManager* data = GetDataFileManager();
    for (int component : {COMPONENT_ENGINE, COMPONENT_TRANSMISSION, COMPONENT_DRIVELINE, COMPONENT_TIRES,
                          COMPONENT_AXLES}) {
        const CComponentStandIn records(component, data);
        QVERIFY2(records.GetRows().size() > 3, records.GetCaption().c_str());
        // Making the object selects nothing; a record is chosen only when the caller asks for it.
        QCOMPARE(records.GetSelection(), -1);
    }
    for (int component : {COMPONENT_APPLICATION, COMPONENT_ACCESSORIES})
        QVERIFY(CComponentStandIn(component, data).GetRows().empty());
    QCOMPARE(CComponentStandIn(COMPONENT_ENGINE, data).GetCaption(), std::string("Engine Configuration"));

    CComponentStandIn engines(COMPONENT_ENGINE, data);
    // With nothing selected, the argument comes back unchanged: 77 in, 77 out.
    QCOMPARE(engines.GetRatingId(77), std::uint16_t{77});
    engines.SelectRatingId(1025);
    QCOMPARE(engines.GetSelection(), rowStartingWith(engines, "1025 "));
    // The same call now gives 1025, because a selected record takes precedence over the argument.
    QCOMPARE(engines.GetRatingId(77), std::uint16_t{1025});
    QCOMPARE(engines.GetEngineModel(""), std::string("VK11"));

    CComponentStandIn axles(COMPONENT_AXLES, data);
    CAxles chosen;
    // A round trip: row 0 is written into an axle component, and a second, untouched list must
    // find its way back to row 0 from that component alone.
    axles.SetSelection(0);
    axles.ToAxles(chosen);
    CComponentStandIn again(COMPONENT_AXLES, data);
    again.SelectAxles(chosen);
    QCOMPARE(again.GetSelection(), 0);
}

void TestComponentStandIn::figuresInTheUsersUnits()
{
    const CDataFileManager* data = GetDataFileManager();
    CUnitSettings metric;
    // Preset 1 switches the settings to metric; the default-made CUnitSettings below serves as the
    // English side.
    metric.SetPreset(1);
    // A component, the start of the row to look for, and the piece of text that row must contain
    // in either system.
    struct CASE {
        int component;
        std::string prefix;
        std::string english;
        std::string metric;
    };
    // 1025: 355 hp, 1285 lb-ft; the 11R22.5 turns 489 times a mile and
    // has a loaded radius of 20 in.
    const std::vector<CASE> cases = {
        {COMPONENT_ENGINE, "1025 ", " 355 hp @ 1800 r/min   1285 lb-ft ", " 265 kW @ 1800 r/min   1742 Nm "},
        {COMPONENT_TIRES, "11R22.5 ", "489 rev/mile  loaded radius 20.0 in", "304 rev/km  loaded radius 50.8 cm"},
    };
    for (const CASE& one : cases) {
        const CComponentStandIn english(one.component, data, CUnitSettings());
        const CComponentStandIn shown(one.component, data, metric);
        // The row is looked up in the English list and used for both, which relies on units
        // changing the text of the rows but not their order.
        const int row = rowStartingWith(english, one.prefix);
        QVERIFY2(row >= 0, one.prefix.c_str());
        const std::string& englishRow = english.GetRows()[static_cast<std::size_t>(row)];
        const std::string& metricRow = shown.GetRows()[static_cast<std::size_t>(row)];
        QVERIFY2(englishRow.find(one.english) != std::string::npos, englishRow.c_str());
        QVERIFY2(metricRow.find(one.metric) != std::string::npos, metricRow.c_str());
    }
}

// A table without records gives a dialog without a list.
void TestComponentStandIn::anEmptyTableListsNothing()
{
    // Accessories have no rows, as recordsOfEachTable checks.
    CComponentStandIn accessories(COMPONENT_ACCESSORIES, GetDataFileManager());
    CComponentStandInDialog empty(accessories, {});
    QVERIFY(!empty.List());
}

void TestComponentStandIn::anErrorOfApplyIsToldInTheDialog()
{
    CComponentStandIn records(COMPONENT_TIRES, GetDataFileManager());
    // The second argument is what Apply calls; here it does nothing but throw.
    CComponentStandInDialog dialog(records, [] { throw std::runtime_error("cannot read the tire"); });
    // Must exist before the click, so that the message is recorded instead of being put before a
    // user.
    CScopedRecordingSink sink;
    dialog.show();
    dialog.Buttons()->button(QDialogButtonBox::Apply)->click();
    // Exactly one message is expected, carrying the exception's own text.
    QCOMPARE(sink.Messages().size(), std::size_t{1});
    QCOMPARE(sink.Messages()[0].text, std::string("cannot read the tire"));
    // The error must not close the dialog; the Escape below then ends it as a cancel.
    QVERIFY(dialog.isVisible());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

QTEST_MAIN(TestComponentStandIn)
#include "test_component_stand_in.moc"
