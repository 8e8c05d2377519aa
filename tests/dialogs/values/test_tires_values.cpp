// The tires dialog's values over the shipped tire table: a configuration on
// the default tires (a new one, or a shipped sample) opens the dialog at the
// size its summary shows, and is given back unchanged when the dialog is
// confirmed without an edit.
#include "dialogs/values/tires_values.h"

#include "datafiles/tire_data_file.h"
#include "dataset/shipped/shipped_data_set.h"
#include "foundation/format.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "model/config.h"
#include "model/config_document_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

namespace fs = std::filesystem;

class ShippedTires : public ShippedDataServices {
protected:
    static CTires SampleTires(const char* name)
    {
        CONFIG_DOCUMENT document;
        EXPECT_EQ(ReadConfigDocument(fs::path(TORVANE_SOURCE_DIR) / "samples" / name, document), S_OK)
            << name;
        return document.config->GetTires();
    }

    CScopedRecordingSink m_Sink;
};

TEST_F(ShippedTires, DefaultTiresOpenAtTheSummarysSizeAndComeBackUnchanged)
{
    std::vector<CTireData> records;
    CTireData record;
    for (int i = 0; Manager().GetTireDataFile().GetRecord(record, i) == 0; ++i)
        records.push_back(record);
    struct Case {
        const char* name;
        CTires tires;
    };
    const Case cases[] = {
        {"new configuration", CTires()},
        {"Manual T10-1650.cfg", SampleTires("Manual T10-1650.cfg")},
        {"Automatic KB-6 Severe.cfg", SampleTires("Automatic KB-6 Severe.cfg")},
        {"Automated VX9-OA-1450.cfg", SampleTires("Automated VX9-OA-1450.cfg")},
    };
    for (const Case& c : cases) {
        for (int preset : {0, 1}) {
            SCOPED_TRACE(std::string(c.name) + (preset ? ", metric" : ", English"));
            CUnitSettings units;
            units.SetPreset(preset);
            CTiresValues values(units, records);
            values.Set(c.tires);
            values.Open();
            // The configuration summary's figure: revolutions per the user's
            // distance unit, to a whole number.
            EXPECT_EQ(std::to_string(values.shownSize),
                      FormatC("%.0f", c.tires.GetRevsPerDistance(units.GetDistanceFactor())));

            CTires back;
            values.Get(back);
            EXPECT_EQ(back.GetModel().m_ModelName, c.tires.GetModel().m_ModelName);
            EXPECT_EQ(back.GetModel().m_RevsPerMile, c.tires.GetModel().m_RevsPerMile);
            EXPECT_DOUBLE_EQ(back.GetModel().m_LoadedRadius, c.tires.GetModel().m_LoadedRadius);
        }
    }
    EXPECT_TRUE(m_Sink.Messages().empty());
}

} // namespace TORVANE_UNITY_ID
} // namespace
