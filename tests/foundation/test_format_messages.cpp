#include "foundation/format.h"
#include "foundation/message_sink.h"
#include "foundation/messages.h"
#include "foundation/string_table.h"
#include "scoped_translation.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include <unistd.h>

namespace {
namespace TORVANE_UNITY_ID {

TEST(StringTable, LoadsTextsAndThrowsForMissingIds)
{
    std::string text;
    LoadStringOrThrow(text, 61308);
    EXPECT_EQ(text, "Unknown file error");
    // No text has the largest 16-bit identifier.
    try {
        LoadStringOrThrow(text, 65535);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Failed to load string with resource ID 65535");
    }
    EXPECT_EQ(LoadStringOrEmpty(65535), "");
    EXPECT_FALSE(BuiltInStringsHaveDuplicates());
}

TEST(StringTable, TranslationOverridesOnlyItsTexts)
{
    const std::unordered_map<unsigned, std::string> spanish{{61308, "Error de archivo desconocido"}};
    SetStringTranslation(&spanish);
    EXPECT_EQ(LoadStringOrEmpty(61308), "Error de archivo desconocido");
    EXPECT_EQ(LoadStringOrEmpty(61300), "Out of memory.");
    SetStringTranslation(nullptr);
    EXPECT_EQ(LoadStringOrEmpty(61308), "Unknown file error");
}

TEST(StringTable, TranslatedFormatsKeepTheirConversions)
{
    // 62900 is "%s line %d", 61244 ends in "(Error Code = %08lX)", 151 is
    // "There should be at least %.1f%% gradeability ... below %.0f %s.": formats.
    // The others are labels that nothing formats: 61308 "Unknown file error",
    // 61259 "...on a 0% grade.", 57411 "Nearly Flat (0% - 1.5%)", 2392
    // "% Time Top Gear", 61257 "...less than 50% with %s engines." (its %s is
    // filled in by hand).
    struct Case {
        unsigned id;
        const char* translated;
        bool accepted;
    };
    const Case cases[] = {
        {62900, "%s, en la l\u00ednea %d", true},
        {62900, "l\u00ednea %d de %s", false},    // the arguments come in the other order
        {62900, "%s l\u00ednea %s", false},       // %d read as a text
        {62900, "%s l\u00ednea %d de %d", false}, // one more than is passed
        {62900, "%s l\u00ednea", false},          // one fewer
        {62900, "%s l\u00ednea %d%", false},      // a '%' that begins nothing
        {62900, "%s l\u00ednea %ld", false},      // the same letter, another size
        {62900, "%s l\u00ednea %qd", false},      // a length FormatC does not know
        {61244, "Error de c\u00e1lculo (c\u00f3digo %08lX)", true},
        {61244, "Error de c\u00e1lculo (c\u00f3digo %8lX)", false},
        {61244, "100%% seguro: c\u00f3digo %08lX", true},
        {61244, "100% de los casos: c\u00f3digo %08lX", false}, // "% d" is a conversion
        {151,
         "Debe haber al menos un %.1f %% de pendiente superable en directa con un PBV inferior a %.0f %s.",
         true},
        {151,
         "Debe haber al menos un %.1f % de pendiente superable en directa con un PBV inferior a %.0f %s.",
         false}, // "% d" again
        {61308, "Error %s de archivo", true},
        {61259,
         "Potencia insuficiente para alcanzar el l\u00edmite de velocidad en directa con 0 % de pendiente.",
         true},
        {57411, "Casi llano (0 % - 1,5 %)", true},
        {2392, "% %%s Tiempo en directa", true},
        {61257, "QVR recomienda un escal\u00f3n de menos del 50 % entre primera y segunda con motores %s.",
         true},
    };
    for (const Case& c : cases) {
        const std::unordered_map<unsigned, std::string> translation{{c.id, c.translated},
                                                                    {61300, "Sin memoria."}};
        const std::vector<unsigned> refused = SetStringTranslation(&translation);
        EXPECT_EQ(refused, c.accepted ? std::vector<unsigned>{} : std::vector<unsigned>{c.id})
            << c.translated;
        SetStringTranslation(nullptr);
        const std::string builtIn = LoadStringOrEmpty(c.id);
        SetStringTranslation(&translation);
        EXPECT_EQ(LoadStringOrEmpty(c.id), c.accepted ? c.translated : builtIn) << c.translated;
        EXPECT_EQ(LoadStringOrEmpty(61300), "Sin memoria.") << "a refused text leaves the others installed";
    }
    SetStringTranslation(nullptr);
}

TEST(StringTable, FormatTextFillsATextWithItsArguments)
{
    // 62900 is "%s line %d", 2348 "Route Simulation (%.0f%% Complete)".
    EXPECT_EQ(FormatText(FormatId(62900), "Axle.csv", 12), "Axle.csv line 12");
    EXPECT_EQ(FormatText(FormatId(2348), 49.6), "Route Simulation (50% Complete)");
    EXPECT_THROW(FormatText(FormatId(65535), 12), std::runtime_error);
    try {
        FormatText(FormatId(62900), 12, "Axle.csv");
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "String with resource ID 62900 does not take its arguments");
    }
    const std::unordered_map<unsigned, std::string> translation{{62900, "%s, l\u00ednea %d"}};
    const CScopedTranslation installed(translation);
    EXPECT_EQ(FormatText(FormatId(62900), "Axle.csv", 12), "Axle.csv, l\u00ednea 12");
}

namespace {

template <class Id>
concept FormatsWith = requires(Id id)
{
    FormatText(id, "x");
};

} // namespace

// A label, whatever '%' it holds, is shown as written and never formatted:
// FormatText takes the identifier of a format only, and one made up from a
// label's number is refused before its text is read.
TEST(StringTable, ALabelIsNeverFormatted)
{
    static_assert(FormatsWith<FormatId>);
    static_assert(!FormatsWith<unsigned>);

    // The labels that hold a '%' (2392 is "% Time Top Gear").
    for (const unsigned label :
         {2392u, 2535u, 2537u, 61395u, 63371u, 57411u, 57412u, 57537u, 61272u, 61257u, 61259u})
        EXPECT_FALSE(IsFormatText(label)) << label;
    EXPECT_TRUE(IsFormatText(62900));

    const std::unordered_map<unsigned, std::string> translation{{2392, "% %%s Tiempo en directa"}};
    const CScopedTranslation installed(translation);
    EXPECT_EQ(installed.Refused(), std::vector<unsigned>{});
    EXPECT_EQ(LoadStringOrThrow(2392), "% %%s Tiempo en directa");
    try {
        FormatText(FormatId(2392), "x");
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "String with resource ID 2392 is not a format");
    }
}

