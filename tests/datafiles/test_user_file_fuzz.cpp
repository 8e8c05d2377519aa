// Damaged user files of the four tables that the data editors write, by the
// thousand: the user's CSV and the list of changed shipped records, each
// damaged byte by byte (damage_bytes.h), edited line by line (lines
// dropped, repeated, swapped, added by hand under a key that a record has,
// a line of the list changed into another shipped record's), or given a
// stray byte (a zero-filled tail, as a crash while writing leaves, a
// control character before the header or inside a line, a CR inside a
// field, a number with something after or inside it), one or both, with and
// without the user cache beside them. After every load no key has two
// records, every line of the user's CSV that the damaged file still shows
// whole, its line end with it, is loaded (or, when an earlier line has its
// key, kept in the copy of the damaged file), a file with a control
// character in a line is kept as damaged, a line with a field of numbers
// that is not wholly a number or is empty, with more or fewer fields than
// the record has, or last without its line end is told as damaged, a
// damaged file is kept byte for byte and told once by its name, and the
// next start loads the same records, told nothing. With the cache beside a
// CSV that cannot be read whole, no record of the user's is lost at all.
//
// The cases are spread evenly over the tables; TORVANE_USER_FILE_FUZZ_CASES
// sets how many there are in all (a few hundred by default), and each table
// prints its figures.
#include "damage_bytes.h"
#include "user_changes_harness.h"
#include "user_file_cases.h"

#include "foundation/damaged_file.h"
#include "foundation/message_sink.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

namespace {

int fuzzCasesPerTable()
{
    const char* value = std::getenv("TORVANE_USER_FILE_FUZZ_CASES");
    const int all = value && *value ? std::atoi(value) : 360;
    return std::max(1, (all + 3) / 4);
}

// The lines of a user's file as the reader splits them: at LF or CR LF, and
// at a lone CR only in a file whose first line it ends. unended: whether the
// last of them has no line end.
std::vector<std::string> splitLines(const std::string& bytes, bool* unended = nullptr)
{
    std::vector<std::string> lines;
    std::string line;
    int loneCrEnds = -1; // not known until the first line end
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        const bool crLf = c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
        const bool loneCr = c == '\r' && !crLf;
        if (loneCrEnds == -1 && (c == '\n' || c == '\r'))
            loneCrEnds = loneCr ? 1 : 0;
        if (c != '\n' && !(c == '\r' && (crLf || loneCrEnds == 1))) {
            line += c;
            continue;
        }
        if (crLf)
            ++i;
        lines.push_back(std::move(line));
        line.clear();
    }
    if (unended)
        *unended = !line.empty();
    if (!line.empty())
        lines.push_back(std::move(line));
    return lines;
}

bool holdsControlCharacter(const std::string& line)
{
    return std::any_of(line.begin(), line.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && byte != '\t') || byte == 0x7F;
    });
}

// Which columns of a record hold numbers, in CSV order.
class CNumberColumns {
public:
    static constexpr bool kCsvOrder = true;

    void Int(const char*, int&, CacheInt, unsigned = FIELD_PLAIN) { numbers.push_back(true); }
    void Double(const char*, double&, unsigned = FIELD_PLAIN) { numbers.push_back(true); }
    void Double8(const char*, double&) { numbers.push_back(true); }
    void Bool(const char*, bool&) { numbers.push_back(true); }
    void Text(const char*, std::string&, int, unsigned = FIELD_PLAIN) { numbers.push_back(false); }
    void Doubles(const char*, double*, int count) { numbers.insert(numbers.end(), count, true); }
    void DoubleAsInt(const char*, double&, CacheInt) { numbers.push_back(true); }

    std::vector<bool> numbers;
};

