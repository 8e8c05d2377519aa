// Where the file dialogs open: a save dialog in the user's own folder (the
// last one saved to or opened from, else documents, else home), never where
// the program was started from and never in a folder that has gone since it
// was stored; an open dialog at the shipped examples until the user's folder
// holds a file of its kind. A file opened from the examples does not make
// their folder the user's own.
#include "foundation/file_folders.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {
namespace TORVANE_UNITY_ID {

namespace fs = std::filesystem;

// A scratch root with the folders a case names: "saved", "Documents", "home"
// and "samples", and a plain file "a file".
class ScratchPlaces : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Root = fs::temp_directory_path() / ("torvane-folders-" + std::to_string(::getpid()));
        fs::remove_all(m_Root);
        for (const char* folder : {"saved", "Documents", "home", "samples"})
            fs::create_directories(m_Root / folder);
        std::ofstream(m_Root / "a file") << "not a folder";
    }
    void TearDown() override { fs::remove_all(m_Root); }

    fs::path at(const char* relative) const { return *relative ? m_Root / relative : fs::path(); }

    // Blank-separated names, each made an empty file under folder.
    void touch(const char* folder, const char* names) const
    {
        std::istringstream list(names);
        for (std::string name; list >> name;)
            std::ofstream(m_Root / folder / name) << "x";
    }

    fs::path m_Root;
};

struct FOLDER_CASE {
    const char* name;
    const char* saved;     // relative to the scratch root; "" for none
    const char* documents; // "" for none
    const char* expected;  // "" for none found
};

class SaveFolderChoice : public ScratchPlaces, public ::testing::WithParamInterface<FOLDER_CASE> {};

TEST_P(SaveFolderChoice, TakesTheFirstFolderThatIsThere)
{
    const FOLDER_CASE& c = GetParam();
    // Examples of every kind never draw a save dialog to them.
    touch("samples", "a.cfg a.pct");
    const FILE_DIALOG_PLACES places{at(c.saved).string(), at(c.documents), at("home"), at("samples")};
    EXPECT_EQ(InitialFileFolder(places), at(c.expected));
}

const FOLDER_CASE SAVE_CASES[] = {
    {"LastSaveFolder", "saved", "Documents", "saved"},
    {"DocumentsBeforeTheFirstSave", "", "Documents", "Documents"},
    {"SaveFolderRemovedSinceItWasStored", "gone", "Documents", "Documents"},
    {"SaveFolderThatIsAFile", "a file", "Documents", "Documents"},
    {"HomeWithoutADocumentsFolder", "", "no Documents", "home"},
};

INSTANTIATE_TEST_SUITE_P(FileDialogs, SaveFolderChoice, ::testing::ValuesIn(SAVE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SaveFolderChoiceWithout, AnyFolderGivesNone)
{
    EXPECT_TRUE(InitialFileFolder({}).empty());
    EXPECT_TRUE(InitialFileFolder({}, ".cfg").empty());
}

struct OPEN_CASE {
    const char* name;
    const char* saved;        // "" for none; "saved" holds savedFiles
    const char* savedFiles;   // blank-separated
    const char* samplesFiles; // blank-separated; null: no samples installed
    const char* expected;
};

class OpenFolderChoice : public ScratchPlaces, public ::testing::WithParamInterface<OPEN_CASE> {};

TEST_P(OpenFolderChoice, StartsWhereTheUserFindsAFileOfTheKind)
{
    const OPEN_CASE& c = GetParam();
    touch("saved", c.savedFiles);
    if (c.samplesFiles)
        touch("samples", c.samplesFiles);
    else
        fs::remove_all(m_Root / "samples");
    const FILE_DIALOG_PLACES places{at(c.saved).string(), at("no Documents"), at("home"), at("samples")};
    EXPECT_EQ(InitialFileFolder(places, ".cfg"), at(c.expected));
}

const OPEN_CASE OPEN_CASES[] = {
    {"FirstStart", "", "", "truck.cfg", "samples"},
    {"SavedOneOfTheKind", "saved", "mine.cfg", "truck.cfg", "saved"},
    {"SavedOnlyOtherKinds", "saved", "runs.sct truck.cfg.txt", "truck.cfg", "samples"},
    {"SavedFolderGoneSince", "gone", "", "truck.cfg", "samples"},
    {"NoExamplesInstalled", "saved", "", nullptr, "saved"},
    {"ExamplesOfOtherKindsOnly", "saved", "", "runs.sct", "saved"},
    {"NoExamplesAndNoSaveYet", "", "", nullptr, "home"},
};

INSTANTIATE_TEST_SUITE_P(FileDialogs, OpenFolderChoice, ::testing::ValuesIn(OPEN_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// A first start: nothing saved, no documents folder, an empty home. Each open
// dialog (Open Configuration, both comparison tables' Open, the Dynamometer's
// load profile, the configuration and route tests' script) starts at the
// examples the program ships.
TEST_F(ScratchPlaces, OnAFirstStartEveryOpenDialogStartsAtTheShippedExamples)
{
    const fs::path shipped = fs::path(TORVANE_SOURCE_DIR) / "samples";
    const FILE_DIALOG_PLACES places{"", at("no Documents"), at("home"), shipped};
    for (const char* extension : {".cfg", ".pct", ".sct", ".lpf", ".tvn"})
        EXPECT_EQ(InitialFileFolder(places, extension), shipped) << extension;
}

TEST_F(ScratchPlaces, AFileOpenedFromTheExamplesLeavesTheUsersFolderAsItWas)
{
    touch("samples", "truck.cfg");
    const fs::path samples = at("samples");
    fs::create_symlink(samples, at("examples link"));
    EXPECT_EQ(OwnFolderOfChosenFile(samples / "truck.cfg", samples), fs::path());
    EXPECT_EQ(OwnFolderOfChosenFile(at("home") / ".." / "samples" / "truck.cfg", samples), fs::path());
    EXPECT_EQ(OwnFolderOfChosenFile(at("examples link") / "truck.cfg", samples), fs::path());
    EXPECT_EQ(OwnFolderOfChosenFile(at("saved") / "mine.cfg", samples), at("saved"));
    EXPECT_EQ(OwnFolderOfChosenFile(at("saved") / "mine.cfg", fs::path()), at("saved"));
    EXPECT_EQ(OwnFolderOfChosenFile(fs::path(), samples), fs::path());
}

} // namespace TORVANE_UNITY_ID
} // namespace