// What FormatText is given, and what a translation of it is checked against,
// must be a whole format itself.
TEST(StringTable, EveryFormatIsWhole)
{
    int formats = 0;
    ForEachBuiltInString([&](unsigned id, const std::string& text) {
        if (!IsFormatText(id))
            return;
        ++formats;
        EXPECT_TRUE(ReadFormatConversions(text).has_value()) << id << " " << text;
    });
    EXPECT_GT(formats, 100);
}

TEST(StringTable, FormatTakesMatchesConversionsWithArgumentKinds)
{
    using K = FormatArgument;
    struct Case {
        const char* format;
        std::initializer_list<FormatArgument> arguments;
        bool takes;
    };
    const Case cases[] = {
        {"%s line %d", {K::Text, K::Int}, true},
        {"%s line %d", {K::Int, K::Text}, false},
        {"%s line %d", {K::Text}, false},     // one fewer than it reads
        {"%s line", {K::Text, K::Int}, true}, // printf ignores the rest
        {"no conversion, 100%% sure", {}, true},
        {"%.1f%% at %s", {K::Double, K::Text}, true},
        {"%08x %c %02X", {K::Int, K::Int, K::Int}, true},
        {"%ld", {K::Int}, false}, // a long is wider
        {"%lld %zu %08lX", {K::WideInt, K::WideInt, K::WideInt}, true},
        {"%*.*f", {K::Int, K::Int, K::Double}, true},
        {"%Lf", {K::Double}, false}, // long double
        {"%1$s", {K::Text}, false},  // positional
        {"%n", {K::Pointer}, false}, // writes
        {"%p", {K::Pointer}, true},
        {"50% with %s", {K::Text}, false}, // "% w" is no conversion
        {"ends in %", {}, false},
        {"%ls", {K::Text}, false}, // wide text
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatTakes(c.format, c.arguments), c.takes) << c.format;
}