std::vector<std::string> fieldsOf(const std::string& line)
{
    std::vector<std::string> fields(1);
    for (const char c : line) {
        if (c == ',')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

// A field of a number column as the program and a user write it: a sign,
// digits with a point and an exponent, blanks around; never blank.
bool isWhollyANumber(const std::string& field)
{
    static const std::regex number(R"(^[ \t]*[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?[ \t]*$)");
    return std::regex_match(field, number);
}

// The lines after the header that no save writes in their shape: with more
// or fewer fields than the record has, or the last without its line end.
std::vector<int> linesOfAnotherShape(const std::vector<std::string>& lines, std::size_t columns,
                                     bool lastUnended)
{
    std::vector<int> other;
    for (std::size_t l = 1; l < lines.size(); ++l)
        if (fieldsOf(lines[l]).size() != columns || (lastUnended && l + 1 == lines.size()))
            other.push_back(static_cast<int>(l + 1));
    return other;
}

// The lines after the header that hold a field of numbers that is not
// wholly a number, by their numbers as the reader counts them (from 1).
std::vector<int> linesWithBrokenNumbers(const std::vector<std::string>& lines,
                                        const std::vector<bool>& numbers)
{
    std::vector<int> broken;
    for (std::size_t l = 1; l < lines.size(); ++l) {
        const std::vector<std::string> fields = fieldsOf(lines[l]);
        for (std::size_t f = 0; f < fields.size() && f < numbers.size(); ++f) {
            if (numbers[f] && !isWhollyANumber(fields[f])) {
                broken.push_back(static_cast<int>(l + 1));
                break;
            }
        }
    }
    return broken;
}

// The file with one stray damage: a zero-filled tail, as a crash while
// writing leaves; a control character before the header or inside a line;
// a CR inside a field; or, in a line of records, a field of numbers with a
// character put after it or inside it.
std::string strayDamage(const std::string& file, const std::vector<bool>& numbers, std::mt19937& random)
{
    const char controls[] = {'\0', '\x03', '\x01', '\x1A', '\x1B', '\x7F', '\x0B', '\x0C'};
    const char junk[] = {'x', '"', '%', 'O', 'e', '+', '#', ' '};
    std::string bytes = file;
    switch (random() % 5) {
    case 0: {
        const std::size_t from = random() % bytes.size();
        std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.end(), '\0');
        break;
    }
    case 1:
        bytes.insert(0, std::string(1 + random() % 3, controls[random() % sizeof controls]));
        break;
    case 2:
        bytes.insert(random() % bytes.size(),
                     std::string(1 + random() % 4, controls[random() % sizeof controls]));
        break;
    case 3: {
        // Not where it would make a CR LF.
        std::size_t at = random() % bytes.size();
        while (at > 0 && bytes[at] == '\n')
            --at;
        bytes.insert(at, 1, '\r');
        break;
    }
    default: {
        std::vector<std::string> lines = splitLines(bytes);
        if (lines.size() < 2)
            break;
        std::string& line = lines[1 + random() % (lines.size() - 1)];
        std::vector<std::string> fields = fieldsOf(line);
        std::vector<std::size_t> numbered;
        for (std::size_t f = 0; f < fields.size() && f < numbers.size(); ++f)
            if (numbers[f] && !fields[f].empty())
                numbered.push_back(f);
        if (numbered.empty())
            break;
        std::string& field = fields[numbered[random() % numbered.size()]];
        field.insert(random() % 2 == 0 ? field.size() : random() % field.size(), 1,
                     junk[random() % sizeof junk]);
        line.clear();
        for (std::size_t f = 0; f < fields.size(); ++f)
            line += (f == 0 ? "" : ",") + fields[f];
        bytes.clear();
        for (const std::string& each : lines)
            bytes += each + "\n";
        break;
    }
    }
    return bytes;
}

std::string joinLines(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\n";
    return bytes;
}

// One to three edits of the lines after the header: a line dropped, one
// repeated elsewhere, two swapped, or a line of extra put in.
std::string editLines(const std::string& file, const std::vector<std::string>& extra, std::mt19937& random)
{
    std::vector<std::string> lines = splitLines(file);
    const int edits = 1 + static_cast<int>(random() % 3);
    for (int e = 0; e < edits && lines.size() > 1; ++e) {
        const std::size_t at = 1 + random() % (lines.size() - 1);
        const std::size_t to = 1 + random() % lines.size();
        switch (random() % 4) {
        case 0:
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
            break;
        case 1:
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(to), lines[at]);
            break;
        case 2:
            std::swap(lines[at], lines[std::min(to, lines.size() - 1)]);
            break;
        default:
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(to), extra[random() % extra.size()]);
            break;
        }
    }
    return joinLines(lines);
}

