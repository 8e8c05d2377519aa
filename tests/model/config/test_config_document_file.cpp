// The configuration file as a whole: the shipped samples, a round trip with
// the customer, what another compound-file reader sees in it, the files it
// refuses, an old file, damaged files, and saves that fail and leave the old
// file be.
#include "child_process.h"
#include "component_edits.h"
#include "dataset/shipped/shipped_data_set.h"
#include "model/components/component_streams.h"
#include "model/config_promises.h"
#include "model/stream_bytes.h"

#include "datafiles/regen_data_file.h"
#include "datafiles/regen_details_data_file.h"
#include "foundation/message_sink.h"
#include "foundation/messages.h"
#include "foundation/services.h"
#include "foundation/storage/storage_test_util.h"
#include "foundation/storage_helper.h"
#include "foundation/string_table.h"
#include "model/config.h"
#include "model/config_document_file.h"

#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cfloat>
#include <functional>
#include <map>
#include <random>

namespace {
namespace TORVANE_UNITY_ID {

namespace fs = std::filesystem;

// One sample for each kind of transmission: manual, automatic and automated.
const char* const kDocSamples[] = {"Manual T10-1650.cfg", "Automatic KB-6 Severe.cfg",
                                   "Automated VX9-OA-1450.cfg"};
// The status bytes and the seven components. The header, the summary and the customer are left out
// because they belong to the document and not to the configuration.
const char* const kDocComponentStreams[] = {"Status", "Application", "Axles",        "Accessories",
                                            "Engine", "Tires",       "Transmission", "Driveline"};

fs::path DocSample(const char* name)
{
    return fs::path(TORVANE_SOURCE_DIR) / "samples" / name;
}

// Every configuration stream as the writer stores it: equal streams are an
// equal configuration, component by component.
std::map<std::string, Bytes> DocStreams(const CConfig& config)
{
    // A storage of its own with no path, so configurations can be compared without writing a file.
    CStorageHelper storage(CStorageElement::NewStorage());
    EXPECT_EQ(config.WriteStream(storage), S_OK);
    std::map<std::string, Bytes> streams;
    for (const char* name : kDocComponentStreams) {
        // A stream that was not written gets no entry, so a configuration that lacks one compares
        // unequal to one that has it empty.
        if (storage.HasElement(name))
            streams[name] = NamedStreamBytes(storage, name);
    }
    return streams;
}

CCurrentCustomer DocCustomer(const std::string& name)
{
    CCurrentCustomer customer;
    customer.m_Name = name;
    customer.m_Title = "Purchasing";
    // An unnamed local struct can be passed here only because SetFromAddressData is a template, so
    // the member names have to be the ones it reads. The second line stays empty, which takes an
    // empty string through the save and read as well.
    struct {
        std::string m_CompanyName = "Hollin Aggregates";
        std::string m_Line1 = "7 Quarry Lane";
        std::string m_Line2;
        std::string m_City = "Stonebridge";
        std::string m_State = "OR";
        std::string m_Zip = "97000";
        std::string m_PhoneNumber = "555-0190";
    } address;
    customer.m_Address.SetFromAddressData(address);
    return customer;
}

// The shipped data as the program's tables, a current customer for the
// summary, and a recording sink.
class ConfigDocumentFile : public ShippedDataSet {
protected:
    void SetUp() override
    {
        ASSERT_EQ(Mask(), 0);
        // The context is filled in before the scope is made from it. It points at this fixture's
        // customer, so the summary texts built in the tests name that customer and not the one in
        // a sample.
        m_Context.dataFileManager = &Manager();
        m_Context.currentCustomer = &m_Current;
        m_Scope = std::make_unique<CScopedServiceContext>(m_Context);
    }
    // Ends the scope before the fixture's members and the data set beneath it are torn down.
    void TearDown() override { m_Scope.reset(); }

    static CONFIG_DOCUMENT ReadSample(const char* name)
    {
        CONFIG_DOCUMENT document;
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
        // compile in a function that returns one. The caller gets the document even after a
        // failure.
        EXPECT_EQ(ReadConfigDocument(DocSample(name), document), S_OK) << name;
        return document;
    }