// FormatC and the check read a conversion with one parser: what FormatTakes
// refuses, FormatC keeps as written and reads no argument for (the arguments
// given are what the format seems to want, and wrong for what printf would
// read: "%qd" as an int, "% %" as an int and then "%s").
TEST(StringTable, FormatTakesAndFormatCReadTheSameConversions)
{
    using K = FormatArgument;
    struct Case {
        const char* format;
        K argument;
        bool takes;
        const char* formatted;
    };
    const Case cases[] = {
        {"%lld|", K::WideInt, true, "-5|"},   {"%zd|", K::WideInt, true, "-5|"},
        {"%qd|", K::WideInt, false, "%qd|"},  {"%Zd|", K::WideInt, false, "%Zd|"},
        {"%s|", K::Text, true, "x|"},         {"% %%s Tiempo", K::Text, false, "% %%s Tiempo"},
        {"a %1$s", K::Text, false, "a %1$s"}, {"a %", K::Text, false, "a %"},
    };
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    for (const Case& c : cases) {
        EXPECT_EQ(FormatTakes(c.format, {c.argument}), c.takes) << c.format;
        const std::string format = c.format;
        EXPECT_EQ(c.argument == K::Text ? FormatC(format.c_str(), "x") : FormatC(format.c_str(), -5LL),
                  c.formatted)
            << c.format;
    }
#pragma GCC diagnostic pop
}

TEST(Messages, ShowMessageBoxUsesIdAsHelpContext)
{
    CScopedRecordingSink sink;
    EXPECT_EQ(ShowMessageBox(61300), IDOK);
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(sink.Messages()[0].text, "Out of memory.");
    EXPECT_EQ(sink.Messages()[0].helpId, 61300u);
    EXPECT_THROW(ShowMessageBox(2), std::runtime_error);
}

TEST(Messages, CaptionReachesTheSinkOrFallsBackToShow)
{
    CScopedRecordingSink sink;
    EXPECT_EQ(ShowCaptionedMessage("Fiailed to bring up index", "HTML Help Error", MB_OK | MB_ICONERROR),
              IDOK);
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(sink.Messages()[0].caption, "HTML Help Error");
    EXPECT_EQ(sink.Messages()[0].flags, unsigned(MB_OK | MB_ICONERROR));

    // A sink that knows no captions still shows the text and gives its answer.
    struct Plain : CMessageSink {
        std::string shown;
        int Show(const std::string& text, unsigned, unsigned) override
        {
            shown = text;
            return IDNO;
        }
    } plain;
    SetMessageSink(&plain);
    EXPECT_EQ(ShowCaptionedMessage("Close?", "ERROR", MB_YESNO), IDNO);
    EXPECT_EQ(plain.shown, "Close?");
    SetMessageSink(nullptr);
}

TEST(Messages, FileErrorTable)
{
    struct Case {
        std::uint32_t code;
        const char* text;
    };
    const Case cases[] = {
        {0x80030002, "The specified file does not exist"},
        {0x80030005,
         "Insufficient access privileges to open the specified file.  This may be because an attempt "
         "has been made to open an already open file which does not allow sharing or a file which does "
         "not have read/write permission.  "},
        {0x80030050, "The file exists but is of an incorrect format."},
        {0x80030004, "Too many files are already opened.  A new file cannot, therefore, be opened."},
        {0x80030008, "Out of memory."},
        {0x800300FC, "The filename is invalid."},
        {0x80030009, "A pointer error has occurred."},
        {0x800300FF, "An invalid access mode has been specified."},
        {0x80030001, "An inappropriate access mode has been specified."},
        {0x80030105,
         "The DLL being used to open the file is a version prior to that of the DLL used to create the "
         "file."},
        {0x80030104, "The storage format of the file is no longer supported."},
        {0x80050001, "The file version is out of date."},
        {0x80050002, "The file was saved by a newer version of the program and cannot be opened by this "
                     "version."},
        {0x00030200, "The file has been succssfully converted to the appropriate format."},
        {0x80030106, "SHARE.EXE must be loaded for reading and writing files."},
        {0x80030109, "The file exists but is of an incorrect format."}, // damaged
        {0x8003001E, "The file exists but is of an incorrect format."}, // cut short
        {0x800300FB, "The file exists but is of an incorrect format."}, // no compound file
        {0x80030070, "There is not enough space on the disk to save the file."},
        {0x80030003, "The folder of the specified file does not exist."},
        {0x8003001D, "The file could not be written."},
        {0x80050003, "The file is read-only and was not replaced. Use Save As to save under another name."},
        {0x00000000, "Unknown file error"},
        {0x80004005, "Unknown file error"},
    };
    for (const auto& c : cases) {
        CScopedRecordingSink sink;
        ShowFileError(static_cast<HRESULT>(c.code));
        ASSERT_EQ(sink.Messages().size(), 1u);
        EXPECT_EQ(sink.Messages()[0].text, c.text) << std::hex << c.code;
        EXPECT_EQ(sink.Messages()[0].flags, unsigned(MB_OK | MB_ICONWARNING));
    }
}