struct FUZZ_FIGURES {
    int cases = 0;
    int withCache = 0;
    int damagedCsvs = 0;       // user CSVs written not as saved
    int damagedLists = 0;      // lists written not as saved
    int csvsKept = 0;          // user CSVs kept as damaged
    int listsKept = 0;         // lists kept as damaged
    int toldDisagreed = 0;     // loads told of user records over unnamed shipped ones
    long wholeLines = 0;       // lines of the saved CSV that a damaged one still showed whole
    int takenByEarlierKey = 0; // of those, left for an earlier line of their key (in the kept copy)
    int controlCsvs = 0;       // user CSVs with a control character in a line
    int controlLists = 0;      // lists with one
    int brokenNumbers = 0;     // lines of user CSVs with a field of numbers not wholly a number
    int otherShapes = 0;       // lines of user CSVs of a shape that no save writes
    // Faults: each must stay 0.
    int twinKeys = 0;
    int linesLost = 0;
    int recordsLostWithCache = 0;
    int notToldOnce = 0;
    int keptNotAsFound = 0;
    int damageUnkept = 0;
    int controlUnkept = 0;
    int brokenNumberTaken = 0;
    int otherShapeTaken = 0;
    int nextStartDiffers = 0;
};

} // namespace

template <class Table> class UserFileFuzz : public ShippedTableTest<Table> {
};

TYPED_TEST_SUITE(UserFileFuzz, EditedTables);

