// Mnemonics are read as Qt reads them ("&&" shows an ampersand and is none),
// and a field's own message begins with its label as it is shown.
#include "foundation/label_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {
namespace TORVANE_UNITY_ID {

struct LABEL_CASE {
    const char* text;
    std::uint32_t mnemonic;
    const char* shown;
};

class LabelTexts : public ::testing::TestWithParam<LABEL_CASE> {};

TEST_P(LabelTexts, MnemonicAndShownText)
{
    const LABEL_CASE& c = GetParam();
    EXPECT_EQ(MnemonicOf(c.text), c.mnemonic);
    EXPECT_EQ(WithoutMnemonic(c.text), c.shown);
}

const LABEL_CASE LABEL_CASES[] = {
    {"&Ratio:", 'r', "Ratio:"},
    {"T&ridem", 'r', "Tridem"}, // letter case does not count
    {"Max. Engine &RPMs...", 'r', "Max. Engine RPMs..."},
    {"Manufacturer:", 0, "Manufacturer:"},
    {"Roberts && Son", 0, "Roberts & Son"}, // a shown ampersand is no mnemonic
    {"Fuel && &Time", 't', "Fuel & Time"},
    {"Trailing &", 0, "Trailing "},
    {"Ma&ß:", U'ß', "Maß:"},
};

INSTANTIATE_TEST_SUITE_P(Labels, LabelTexts, ::testing::ValuesIn(LABEL_CASES));

TEST(NamedFieldPrompts, BeginWithTheLabelAsShown)
{
    const std::string prompt = "Please enter a number between 0 and 500.";
    EXPECT_EQ(NamedFieldPrompt("&User-Entered Loss:", prompt), "User-Entered Loss: " + prompt);
    EXPECT_EQ(NamedFieldPrompt("&Percent Idle Time", prompt), "Percent Idle Time: " + prompt);
    EXPECT_EQ(NamedFieldPrompt("At &Peak Torque: ", prompt), "At Peak Torque: " + prompt);
    EXPECT_EQ(NamedFieldPrompt("", prompt), prompt);
}

} // namespace TORVANE_UNITY_ID
} // namespace