// A document whose read fails for any cause the file system or the version
// check does not name is damaged, and says so rather than "unknown".
TEST(Messages, AFailedDocumentReadIsDamageUnlessItsCauseIsNamed)
{
    const struct {
        HRESULT code;
        HRESULT reported;
    } cases[] = {
        {E_FAIL, STG_E_DOCFILECORRUPT},
        {STG_E_INVALIDHEADER, STG_E_DOCFILECORRUPT},
        {STG_E_READFAULT, STG_E_DOCFILECORRUPT},
        {E_INVALIDARG, STG_E_DOCFILECORRUPT},
        {STG_E_FILENOTFOUND, STG_E_FILENOTFOUND},
        {STG_E_PATHNOTFOUND, STG_E_PATHNOTFOUND},
        {STG_E_ACCESSDENIED, STG_E_ACCESSDENIED},
        {STG_E_INSUFFICIENTMEMORY, STG_E_INSUFFICIENTMEMORY},
        {TORVANE_E_WRONGVERSION, TORVANE_E_WRONGVERSION},
        {TORVANE_E_NEWERVERSION, TORVANE_E_NEWERVERSION},
        {S_OK, S_OK},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DocumentReadError(c.code), c.reported) << std::hex << c.code;
    EXPECT_EQ(LoadStringOrThrow(FileErrorStringId(DocumentReadError(E_FAIL))),
              "The file exists but is of an incorrect format.");
}

TEST(Messages, CalculationErrorCarriesEightHexDigits)
{
    CScopedRecordingSink sink;
    ShowCalculationError(0x1A2B);
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(sink.Messages()[0].text, "A calculation error has occurred, your results will be inaccurate.\n"
                                       "Please contact Varnholt Derovu help desk.\n(Error Code = 00001A2B)");
    EXPECT_EQ(sink.Messages()[0].flags, unsigned(MB_OK));
}

TEST(MessageSink, DefaultAnswers)
{
    struct Case {
        unsigned flags;
        int answer;
    };
    const Case cases[] = {
        {MB_OK, IDOK},
        {MB_OKCANCEL, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL, IDYES},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
    };
    for (const auto& c : cases) {
        CScopedRecordingSink sink;
        EXPECT_EQ(ShowMessage("question", c.flags), c.answer) << std::hex << c.flags;
    }
}

TEST(MessageSink, OneIconRule)
{
    struct Case {
        unsigned flags;
        unsigned icon;
    };
    const Case cases[] = {
        {MB_OK, MB_ICONWARNING}, // "Please enter a company name."
        {MB_OKCANCEL, MB_ICONWARNING},
        {MB_YESNO, MB_ICONQUESTION},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, MB_ICONQUESTION},
        {MB_OK | MB_ICONINFORMATION, MB_ICONINFORMATION}, // the caller's own wins
        {MB_YESNO | MB_ICONERROR, MB_ICONERROR},
        {MB_OKCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2, MB_ICONQUESTION},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MessageBoxIcon(c.flags), c.icon) << std::hex << c.flags;
}

