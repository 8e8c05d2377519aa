// Seeded damage to the component streams of shipped sample documents: a
// document that still opens gives finite figures in every result table, in
// both unit systems, whatever its streams held.
#include "dataset/shipped/shipped_data_set.h"
#include "model/stream_bytes.h"

#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "foundation/storage/storage_test_util.h"
#include "foundation/storage_helper.h"
#include "model/config.h"
#include "model/config_document_file.h"
#include "performance/result_tables.h"
#include "performance/result_test_support.h"

#include <glib.h>

#include <cmath>
#include <random>

namespace {
namespace TORVANE_UNITY_ID {

namespace fs = std::filesystem;

const char* const kDamagedStreams[] = {"Application", "Engine", "Transmission",
                                       "Axles",       "Tires",  "Accessories"};

// The cells of every result table of config that hold a number that is not
// finite, as "<result> row <r> column <c>".
std::vector<std::string> NonFiniteResultCells(const CConfig& config)
{
    std::vector<std::string> cells;
    for (const STEADY_STATE_RESULT& steady : STEADY_STATE_RESULTS) {
        const int result = steady.type;
        std::unique_ptr<CResultTable> table = steady.build(config);
        PrepareResultTable(*table, config);
        for (int row = 0; row < table->GetRowCount(); ++row) {
            for (int column = 0; column < table->m_nColumns; ++column) {
                if (table->IsDouble(row, column) && !std::isfinite(table->GetDouble(row, column)))
                    cells.push_back(std::to_string(result) + " row " + std::to_string(row) + " column " +
                                    std::to_string(column));
            }
        }
    }
    return cells;
}

class DamagedDocuments : public ShippedDataServices {
protected:
    ScratchFolder m_Folder;
};

TEST_F(DamagedDocuments, ADocumentThatOpensGivesFiniteResults)
{
    // The container library reports damaged streams on the GLib log too.
    struct QuietLog {
        QuietLog()
            : previous(g_log_set_default_handler([](const gchar*, GLogLevelFlags, const gchar*, gpointer) {},
                                                 nullptr))
        {
        }
        ~QuietLog() { g_log_set_default_handler(previous, nullptr); }
        GLogFunc previous;
    } quiet;
    CScopedRecordingSink sink;
    const fs::path path = m_Folder / "damaged.cfg";
    std::mt19937 random(73073);
    int opened = 0;
    for (const char* sample : {"Manual T10-1650.cfg", "Automatic KB-6 Severe.cfg"}) {
        CStorageHelper source;
        ASSERT_EQ(source.OpenDocument(fs::path(TORVANE_SOURCE_DIR) / "samples" / sample), S_OK);
        for (const char* damaged : kDamagedStreams) {
            const Bytes valid = NamedStreamBytes(source, damaged);
            for (int variant = 0; variant < 16; ++variant) {
                SCOPED_TRACE(std::string(sample) + " " + damaged + " variant " + std::to_string(variant));
                Bytes bytes = DamagedStream(valid, random);
                // Every fourth variant a run of zero bytes instead.
                if (variant % 4 == 3 && !valid.empty()) {
                    bytes = valid;
                    const std::size_t at = random() % bytes.size();
                    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                              bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), at + 24)),
                              0);
                }
                ASSERT_EQ(WriteDocumentReplacing(source, path, damaged, bytes), S_OK);

                CONFIG_DOCUMENT document;
                if (Failed(ReadConfigDocument(path, document)) || !document.config->IsComplete())
                    continue;
                ++opened;
                for (int preset : {0, 1}) {
                    ScopedUnits units(preset);
                    EXPECT_EQ(NonFiniteResultCells(*document.config), std::vector<std::string>{})
                        << (preset ? "metric" : "english");
                }
            }
        }
    }
    // Most damage leaves a document that opens; the check above must have
    // looked at some.
    EXPECT_GT(opened, 20);
}

} // namespace TORVANE_UNITY_ID
} // namespace