TYPED_TEST(UserFileFuzz, NoKeyHasTwoRecordsAndNoWholeUserLineIsLost)
{
    using Case = UserFileCase<TypeParam>;
    using Record = typename TypeParam::Record;
    using user_file_cases::KeyOf;
    using user_file_cases::LineOf;
    using user_file_cases::ModifyShipped;

    // The user's files as the editors leave them: records of the user's
    // own, shipped records changed under their keys and under another, and
    // shipped records deleted.
    TypeParam table;
    ASSERT_EQ(table.Load(), 0) << Problems(table);
    ASSERT_GE(table.GetCount(), 12);
    std::vector<std::string> handLines; // lines a user might add, under keys that records have
    for (int i = 0; i < table.GetCount(); i += 2) {
        Record shipped = *table.m_MasterList.GetAt(i);
        Case::Change(shipped);
        handLines.push_back(LineOf(table, shipped));
    }
    for (int n = 1; n <= 4; ++n) {
        Record own = *table.m_MasterList.GetAt(2 * n - 1);
        Case::Rekey(own, n);
        ASSERT_EQ(Case::Add(table, own), 0) << Problems(table);
        Case::Change(own);
        handLines.push_back(LineOf(table, own));
    }
    for (const int i : {0, 2, 4})
        ASSERT_EQ(ModifyShipped(table, i, Case::Change), 0) << Problems(table);
    ASSERT_EQ(ModifyShipped(table, 6, [](Record& r) { Case::Rekey(r, 50); }), 0) << Problems(table);
    for (const int i : {10, 8})
        ASSERT_EQ(Case::Delete(table, *table.m_MasterList.GetAt(i)), 0) << Problems(table);

    const std::string csvPath = table.GetUserFileName(false);
    const std::string cachePath = table.GetUserFileName(true);
    const std::string listPath = table.GetDeletedFileName();
    const std::string savedCsv = ReadFileBytes(csvPath);
    const std::string savedCache = ReadFileBytes(cachePath);
    const std::string savedList = ReadFileBytes(listPath);
    std::vector<std::string> savedLines = splitLines(savedCsv);
    savedLines.erase(savedLines.begin());
    std::vector<std::string> savedKeys;
    for (const auto& entry : table.m_MasterList)
        if (entry.IsUserPart())
            savedKeys.push_back(KeyOf(*entry));
    ASSERT_EQ(savedLines.size(), savedKeys.size());
    std::vector<std::string> shippedLines = splitLines(ReadFileBytes(this->DataDir() / Case::shipped));
    shippedLines.erase(shippedLines.begin());

    CNumberColumns columns;
    Record().Describe(columns);
    const std::vector<bool>& numbers = columns.numbers;

    const int cases = fuzzCasesPerTable();
    std::mt19937 random(damage_bytes::CSV_SEED + static_cast<unsigned>(savedCsv.size()));
    FUZZ_FIGURES f;
    for (int i = 0; i < cases; ++i) {
        const bool withCache = i % 2 == 0;
        const int kind = (i / 2) % 6;
        std::string csv = savedCsv;
        std::string list = savedList;
        if (kind == 0 || kind == 2)
            csv = damage_bytes::DamageCsv(csv, random);
        if (kind == 1 || kind == 2)
            list = damage_bytes::DamageCsv(list, random);
        if (kind == 3) {
            const unsigned which = 1 + random() % 3;
            if (which & 1)
                csv = editLines(csv, handLines, random);
            if (which & 2)
                list = editLines(list, shippedLines, random);
        }
        if (kind == 4 || (kind == 5 && random() % 2 == 0))
            csv = strayDamage(csv, numbers, random);
        if (kind == 5)
            list = strayDamage(list, numbers, random);
        for (const auto& entry : std::filesystem::directory_iterator(this->UserDir()))
            std::filesystem::remove_all(entry.path());
        WriteFileBytes(csvPath, csv);
        WriteFileBytes(listPath, list);
        if (withCache)
            WriteFileBytes(cachePath, savedCache);
        ++f.cases;
        f.withCache += withCache;
        f.damagedCsvs += csv != savedCsv;
        f.damagedLists += list != savedList;

        // A case that fails says what it was given.
        const auto given = [&] {
            return "case " + std::to_string(i) + (withCache ? " with" : " without") + " the cache\n--- " +
                   csvPath + "\n" + csv + "\n--- " + listPath + "\n" + list;
        };
        CScopedRecordingSink sink;
        TypeParam loaded;
        ASSERT_EQ(loaded.Load(), 0) << Problems(loaded);
        const std::vector<std::string> records = user_file_cases::RecordsWithParts(loaded);

        if (!user_changes::TwinKeys(loaded).empty()) {
            ++f.twinKeys;
            ADD_FAILURE() << "two records under one key\n" << given();
        }

        const std::filesystem::path keptCsv = KeptDamagedFileName(csvPath, 1);
        const std::filesystem::path keptList = KeptDamagedFileName(listPath, 1);
        const bool csvKept = std::filesystem::exists(keptCsv);
        const bool listKept = std::filesystem::exists(keptList);
        f.csvsKept += csvKept;
        f.listsKept += listKept;
        if ((csvKept && ReadFileBytes(keptCsv) != csv) || (listKept && ReadFileBytes(keptList) != list)) {
            ++f.keptNotAsFound;
            ADD_FAILURE() << "a kept file is not the damaged one\n" << given();
        }
        if (!csvKept && HasProblem(loaded, {csvPath + " line"})) {
            ++f.damageUnkept;
            ADD_FAILURE() << "a damaged CSV was not kept\n" << given();
        }
        bool lastUnended = false;
        const std::vector<std::string> lines = splitLines(csv, &lastUnended);
        const bool csvControl = std::any_of(lines.begin(), lines.end(), holdsControlCharacter);
        const std::vector<std::string> listLines = splitLines(list);
        const bool listControl = std::any_of(listLines.begin(), listLines.end(), holdsControlCharacter);
        f.controlCsvs += csvControl;
        f.controlLists += listControl;
        if ((csvControl && !csvKept) || (listControl && !listKept)) {
            ++f.controlUnkept;
            ADD_FAILURE() << "a control character in a line, the file not kept as damaged\n" << given();
        }
        for (const int line : linesWithBrokenNumbers(lines, numbers)) {
            ++f.brokenNumbers;
            if (!HasProblem(loaded, {csvPath + " line " + std::to_string(line) + ":"})) {
                ++f.brokenNumberTaken;
                ADD_FAILURE() << "line " << line
                              << ", with a field of numbers not wholly a number, taken unseen\n"
                              << given();
            }
        }
        for (const int line : linesOfAnotherShape(lines, numbers.size(), lastUnended)) {
            ++f.otherShapes;
            if (!HasProblem(loaded, {csvPath + " line " + std::to_string(line) + ":"})) {
                ++f.otherShapeTaken;
                ADD_FAILURE() << "line " << line << ", of a shape that no save writes, taken unseen\n"
                              << given();
            }
        }

        // Every message names a file of the user's, each file once; a kept
        // file is named.
        std::map<std::string, int> named;
        for (const auto& message : sink.Messages()) {
            const bool aboutCsv = message.text.find(csvPath + ",") != std::string::npos;
            const bool aboutList = message.text.find(listPath + ",") != std::string::npos;
            named[csvPath] += aboutCsv;
            named[listPath] += aboutList && !aboutCsv;
            f.toldDisagreed += aboutCsv && aboutList;
            if (!aboutCsv && !aboutList)
                named[""] += 1;
        }
        const bool keptTold = (!csvKept || named[csvPath] == 1) && (!listKept || named[listPath] == 1);
        if (named[csvPath] > 1 || named[listPath] > 1 || named[""] > 0 || !keptTold) {
            ++f.notToldOnce;
            ADD_FAILURE() << sink.Messages().size() << " messages\n" << given();
        }

        std::set<std::string> userLines;
        std::set<std::string> userKeys;
        for (std::size_t r = 0; r < records.size(); ++r) {
            const auto& entry = *std::next(loaded.m_MasterList.begin(), static_cast<std::ptrdiff_t>(r));
            if (!entry.IsUserPart())
                continue;
            userLines.insert(records[r].substr(2));
            userKeys.insert(KeyOf(*entry));
        }
        // A CSV that reads whole is the user's word, edited by hand or not;
        // only the lines of one that does not are looked for in the cache.
        const bool csvUnread = HasProblem(loaded, {csvPath + " line"});
        // A last line without its line end may have been cut inside its
        // last field, and so is not shown whole, however it reads.
        const std::set<std::string> shown(lines.begin(), lines.end() - (lastUnended ? 1 : 0));
        for (std::size_t l = 0; l < savedLines.size(); ++l) {
            if (withCache && csvUnread && userKeys.count(savedKeys[l]) == 0) {
                ++f.recordsLostWithCache;
                ADD_FAILURE() << "record lost with the cache there: " << savedLines[l] << "\n" << given();
            }
            if (shown.count(savedLines[l]) == 0)
                continue;
            ++f.wholeLines;
            if (userLines.count(savedLines[l]) != 0)
                continue;
            if (userKeys.count(savedKeys[l]) != 0 && csvKept) {
                ++f.takenByEarlierKey;
                continue;
            }
            ++f.linesLost;
            ADD_FAILURE() << "whole line lost: " << savedLines[l] << "\n" << given();
        }

        CScopedRecordingSink nextSink;
        TypeParam next;
        ASSERT_EQ(next.Load(), 0) << Problems(next);
        if (user_file_cases::RecordsWithParts(next) != records || !nextSink.Messages().empty()) {
            ++f.nextStartDiffers;
            ADD_FAILURE() << "the next start differs or is told again\n" << given();
        }
        if (f.twinKeys + f.linesLost + f.recordsLostWithCache + f.notToldOnce + f.keptNotAsFound +
                f.damageUnkept + f.controlUnkept + f.brokenNumberTaken + f.otherShapeTaken +
                f.nextStartDiffers >
            5)
            break; // enough to mend from
    }
    std::cout << Case::shipped << ": " << f.cases << " cases (" << f.withCache << " with the cache), "
              << f.damagedCsvs << " user CSVs and " << f.damagedLists
              << " lists damaged; kept as damaged: " << f.csvsKept << " CSVs, " << f.listsKept
              << " lists; told of unnamed shipped keys: " << f.toldDisagreed << "; whole saved lines seen "
              << f.wholeLines << ", left for an earlier line of their key " << f.takenByEarlierKey
              << "; a control character in a line of " << f.controlCsvs << " CSVs and " << f.controlLists
              << " lists; lines with a field of numbers not wholly a number " << f.brokenNumbers
              << ", lines of a shape that no save writes " << f.otherShapes << ". Faults: twin keys "
              << f.twinKeys << ", whole lines lost " << f.linesLost << ", records lost with the cache "
              << f.recordsLostWithCache << ", not told once " << f.notToldOnce << ", kept not as found "
              << f.keptNotAsFound << ", damage not kept " << f.damageUnkept << ", control character not kept "
              << f.controlUnkept << ", broken number taken " << f.brokenNumberTaken << ", other shape taken "
              << f.otherShapeTaken << ", next start differs " << f.nextStartDiffers << "\n";
}

} // namespace TORVANE_UNITY_ID
} // namespace