TEST(Format, FixedPatterns)
{
    EXPECT_EQ(FormatInt(7, "%5ld"), "    7");
    EXPECT_EQ(FormatInt(7, "%5d"), "    7");
    EXPECT_EQ(FormatDouble(12.345, "%8.3f"), "  12.345");
    // Results are never cut to a fixed buffer size.
    EXPECT_EQ(FormatInt(INT_MIN, "%d"), "-2147483648");
    EXPECT_EQ(FormatInt(INT_MIN, "%12d"), " -2147483648");
    EXPECT_EQ(FormatDouble(1e70, "%.1f").size(), 73u);
}

// A value that rounds to zero prints as zero, in its field, whatever the
// format around it; every other value and conversion prints as printf does.
TEST(Format, ValuesThatRoundToZeroHaveNoSign)
{
    struct Case {
        double value;
        const char* format;
        const char* text;
    };
    const Case cases[] = {
        {-0.04, "%.1f", "0.0"},     {-0.0, "%.1f", "0.0"},          {-0.04, "% 6.1f", "   0.0"},
        {-0.04, "%6.1f", "   0.0"}, {-0.04, "%-6.1f|", "0.0   |"},  {-0.4, "%.0f%%", "0%"},
        {-0.004, "%+.2f", "+0.00"}, {-0.0, "%e", "0.000000e+00"},   {-0.05, "%.1f", "-0.1"},
        {-0.06, "%.1f", "-0.1"},    {-2.5, "%.1f", "-2.5"},         {0.04, "%.1f", "0.0"},
        {-1e-300, "%g", "-1e-300"}, {-1e-9, "%e", "-1.000000e-09"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDouble(c.value, c.format), c.text) << c.format << " of " << c.value;

    // Among other conversions, and with the width and precision as arguments.
    EXPECT_EQ(FormatC("Grade %s: %*.*f %%, gear %d of %ld", "low", 5, 1, -0.01, -3, 12L),
              "Grade low:   0.0 %, gear -3 of 12");
    EXPECT_EQ(FormatC("%s %.1f", "-0.0", -0.01), "-0.0 0.0");
    EXPECT_EQ(FormatC("%5.1Lf|%c|%x|%llu", -0.01L, 'A', 255u, 18446744073709551615ull),
              "  0.0|A|ff|18446744073709551615");
}

namespace {

// Switches LC_NUMERIC to a locale with a decimal comma, compiling one into a
// temporary folder when the machine has none installed.
bool useDecimalCommaLocale()
{
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        return true;
    const auto dir =
        std::filesystem::temp_directory_path() / ("torvane-test-locales-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string command =
        "localedef -i de_DE -f UTF-8 '" + (dir / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        return false;
    setenv("LOCPATH", dir.c_str(), 1);
    return std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
}

} // namespace

TEST(Format, IgnoresTheProcessLocale)
{
    ASSERT_TRUE(useDecimalCommaLocale())
        << "no locale with a decimal comma: localedef and the de_DE source (package locales) are needed";
    ASSERT_EQ(FormatC("%s", std::localeconv()->decimal_point), ",");
    EXPECT_EQ(FormatDouble(12.5, "%.2f"), "12.50");
    EXPECT_EQ(FormatC("%.1f;%d", 0.5, 3), "0.5;3");
    std::setlocale(LC_NUMERIC, "C");
}

TEST(Format, ElapsedTime)
{
    struct Case {
        double seconds;
        const char* text;
    };
    const Case cases[] = {
        {0, "0:00:00"},      {59.4, "0:00:59"}, {59.5, "0:01:00"},   {60, "0:01:00"},   {3599.4, "0:59:59"},
        {3599.6, "1:00:00"}, {3725, "1:02:05"}, {90061, "25:01:01"}, {-65, "-0:01:05"}, {-0.4, "0:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatElapsedTime(c.seconds), c.text) << c.seconds;
}

TEST(Format, LeadingIntSaturatesAtTheIntRange)
{
    struct Case {
        const char* text;
        int value;
    };
    const Case cases[] = {
        {"", 0},
        {"abc", 0},
        {" \t+42x", 42},
        {"-17.9", -17},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-99999999999999999999", INT_MIN},
        {"99999999999999999999", INT_MAX},
        {"- 5", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseLeadingInt(c.text), c.value) << c.text;
}

} // namespace TORVANE_UNITY_ID
} // namespace