    CCurrentCustomer m_Current = DocCustomer("Ann Hollin");
    CServiceContext m_Context;
    std::unique_ptr<CScopedServiceContext> m_Scope;
    // Being a member, the sink is in place before SetUp runs, so it also records messages raised
    // while the test is prepared.
    CScopedRecordingSink m_Sink;
    ScratchFolder m_Folder;
};

TEST_F(ConfigDocumentFile, SamplesOpenCompleteWithTheirCustomer)
{
    for (const char* name : kDocSamples) {
        SCOPED_TRACE(name);
        const CONFIG_DOCUMENT document = ReadSample(name);
        EXPECT_TRUE(document.config->IsComplete());
        EXPECT_EQ(document.major, 1);
        EXPECT_EQ(document.minor, 7);
        EXPECT_EQ(document.customer.m_Name, "Dana Orlov");
        EXPECT_EQ(document.customer.Company(), "Orlov Freight Lines");
        // The names cross over: the summary's title is the configuration's subject, and the
        // summary's comments are the configuration's title.
        EXPECT_EQ(document.summary.m_Title, document.config->GetSubject());
        EXPECT_EQ(document.summary.m_Comments, document.config->GetTitle());
    }
    EXPECT_EQ(ReadSample("Automated VX9-OA-1450.cfg").config->GetTransmission().GetModel(), "VX9-OA-1450");
    EXPECT_TRUE(m_Sink.Messages().empty());
}

TEST_F(ConfigDocumentFile, ASavedFileReopensEqualWithItsCustomer)
{
    for (const char* name : kDocSamples) {
        SCOPED_TRACE(name);
        const CONFIG_DOCUMENT sample = ReadSample(name);
        // The document is const but its configuration is held through a pointer and can still be
        // changed. The edit makes the saved file depend on the object in memory and not just on
        // what the sample contained.
        sample.config->GetApplication().m_GrossWeight = 72500;
        CSummary summary;
        UpdateConfigSummary(summary, *sample.config);
        // The same name serves all three samples, so the first pass creates the file and the later
        // ones replace an existing one.
        const fs::path path = m_Folder / "saved.cfg";
        ASSERT_EQ(WriteConfigDocument(path, *sample.config, m_Current, summary), S_OK);

        CONFIG_DOCUMENT read;
        ASSERT_EQ(ReadConfigDocument(path, read), S_OK);
        // Compares the streams byte for byte, which covers every field the writer stores without
        // listing them here.
        EXPECT_EQ(DocStreams(*read.config), DocStreams(*sample.config));
        for (int component = 0; component < CONFIG_COMPONENT_COUNT; ++component)
            EXPECT_EQ(read.config->GetStatus(component), sample.config->GetStatus(component)) << component;
        EXPECT_EQ(read.customer, m_Current);
        // The name in this text comes from the current customer of the service context, through
        // UpdateConfigSummary, and not from the customer argument of the save.
        EXPECT_EQ(read.summary.m_Subject, "Prepared for Ann Hollin of Hollin Aggregates");
        EXPECT_EQ(read.summary.m_Title, sample.config->GetSubject());
        EXPECT_EQ(m_Folder.Entries(), std::vector<std::string>{"saved.cfg"}) << "no temporary file left";
    }
}

// Another reader of compound files sees the header, the summary and the
// customer's and configuration's elements where the format puts them.
TEST_F(ConfigDocumentFile, AnotherReaderSeesEveryElement)
{
    const std::string python = PythonWithOlefile();
    REQUIRE_PYTHON_WITH_OLEFILE(python);
    const CONFIG_DOCUMENT sample = ReadSample("Manual T10-1650.cfg");
    CSummary summary;
    UpdateConfigSummary(summary, *sample.config);
    const fs::path path = m_Folder / "olefile.cfg";
    ASSERT_EQ(WriteConfigDocument(path, *sample.config, m_Current, summary), S_OK);

    // Prints one line for each fact, in the order of the checks below. The name is read past its
    // two leading bytes and up to the first zero byte, and for the address only the length is
    // tested.
    const std::string script = "import olefile,sys\n"
                               "o=olefile.OleFileIO(sys.argv[1])\n"
                               "print(o.openstream('Header').read().hex())\n"
                               "m=o.get_metadata()\n"
                               "print(m.title.decode('cp1252'))\n"
                               "print(m.comments.decode('cp1252'))\n"
                               "print(o.openstream('Customer/Name').read()[2:].split(b'\\0')[0].decode())\n"
                               "print(len(o.openstream('Customer/Address').read()) > 16)\n"
                               "print(o.openstream('Status').read().hex())\n";
    const fs::path scriptPath = m_Folder / "read.py";
    WriteFileBytes(scriptPath, Bytes(script.begin(), script.end()));
    // Both paths are in single quotes so that the shell keeps a path with spaces as one argument.
    const auto lines = RunLines(python + " '" + scriptPath.string() + "' '" + path.string() + "'");
    // Checked fatally, because the lines are indexed next and a script that stopped early would
    // give fewer.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "07010001070001");
    EXPECT_EQ(lines[1], sample.config->GetSubject());
    EXPECT_EQ(lines[2], sample.config->GetTitle());
    EXPECT_EQ(lines[3], "Ann Hollin");
    EXPECT_EQ(lines[4], "True");
    // Seven status bytes of 01, one for each component: the sample is complete.
    EXPECT_EQ(lines[5], "01010101010101");
}

// A file of the sample's streams under a header of the given bytes (none:
// no "Header" stream), with the status cut to statusBytes.
void DocWriteWithHeader(const fs::path& path, const CConfig& config, const CCurrentCustomer& customer,
                        const Bytes* header, std::size_t statusBytes = 7)
{
    // The assertions in this helper return only from the helper. A failure in it marks the test as
    // failed, but the caller goes on.
    CStorageHelper root;
    ASSERT_EQ(root.CreateDocument(path), S_OK);
    if (header) {
        auto stream = root.CreateStream("Header");
        ASSERT_EQ(stream->WriteBytes(header->data(), header->size()), S_OK);
    }
    CSummary summary;
    summary.m_Title = "old";
    ASSERT_EQ(summary.Write(root), S_OK);
    ASSERT_EQ(customer.WriteToStorage(root), S_OK);
    ASSERT_EQ(config.WriteStream(root), S_OK);
    if (statusBytes < 7) {
        // The configuration has just written its full status stream; this takes those bytes,
        // shortens them and creates the stream again under the same name. With 6 bytes the last of
        // the seven statuses, the driveline's, is gone.
        Bytes status = NamedStreamBytes(root, "Status");
        status.resize(statusBytes);
        auto stream = root.CreateStream("Status");
        ASSERT_EQ(stream->WriteBytes(status.data(), status.size()), S_OK);
    }
    ASSERT_EQ(root.Commit(), S_OK);
}

TEST_F(ConfigDocumentFile, OtherKindsOlderVersionsAndNoHeaderAreOutOfDate)
{
    const CONFIG_DOCUMENT sample = ReadSample("Manual T10-1650.cfg");
    // The first two differ from a 1.6 configuration header only in the last byte, which tells the
    // kind of document. All five cases must end in the same error, so a short or absent header
    // counts as an old file and not as a damaged one.
    const struct {
        const char* what;
        std::optional<Bytes> header;
    } cases[] = {
        {"a performance comparison", Bytes{0x07, 0x01, 0x00, 0x01, 0x06, 0x00, 0x04}},
        {"a simulation comparison", Bytes{0x07, 0x01, 0x00, 0x01, 0x06, 0x00, 0x05}},
        {"version word 7", Bytes{0x07, 0x01, 0x00, 0x00, 0x07, 0x00, 0x01}},
        {"a header cut short", Bytes{0x07, 0x01, 0x00, 0x01}},
        {"no header", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path path = m_Folder / "refused.cfg";
        DocWriteWithHeader(path, *sample.config, DocCustomer("Refused"), c.header ? &*c.header : nullptr);
        CONFIG_DOCUMENT document;
        // The file names another customer, so if the reader took anything before it had accepted
        // the header, this value would be overwritten and the check below would fail.
        document.customer = m_Current;
        EXPECT_EQ(ReadConfigDocument(path, document), E_OLDFILEVERSION);
        EXPECT_EQ(document.customer, m_Current) << "nothing of the file taken";
        EXPECT_EQ(document.config->GetStatus(COMPONENT_ENGINE), STATUS_NOT_SET);
    }
    EXPECT_EQ(LoadStringOrThrow(FileErrorStringId(E_OLDFILEVERSION)), "The file version is out of date.");
}

TEST_F(ConfigDocumentFile, AFileOfVersion16OpensWithoutItsDriveline)
{
    const CONFIG_DOCUMENT sample = ReadSample("Automatic KB-6 Severe.cfg");
    // Differs from the header of a current file in its fifth byte, 6 in place of 7, and the reader
    // reports it as minor version 6.
    const Bytes header{0x07, 0x01, 0x00, 0x01, 0x06, 0x00, 0x01};
    const fs::path path = m_Folder / "old.cfg";
    // The helper still writes all the configuration's streams, so the driveline's absence after
    // the read follows from the old version and its six statuses, not from a missing stream.
    DocWriteWithHeader(path, *sample.config, DocCustomer("Old Customer"), &header, 6);
    CONFIG_DOCUMENT document;
    ASSERT_EQ(ReadConfigDocument(path, document), S_OK);
    EXPECT_EQ(document.major, 1);
    EXPECT_EQ(document.minor, 6);
    EXPECT_FALSE(IsVersionAbove16(document.major, document.minor));
    EXPECT_EQ(document.config->GetStatus(COMPONENT_DRIVELINE), STATUS_NOT_SET);
    EXPECT_EQ(document.customer.m_Name, "Old Customer");
}

// Seeded damage to the whole file and to each of its elements: a read
// either fails and leaves the document as it was, or gives a configuration
// that keeps the read's promises. Under the sanitizers, never a crash.
TEST_F(ConfigDocumentFile, DamagedFilesFailAndLeaveNoTrace)
{
    // The container library reports damaged files on the GLib log as well as
    // in its results; hundreds of such lines would bury the test's own output.
    struct QuietLog {
        // The old handler is kept and put back by the destructor, so the log works again for later
        // tests even when an assertion leaves this one early.
        QuietLog()
            : previous(g_log_set_default_handler([](const gchar*, GLogLevelFlags, const gchar*, gpointer) {},
                                                 nullptr))
        {
        }
        ~QuietLog() { g_log_set_default_handler(previous, nullptr); }
        GLogFunc previous;
    } quiet;
    const fs::path valid = DocSample("Automated VX9-OA-1450.cfg");
    const Bytes original = ReadFileAsBytes(valid);
    ASSERT_FALSE(original.empty());
    const fs::path path = m_Folder / "damaged.cfg";

    // Reads whatever lies at the path now and returns true if it opened. Both outcomes have their
    // own expectations, so a caller may ignore the result.
    const auto check = [&](const std::string& what) {
        CONFIG_DOCUMENT document;
        // Marks the document before the read: a customer and a weight of 12345 that the file does
        // not supply. If a failing read had already stored part of the file, one of the three
        // checks below would show it.
        document.customer = m_Current;
        document.config->GetApplication().m_GrossWeight = 12345;
        const HRESULT hr = ReadConfigDocument(path, document);
        if (Failed(hr)) {
            EXPECT_EQ(document.customer, m_Current) << what;
            EXPECT_EQ(document.config->GetApplication().m_GrossWeight, 12345) << what;
            EXPECT_EQ(document.config->GetStatus(COMPONENT_APPLICATION), STATUS_NOT_SET) << what;
            return false;
        }
        // A damaged file may still open, but then it must hold no infinite or undefined number,
        // and the streams promised for its version must be there.
        EXPECT_EQ(NonFiniteValues(*document.config), std::vector<std::string>{}) << what;
        // Opened a second time on its own, because the promise check compares the configuration
        // with the streams the file really has.
        CStorageHelper root;
        EXPECT_EQ(root.OpenDocument(path), S_OK);
        EXPECT_EQ(MissingPromisedStreams(*document.config, root, document.major, document.minor),
                  std::vector<std::string>{})
            << what;
        return true;
    };

    // A fixed seed repeats the same numbers on each run. All variants draw from this one
    // generator, so a single variant cannot be reproduced without those before it, and a change in
    // their number or order alters the later ones.
    std::mt19937 random(27110);
    int failed = 0;
    for (int variant = 0; variant < 400; ++variant) {
        ReplaceFileBytes(path, DamagedStream(original, random));
        failed += check("file variant " + std::to_string(variant)) ? 0 : 1;
    }
    // At least one variant must be refused; otherwise the damage would not be reaching the reader
    // and the loop would prove little.
    EXPECT_GT(failed, 0);

    // Each element's bytes damaged inside an intact container.
    CStorageHelper source;
    ASSERT_EQ(source.OpenDocument(valid), S_OK);
    // The first character of the summary's name is the control character 5, which is part of the
    // stream name in compound files.
    const char* const elements[] = {"Header",      "\005SummaryInformation",
                                    "Status",      "Application",
                                    "Engine",      "Transmission",
                                    "Axles",       "Tires",
                                    "Accessories", "Driveline"};
    for (const char* element : elements) {
        const Bytes bytes = NamedStreamBytes(source, element);
        for (int variant = 0; variant < 40; ++variant) {
            CStorageHelper copy;
            ASSERT_EQ(copy.OpenDocument(valid), S_OK);
            CStorageHelper root;
            // Creates the file anew for each variant, so damage from the variant before is not
            // carried along.
            ASSERT_EQ(root.CreateDocument(path), S_OK);
            // Rebuilt element by element, the one damaged.
            for (const char* name : elements) {
                // Comparing the pointers is enough here, since both loops walk the same array.
                const Bytes kept =
                    name == element ? DamagedStream(bytes, random) : NamedStreamBytes(copy, name);
                auto stream = root.CreateStream(name);
                // Damage can leave no bytes at all. The stream is then created but stays empty, so
                // the reader meets an empty element and not a missing one.
                if (!kept.empty()) {
                    ASSERT_EQ(stream->WriteBytes(kept.data(), kept.size()), S_OK);
                }
            }
            CCurrentCustomer customer;
            // The customer is not a plain stream like the others, so it is carried over undamaged
            // through its own read and write, with 0x0107 as the version to read it by.
            ASSERT_EQ(customer.ReadFromStorage(copy, 0x0107), S_OK);
            ASSERT_EQ(customer.WriteToStorage(root), S_OK);
            ASSERT_EQ(root.Commit(), S_OK);
            // The result is not counted, because some damage to one element may be harmless; what
            // matters is that the check holds either way.
            check(std::string(element) + " variant " + std::to_string(variant));
        }
    }
}

// Figures that the calculations divide by or take roots of, finite but such
// as no road vehicle has (a damaged exponent, a run of zero bytes), refuse
// the document as damaged: opened, they gave infinite results.
TEST_F(ConfigDocumentFile, FiguresNoRoadVehicleHasRefuseTheDocument)
{
    const fs::path path = m_Folder / "figures.cfg";
    const CONFIG_DOCUMENT sample = ReadSample("Manual T10-1650.cfg");
    const auto readBack = [&](const CConfig& config) {
        // The save has to succeed even with an impossible figure. Refusing it is the reader's
        // task, and the returned result is the reader's alone.
        EXPECT_EQ(WriteConfigDocument(path, config, m_Current, CSummary()), S_OK);
        CONFIG_DOCUMENT document;
        return ReadConfigDocument(path, document);
    };
    // The untouched sample must open first, so that a refusal further down can be put down to the
    // one figure changed.
    ASSERT_EQ(readBack(*sample.config), S_OK);

    // Each case changes one figure to a value that is still finite, so a test for infinity or NaN
    // alone would let it pass. Some are zero or negative, others far too large.
    const struct {
        const char* name;
        std::function<void(CConfig&)> damage;
    } cases[] = {
        {"drag coefficient -1.6e308", [](CConfig& c) { c.GetApplication().m_DragCoefficient = -1.6e308; }},
        {"drag coefficient 0", [](CConfig& c) { c.GetApplication().m_DragCoefficient = 0.0; }},
        {"gross weight 0", [](CConfig& c) { c.GetApplication().m_GrossWeight = 0.0; }},
        {"gross weight 1e300", [](CConfig& c) { c.GetApplication().m_GrossWeight = 1e300; }},
        {"height 0", [](CConfig& c) { c.GetApplication().m_Height = 0.0; }},
        {"width -102", [](CConfig& c) { c.GetApplication().m_Width = -102.0; }},
        {"surface factor 0", [](CConfig& c) { c.GetApplication().m_SurfaceRollFactor = 0.0; }},
        {"gear efficiency -FLT_MAX",
         [](CConfig& c) {
             // The largest negative float survives being stored in single precision, where a
             // figure such as -1e300 would not stay finite.
             EditGear(c.GetTransmission(), Direction::Forward, 0,
                      [&](TRANS_GEAR& g) { g.Efficiency = -FLT_MAX; });
         }},
        {"gear ratio 1e30",
         [](CConfig& c) {
             EditGear(c.GetTransmission(), Direction::Forward, 0, [&](TRANS_GEAR& g) { g.Ratio = 1e30; });
         }},
        {"step efficiency -FLT_MAX",
         [](CConfig& c) {
             EditStep(c.GetTransmission(), Direction::Forward, 0,
                      [&](GEAR_ENTRY& s) { s.Efficiency = -FLT_MAX; });
         }},
        {"axle ratio 1e200", [](CConfig& c) { c.GetAxles().SetRatio(0, 1e200); }},
        {"axle efficiency 0",
         [](CConfig& c) {
             // Only the first efficiency becomes 0; the second is passed back as it was, so the
             // refusal is due to one value.
             c.GetAxles() = WithStoredEfficiencies(c.GetAxles(), 0.0, c.GetAxles().GetEfficiency(1));
         }},
        {"loaded radius 1e300",
         [](CConfig& c) {
             // Keeps the tire's revolutions per mile and changes the loaded radius only.
             TakeTire(c.GetTires(), "too tall", c.GetTires().GetModel().m_RevsPerMile, 1e300);
         }},
        {"rolling coefficient -1e300",
         [](CConfig& c) {
             c.GetTires() = WithStoredCoefficients(c.GetTires(), c.GetTires().GetRollSpeedCoeff(), -1e300);
         }},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case keeps the damage from adding up. It is applied after copying,
        // because the copy constructor checks engine and transmission and could rebuild what was
        // changed.
        CConfig damaged = *sample.config;
        c.damage(damaged);
        EXPECT_EQ(readBack(damaged), STG_E_DOCFILECORRUPT) << c.name;
    }

    // An automatic's converter table and losses: the converter steps divide
    // by its torque ratios, its speed ratios scale every matched turbine
    // r/min, and the losses come off every figure through the box.
    const CONFIG_DOCUMENT automatic = ReadSample("Automatic KB-6 Severe.cfg");
    // The converter cases mean something only for an automatic, so the test stops here if the
    // sample is of another kind.
    ASSERT_TRUE(automatic.config->IsAutomatic());
    ASSERT_EQ(readBack(*automatic.config), S_OK);
    // The entries damaged lie at different places in the converter's tables, from 0 to 19, so a
    // check of the first entry alone would not be enough.
    const struct {
        const char* name;
        std::function<void(CTransmission&)> damage;
    } automaticCases[] = {
        {"speed ratio -FLT_MAX",
         [](CTransmission& t) {
             EditConverter(t, [&](CTorqueConverter& k) { k.m_SpeedRatio[3] = -FLT_MAX; });
         }},
        {"torque ratio -FLT_MAX",
         [](CTransmission& t) {
             EditConverter(t, [&](CTorqueConverter& k) { k.m_TorqueRatio[0] = -FLT_MAX; });
         }},
        {"torque ratio 0",
         [](CTransmission& t) { EditConverter(t, [&](CTorqueConverter& k) { k.m_TorqueRatio[12] = 0.0; }); }},
        {"pump K-factor -FLT_MAX",
         [](CTransmission& t) { EditConverter(t, [&](CTorqueConverter& k) { k.m_PumpK[19] = -FLT_MAX; }); }},
        {"turbine K-factor -FLT_MAX",
         [](CTransmission& t) {
             EditConverter(t, [&](CTorqueConverter& k) { k.m_TurbineK[10] = -FLT_MAX; });
         }},
        {"turbine K-factor 1e300",
         [](CTransmission& t) { EditConverter(t, [&](CTorqueConverter& k) { k.m_TurbineK[19] = 1e300; }); }},
        {"0.70 speed ratio -FLT_MAX",
         [](CTransmission& t) {
             EditConverter(t, [&](CTorqueConverter& k) { k.m_SpeedRatio70 = -FLT_MAX; });
         }},
        // Within the table's bounds, but it matches the turbine to millions
        // of r/min.
        {"speed ratio 900",
         [](CTransmission& t) {
             // At 2000 r/min of the engine, a ratio of 900 would put the turbine at 1800000 r/min.
             // The refusal has to come from the matched speed, not from a limit on the ratio.
             EditConverter(t, [&](CTorqueConverter& k) { k.m_SpeedRatio[19] = 900.0; });
         }},
        {"converter input loss -FLT_MAX",
         [](CTransmission& t) { EditConvInLoss(t, [](CPowerCurve& loss) { loss.m_Y[2] = -FLT_MAX; }); }},
        {"lockup input loss at 1e30 r/min",
         [](CTransmission& t) { EditLockInLoss(t, [](CPowerCurve& loss) { loss.m_X[7] = 1e30; }); }},
        {"first gear's output loss -FLT_MAX",
         [](CTransmission& t) { EditOutputLoss(t, 0, [&](CPowerCurve& l) { l.m_Y[4] = -FLT_MAX; }); }},
    };
    for (const auto& c : automaticCases) {
        CConfig damaged = *automatic.config;
        c.damage(damaged.GetTransmission());
        EXPECT_EQ(readBack(damaged), STG_E_DOCFILECORRUPT) << c.name;
    }

    // A component stream turned into zero bytes of its own length.
    CStorageHelper source;
    ASSERT_EQ(source.OpenDocument(DocSample("Manual T10-1650.cfg")), S_OK);
    for (const char* zeroed : {"Application", "Tires", "Axles"}) {
        Bytes bytes = NamedStreamBytes(source, zeroed);
        // The length stays the same, so the stream is not cut short: its figures are read in full
        // and come out as zero, and it is those values that must be refused.
        std::fill(bytes.begin(), bytes.end(), 0);
        // The other elements are taken from the intact sample, so the zeroed stream is the only
        // difference.
        ASSERT_EQ(WriteDocumentReplacing(source, path, zeroed, bytes), S_OK);
        CONFIG_DOCUMENT document;
        EXPECT_EQ(ReadConfigDocument(path, document), STG_E_DOCFILECORRUPT) << zeroed << " zeroed";
    }
}

// A save that fails part-way (a customer's name longer than a counted string
// can hold) leaves the old file byte for byte and no temporary file.
TEST_F(ConfigDocumentFile, ASaveThatFailsPartWayLeavesTheOldFile)
{
    const CONFIG_DOCUMENT sample = ReadSample("Manual T10-1650.cfg");
    const fs::path path = m_Folder / "kept.cfg";
    fs::copy_file(DocSample("Manual T10-1650.cfg"), path);
    const Bytes before = ReadFileAsBytes(path);
    CCurrentCustomer tooLong = m_Current;
    // 40000 characters are more than the counted string of the name can hold, so the failure comes
    // while the customer is written and not when the file is opened.
    tooLong.m_Name.assign(40000, 'x');
    CSummary summary;
    UpdateConfigSummary(summary, *sample.config);
    // Any failing result will do; the test is about what remains on disk.
    EXPECT_TRUE(Failed(WriteConfigDocument(path, *sample.config, tooLong, summary)));
    EXPECT_EQ(ReadFileAsBytes(path), before);
    // A temporary file left behind by the failed save would show up as a second entry.
    EXPECT_EQ(m_Folder.Entries(), std::vector<std::string>{"kept.cfg"});
}

// A folder the user cannot write: the rename cannot happen, the old file
// stays. Root writes anywhere, so then the save runs in a child that gives
// up its rights.
TEST_F(ConfigDocumentFile, ASaveIntoAReadOnlyFolderLeavesTheOldFile)
{
    const CONFIG_DOCUMENT sample = ReadSample("Manual T10-1650.cfg");
    const fs::path folder = m_Folder / "locked";
    fs::create_directories(folder);
    const fs::path path = folder / "kept.cfg";
    // The file in place is a different sample from the one saved, so a save that went through
    // would change its bytes.
    fs::copy_file(DocSample("Automatic KB-6 Severe.cfg"), path);
    // Read before the modes change. The outer folder then lets any user pass and the file itself
    // is writable by all, so only the inner folder, at 0555, stands in the way of the save.
    const Bytes before = ReadFileAsBytes(path);
    ::chmod(m_Folder.Path().c_str(), 0755);
    ::chmod(path.c_str(), 0666);
    ::chmod(folder.c_str(), 0555);
    CSummary summary;
    UpdateConfigSummary(summary, *sample.config);

    HRESULT hr = S_OK;
    if (::geteuid() != 0) {
        hr = WriteConfigDocument(path, *sample.config, m_Current, summary);
    } else {
        // The group is given up before the user, since a process that is no longer root may not
        // change its group. The child hands its outcome back as an exit code: 0 for access denied,
        // 1 for another failure, 2 if the rights could not be dropped and 3 if the file was saved.
        const std::string end = RunInChild([&] {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                return 2;
            const HRESULT result = WriteConfigDocument(path, *sample.config, m_Current, summary);
            return result == STG_E_ACCESSDENIED ? 0 : Failed(result) ? 1 : 3;
        });
        ASSERT_NE(end, "exit 2") << "could not give up root's rights";
        EXPECT_EQ(end, "exit 0") << "1: failed otherwise, 3: saved";
        // The child's code has been checked above, so this only lets the root branch meet the
        // common check that follows.
        hr = STG_E_ACCESSDENIED;
    }
    // Not a fatal assertion, so that the next line still gives the folder its write permission
    // back and the scratch folder can be removed.
    EXPECT_EQ(hr, STG_E_ACCESSDENIED);
    ::chmod(folder.c_str(), 0755);
    EXPECT_EQ(ReadFileAsBytes(path), before);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"kept.cfg"});
}

// Regeneration defaults are rebuilt from the tables: an engine of 2007 or
// later with details and all three records loads them (defaults and edited
// values) and sets the flag; an engine of 2006 keeps the cleared values; one
// the tables have no details for clears the flag.
TEST_F(ConfigDocumentFile, RegenerationDefaultsFromTheTables)
{
    // The keys cover the applications 0 to 7; one past the end gives no value instead of a default
    // key.
    EXPECT_EQ(RegenApplicationKey(0), "LINE_HAUL_APP");
    EXPECT_EQ(RegenApplicationKey(3), "COACH_APP");
    EXPECT_EQ(RegenApplicationKey(7), "REFUSE_HAULER_APP");
    EXPECT_EQ(RegenApplicationKey(8), std::nullopt);

    CONFIG_DOCUMENT sample = ReadSample("Automatic KB-6 Severe.cfg");
    CConfig& config = *sample.config;
    ASSERT_GE(config.GetEngine().GetRating().ModelYear, 2007);
    LoadRegenerationDefaults(config, "LINE_HAUL_APP", Manager(), true);
    // Looks up the row with the same four values that the loader works from, so the expected
    // figures come from the tables and need not be written here.
    const CRegenDetailsData* details = Manager().GetRegenDetailsDataFile().FindRegenDetails(
        "LINE_HAUL_APP", config.GetEngine().GetRating().ModelYear, config.GetEngine().GetRating().Model,
        config.GetEngine().GetRating().RatedHP);
    ASSERT_NE(details, nullptr);
    const CRegenTriggerData* trigger = Manager().GetRegenTriggerDataFile().FindTrigger(details->m_TriggerID);
    const CRegenDosageData* dosage = Manager().GetRegenDosageDataFile().FindDosage(details->m_DosageID);
    ASSERT_NE(trigger, nullptr);
    ASSERT_NE(dosage, nullptr);
    EXPECT_EQ(config.GetRegenSettings().m_RegenDataLoaded, 1);
    // The loaded value and its edited twin both come from the trigger record, so the getters give
    // the same result whichever the edited flag selects.
    EXPECT_EQ(config.GetRegenSettings().m_TriggerMiles, trigger->m_TriggerMiles);
    EXPECT_EQ(config.GetRegenSettings().m_EditTriggerMiles, trigger->m_TriggerMiles);
    EXPECT_EQ(config.GetRegenSettings().m_UrbanRegen[1], dosage->m_UrbanFuelDosage);
    EXPECT_GT(config.GetRegenSettings().GetDistanceTrigger(), 0.0);

    // No details for that key: the flag goes, the values stay as they were.
    LoadRegenerationDefaults(config, "NO_SUCH_APP", Manager(), false);
    EXPECT_EQ(config.GetRegenSettings().m_RegenDataLoaded, 0);

    // A 2006 engine: the open's reset, and nothing loaded.
    EditRating(config.GetEngine(), [&](CEngineRating& r) { r.ModelYear = 2006; });
    // The call before left the flag at 0, so it is set by hand; otherwise the check below would
    // hold even if nothing were reset.
    config.GetRegenSettings().m_RegenDataLoaded = 1;
    LoadRegenerationDefaults(config, "LINE_HAUL_APP", Manager(), true);
    EXPECT_EQ(config.GetRegenSettings().m_RegenDataLoaded, 0);
    // These held the table's figures from the first load, and the true argument clears them before
    // the model year is found to be too early.
    EXPECT_EQ(config.GetRegenSettings().m_TriggerHours, 0.0);
    EXPECT_EQ(config.GetRegenSettings().m_TriggerMiles, 0.0);
    EXPECT_EQ(config.GetRegenSettings().m_TriggerKg, 0.0);
}

// The one look-up that an open and the regeneration editor share. A details
// row whose trigger, accumulator or dosage record is missing loads the groups
// that are there and is not complete: an open then runs without regeneration
// (flag 0), the editor refuses it. Groups without a record keep what they held.
TEST_F(ConfigDocumentFile, RegenerationLookUpLoadsWhatItFinds)
{
    struct Case {
        const char* what;
        const char* application;
        // A pointer to the member lets one loop break a different id in each case. Null leaves the
        // row as it is.
        int CRegenDetailsData::*missing; // the id the case points nowhere
        bool details;
        bool complete;
    };
    const Case cases[] = {
        {"every record there", "LINE_HAUL_APP", nullptr, true, true},
        {"no details for the application", "NO_SUCH_APP", nullptr, false, false},
        {"no trigger record", "LINE_HAUL_APP", &CRegenDetailsData::m_TriggerID, true, false},
        {"no accumulator record", "LINE_HAUL_APP", &CRegenDetailsData::m_AccumulatorID, true, false},
        {"no dosage record", "LINE_HAUL_APP", &CRegenDetailsData::m_DosageID, true, false},
    };
    const CONFIG_DOCUMENT sample = ReadSample("Automatic KB-6 Severe.cfg");
    const CEngineRating& rating = sample.config->GetEngine().GetRating();
    ASSERT_GE(rating.ModelYear, 2007);
    // This points into the tables shared by the fixture, and the loop writes through it, so each
    // pass has to put the row back from the copy kept below.
    CRegenDetailsData* row = Manager().GetRegenDetailsDataFile().FindRegenDetails(
        "LINE_HAUL_APP", rating.ModelYear, rating.Model, rating.RatedHP);
    ASSERT_NE(row, nullptr);
    const CRegenDetailsData kept = *row;
    // The three records are looked up before an id is changed, because afterwards the row no
    // longer leads to them.
    const CRegenTriggerData* trigger = Manager().GetRegenTriggerDataFile().FindTrigger(row->m_TriggerID);
    const CRegenAccumulatorData* accumulator =
        Manager().GetRegenAccumulatorDataFile().FindAccumulator(row->m_AccumulatorID);
    const CRegenDosageData* dosage = Manager().GetRegenDosageDataFile().FindDosage(row->m_DosageID);
    ASSERT_TRUE(trigger && accumulator && dosage);

    // Negative marks show which groups the look-up wrote: a group without a record must still hold
    // -1, -2 or -3. The 7 in the flag is neither of the values a load would set.
    CRegenSettings before;
    before.m_TriggerHours = before.m_EditTriggerHours = -1.0;
    before.m_HwyRatio = before.m_EditHwyRatio = before.m_UrbanRatio =
        before.m_EditUrbanRatio = {-2.0, -2.0, -2.0};
    before.m_HwyRegen = before.m_EditHwyRegen = before.m_UrbanRegen = before.m_EditUrbanRegen = {-3.0, -3.0};
    before.m_RegenDataLoaded = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.missing)
            row->*c.missing = -424242;
        CRegenSettings regen = before;
        // The loop uses only non-fatal checks from here on, so it reaches its last line and
        // restores the row even when one of them fails.
        const REGEN_LOOKUP found = LookUpRegenerationDefaults(regen, rating, c.application, Manager());
        EXPECT_EQ(found.details != nullptr, c.details);
        EXPECT_EQ(found.complete, c.complete);
        EXPECT_EQ(regen.m_RegenDataLoaded, 7) << "the look-up sets no flag";
        // Works out which groups should have been loaded. In the complete case the pointer is null
        // and differs from all three members, so each is expected; without details none is.
        const bool withTrigger = c.details && c.missing != &CRegenDetailsData::m_TriggerID;
        const bool withRatios = c.details && c.missing != &CRegenDetailsData::m_AccumulatorID;
        const bool withDosage = c.details && c.missing != &CRegenDetailsData::m_DosageID;
        EXPECT_EQ(regen.m_TriggerHours, withTrigger ? trigger->m_TriggerHours : -1.0);
        // Holds for loaded and untouched groups alike, since the marks were also set the same in
        // both twins.
        EXPECT_EQ(regen.m_EditTriggerHours, regen.m_TriggerHours);
        EXPECT_EQ(regen.m_UrbanRatio[2], withRatios ? accumulator->m_UrbanFuel : -2.0);
        EXPECT_EQ(regen.m_EditUrbanRatio, regen.m_UrbanRatio);
        EXPECT_EQ(regen.m_HwyRegen[0], withDosage ? dosage->m_TimeInRegen : -3.0);
        EXPECT_EQ(regen.m_EditHwyRegen, regen.m_HwyRegen);

        // Runs the full loader on the same row and the same marks. It turns the 7 into 1 when all
        // three records were found and into 0 otherwise, which the look-up alone leaves to its
        // caller.
        CConfig config = *sample.config;
        config.SetRegenSettings(before);
        LoadRegenerationDefaults(config, c.application, Manager(), false);
        EXPECT_EQ(config.GetRegenSettings().m_RegenDataLoaded, c.complete ? 1 : 0);
        *row = kept;
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
