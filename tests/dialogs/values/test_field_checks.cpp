// What every component dialog does with the text of a field: numbers read and
// shown in the C locale, the prompts for a refused text, and what the data
// editors tell the user when a table refuses a change.
#include "dialogs/values/editor_results.h"
#include "dialogs/values/field_checks.h"

#include "datafiles/data_file_results.h"
#include "editor_refusal_printing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {
namespace TORVANE_UNITY_ID {

// Table-driven checks on three kinds of helper: those that turn numbers into field text and back,
// those that accept or refuse an entry, and those that turn an editor's result code into what the
// user is told. An empty prompt means the entry was taken, and the output argument may change only
// then, so the tests preload it with a marker value and look at it after the call. Each test
// builds its own table and shares no state with the others, so a row can be added without regard
// to order.
TEST(FieldNumbers, ShownWithoutExponentOrTrailingZeros)
{
    // Two rows are deliberately not exact round trips: 0.1 + 0.2 is 0.30000000000000004 in binary
    // and must still show as 0.3, so the formatter has to drop the noise in the last digits.
    const struct {
        double value;
        const char* shown;
    } cases[] = {
        {1.27, "1.27"},
        {80000.0, "80000"},
        {1e6, "1000000"},
        {-2.5, "-2.5"},
        {0.0, "0"},
        // Feet times 0.3048 in binary: the field shows what the user means.
        {6 * 0.3048, "1.8288"},
        {0.1 + 0.2, "0.3"},
        {1e-7, "0.0000001"},
        {123456789012.5, "123456789012.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFieldNumber(c.value), c.shown) << c.value;

    // However large or small, a number shows as digits that read back as it.
    const double extremes[] = {1e300, -1e300, 1e-300, std::numeric_limits<double>::max(),
                               std::numeric_limits<double>::denorm_min()};
    // Dropping digits must not go too far here. The largest double, 1.7976931348623157e308,
    // rounded to 15 digits becomes 1.79769313486232e308, which overflows when read back.
    for (double value : extremes) {
        const std::string shown = FormatFieldNumber(value);
        // Finding no other character rules out an exponent's letter e as well as words such as
        // inf.
        EXPECT_EQ(shown.find_first_not_of("-0123456789."), std::string::npos) << shown;
        // The comparison is exact, without a tolerance, and a text the parser refuses fails as
        // well, because an empty optional never equals a number.
        EXPECT_EQ(ParseFieldNumber(shown), value) << shown;
    }
}

TEST(FieldNumbers, TheWholeTextIsOneFiniteNumber)
{
    // Blanks around the number and one leading sign are accepted, but anything left over refuses
    // the whole text. The hex, nan and inf rows matter because strtod on its own would accept
    // them.
    const struct {
        const char* text;
        // An empty optional marks a refused text, which keeps it distinct from a valid entry of 0.
        std::optional<double> number;
    } cases[] = {
        {"2.5", 2.5},
        {"  2.5\t", 2.5},
        {"+3", 3.0},
        {"-4", -4.0},
        {".5", 0.5},
        {"1e3", 1000.0},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"2.5x", std::nullopt},
        {"2 5", std::nullopt},
        // The C locale whatever the user's: a comma is no decimal point.
        {"1,5", std::nullopt},
        {"+", std::nullopt},
        {"+-3", std::nullopt},
        {"++3", std::nullopt},
        {"0x10", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"-infinity", std::nullopt},
        {"1e999", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseFieldNumber(c.text), c.number) << "'" << c.text << "'";
}

TEST(FieldNumbers, ALeadingNumberAsAFieldLeftReadsIt)
{
    // Unlike the whole-text parser, this one stops at the first character that does not belong:
    // "2.5x" gives 2.5 here and is refused there. With no finite number at the start the result is
    // 0, so a caller cannot tell "abc" from "0".
    const struct {
        const char* text;
        double number;
    } cases[] = {
        {"2.5x", 2.5}, {" +7 km", 7.0}, {"-3", -3.0}, {"12", 12.0},   {"abc", 0.0},
        {"", 0.0},     {"nan", 0.0},    {"inf", 0.0}, {"1e999", 0.0}, {"+-3", 0.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseLeadingNumber(c.text), c.number) << "'" << c.text << "'";
}

TEST(FieldChecks, ANumberWithinItsLimits)
{
    const double feet = 0.3048;
    // Both ends of the range are inclusive. A text that is no number gets the prompt without
    // limits, while a number outside them gets the prompt that names both.
    const struct {
        const char* name;
        const char* text;
        double low;
        double high;
        const char* prompt; // empty: taken
    } cases[] = {
        {"inside", "5", 1.0, 12.0, ""},
        {"the low end is taken", "1", 1.0, 12.0, ""},
        {"the high end is taken", "12", 1.0, 12.0, ""},
        {"below", "0.99", 1.0, 12.0, "Please enter a number between 1 and 12."},
        {"above", "12.01", 1.0, 12.0, "Please enter a number between 1 and 12."},
        {"not a number", "five", 1.0, 12.0, "Please enter a number."},
        {"empty", "", 1.0, 12.0, "Please enter a number."},
        // The limits the prompt offers are taken, though the product in
        // binary lies a hair beyond them.
        {"the offered low end of a converted limit", "1.8288", 6 * feet, 13 * feet, ""},
        {"the offered high end of a converted limit", "3.9624", 6 * feet, 13 * feet, ""},
        {"beyond a converted limit", "3.9625", 6 * feet, 13 * feet,
         "Please enter a number between 1.8288 and 3.9624."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The marker lies outside the range of every row, so it cannot be mistaken for an accepted
        // entry.
        double value = -99.0;
        // An entry taken at a converted limit is stored as typed, not moved to the limit: "1.8288"
        // gives 1.8288 although 6 * feet is slightly larger.
        EXPECT_EQ(CheckNumberField(c.text, c.low, c.high, value), c.prompt);
        // The value is written only when the text is taken.
        EXPECT_EQ(value, std::string(c.prompt).empty() ? *ParseFieldNumber(c.text) : -99.0);
    }

    double value = -99.0;
    // The overload without limits takes any finite number, however large.
    EXPECT_EQ(CheckNumberField("-1e300", value), "");
    EXPECT_EQ(value, -1e300);
    EXPECT_EQ(CheckNumberField("nan", value), "Please enter a number.");
    // The refused "nan" leaves the previously accepted number in place.
    EXPECT_EQ(value, -1e300);
}

TEST(FieldChecks, ARangePromptTellsItsLimitsShort)
{
    const double feet = 0.3048;
    const double floatMost = std::numeric_limits<float>::max();
    const struct {
        const char* name;
        const char* text;
        double low;
        double high;
        // Significant digits used for the limits in the prompt: the float setting gives
        // 3.40282e+38, the double setting 3.40282346638529e+38. Unlike a number shown in a field,
        // a limit may use an exponent, as 5e-05 does.
        int digits;
        const char* prompt; // empty: taken
    } cases[] = {
        // Never the 39 digits of the largest float.
        {"a float's largest value", "-5", 0.0, floatMost, FLOAT_FIELD_DIGITS,
         "Please enter a number between 0 and 3.40282e+38."},
        {"a double's digits", "-5", 0.0, floatMost, DOUBLE_FIELD_DIGITS,
         "Please enter a number between 0 and 3.40282346638529e+38."},
        {"the offered short limit is taken", "3.40282e+38", 0.0, floatMost, FLOAT_FIELD_DIGITS, ""},
        {"beyond the offered short limit", "3.40283e38", 0.0, floatMost, FLOAT_FIELD_DIGITS,
         "Please enter a number between 0 and 3.40282e+38."},
        {"whole limits", "70000", 0.0, 65535.0, DOUBLE_FIELD_DIGITS,
         "Please enter a number between 0 and 65535."},
        {"a converted limit", "1", 6 * feet, 13 * feet, DOUBLE_FIELD_DIGITS,
         "Please enter a number between 1.8288 and 3.9624."},
        {"a small limit", "1", 0.00005, 0.5, DOUBLE_FIELD_DIGITS,
         "Please enter a number between 5e-05 and 0.5."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed only as the output argument; this test compares prompts alone.
        double value = -99.0;
        EXPECT_EQ(CheckNumberField(c.text, c.low, c.high, value, c.digits), c.prompt);
    }
}

TEST(FieldChecks, ATextCountedInCharactersNotBytes)
{
    const struct {
        const char* name;
        const char* text;
        // The limit counts UTF-8 characters: the three accented letters take six bytes and still
        // fit a limit of 3.
        std::size_t most;
        const char* prompt;
    } cases[] = {
        {"short", "Dana", 10, ""},
        {"as long as allowed", "0123456789", 10, ""},
        {"one too many", "01234567890", 10, "Enter no more than 10 characters."},
        // Three characters of two bytes each.
        {"accented letters", "\xc3\xa9\xc3\xa9\xc3\xa9", 3, ""},
        {"an accented letter too many", "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", 3,
         "Enter no more than 3 characters."},
        {"empty", "", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An accepted empty text must replace this with an empty string, so leaving it untouched
        // would fail that row.
        std::string value = "held";
        EXPECT_EQ(CheckTextField(c.text, c.most, value), c.prompt);
        EXPECT_EQ(value, std::string(c.prompt).empty() ? std::string(c.text) : "held");
    }
}

TEST(EditorNames, BlankWhenAListCouldShowNothing)
{
    // Commas, spaces and tabs count as nothing in any mixture; one other character, even "0",
    // makes a name.
    for (const char* blank : {"", " ", ",", " , \t", ",,"})
        EXPECT_TRUE(IsBlankName(blank)) << "'" << blank << "'";
    for (const char* name : {"a", " a ", ",a,", "0"})
        EXPECT_FALSE(IsBlankName(name)) << "'" << name << "'";
}

// A save the table refused is refused without a text: the table has told
// the user which file and why. A result no editor knows is told all the
// same, in every build.
TEST(EditorRefusals, EachResultTellsWhyUnlessTheTableHasTold)
{
    // The caller supplies this sentence, and it must come back unchanged when the key is already
    // in use.
    const std::string taken = "A tire named 'X' is already in the list.";
    const EditorRefusal done;
    const EditorRefusal toldByTheTable = EditorRefusal::ToldByTheTable();
    const std::string notFound = "The record is no longer in the table; nothing was changed.";
    const std::string doesNotFit = "The record does not fit the table's fields; nothing was changed.";
    const std::string notSaved = "The change could not be saved.";
    const int unknown = -99;
    const struct {
        const char* name;
        // Add and modify share a signature, so one table covers both; the delete function takes
        // only the result and is checked separately below.
        EditorRefusal (*refusal)(int, const std::string&);
        int result;
        EditorRefusal text;
    } cases[] = {
        {"add done", AddRefusal, DF_SUCCESS, done},
        {"add of a key there already", AddRefusal, ADD_KEY_EXISTS, taken},
        {"add without memory", AddRefusal, ADD_NO_MEMORY, "There is not enough memory to add the record."},
        {"add not saved", AddRefusal, ADD_SAVE_FAILED, toldByTheTable},
        {"add that does not fit", AddRefusal, RECORD_DOES_NOT_FIT, doesNotFit},
        {"add answered otherwise", AddRefusal, unknown, notSaved},
        {"modify done", ModifyRefusal, DF_SUCCESS, done},
        {"modify of a record gone", ModifyRefusal, MODIFY_NOT_FOUND, notFound},
        {"modify to another record's key", ModifyRefusal, MODIFY_KEY_TAKEN, taken},
        {"modify not saved", ModifyRefusal, MODIFY_SAVE_FAILED, toldByTheTable},
        {"modify that does not fit", ModifyRefusal, RECORD_DOES_NOT_FIT, doesNotFit},
        {"modify answered otherwise", ModifyRefusal, unknown, notSaved},
    };
    // Every row passes the sentence about the taken name, so results other than a key conflict
    // must ignore it.
    for (const auto& c : cases)
        EXPECT_EQ(c.refusal(c.result, taken), c.text) << c.name;

    EXPECT_EQ(DeleteRefusal(DF_SUCCESS), done);
    // Delete puts its own first line and a blank line before the sentence that modify gives alone.
    EXPECT_EQ(DeleteRefusal(DELETE_NOT_FOUND), "The record could not be deleted.\n\n" + notFound);
    EXPECT_EQ(DeleteRefusal(DELETE_SAVE_FAILED), toldByTheTable);
    // A delete never answers that a record does not fit.
    EXPECT_EQ(DeleteRefusal(RECORD_DOES_NOT_FIT), notSaved);
    EXPECT_EQ(DeleteRefusal(unknown), notSaved);
}

} // namespace TORVANE_UNITY_ID
} // namespace
