/*
 * Checks the structure of a compiled translation and returns either a problem in words or a copy
 * of the bytes without the contexts block. CheckCompiledTranslation first compares the signature,
 * then walks the blocks and notes the place of each in a SPAN, and only then checks the contents
 * of messages, hashes, contexts and plural rules. Those checks rely on the walk: a span marked as
 * there is not empty and lies inside the file.
 */
#include "foundation/compiled_translation.h"

#include <array>
#include <cstdint>
#include <vector>

namespace {

constexpr std::array<unsigned char, 16> SIGNATURE = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                                     0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};

enum Block : unsigned char {
    CONTEXTS = 0x2f,
    HASHES = 0x42,
    MESSAGES = 0x69,
    PLURAL_RULES = 0x88,
    DEPENDENCIES = 0x96,
    LANGUAGE = 0xa7,
};

enum Field : unsigned char {
    END = 1,
    TRANSLATION = 3,
    OBSOLETE = 5,
    SOURCE_TEXT = 6,
    CONTEXT = 7,
    COMMENT = 8,
};

// A translation field of this length stands for no translation.
constexpr std::uint32_t NO_TEXT = 0xffffffffu;

// Plural rule operators: a comparison's low three bits, then its flags.
constexpr unsigned char RULE_EQUAL = 1;
constexpr unsigned char RULE_BETWEEN = 4;
constexpr unsigned char RULE_OPERATOR_MASK = 7;
constexpr unsigned char RULE_AND = 0xfd;
constexpr unsigned char RULE_OR = 0xfe;
constexpr unsigned char RULE_NEW = 0xff;

const char* blockName(unsigned char kind)
{
    switch (kind) {
    case CONTEXTS:
        return "contexts";
    case HASHES:
        return "hashes";
    case MESSAGES:
        return "messages";
    case PLURAL_RULES:
        return "plural rules";
    case LANGUAGE:
        return "language";
    default:
        return "unknown";
    }
}

// Gives two digits, so only the low eight bits show; the callers pass single bytes.
std::string hex(unsigned value)
{
    constexpr char DIGITS[] = "0123456789abcdef";
    return std::string("0x") + DIGITS[(value >> 4) & 0xf] + DIGITS[value & 0xf];
}

// Bytes of the file, read big-endian; every read is checked by the caller.
class CReader {
public:
    explicit CReader(std::string_view bytes) : m_Bytes(bytes) {}
    std::size_t Size() const { return m_Bytes.size(); }
    // The cast matters where char is signed: a byte such as 0xb8 would turn negative and spoil the
    // words put together from it.
    unsigned char Byte(std::size_t at) const { return static_cast<unsigned char>(m_Bytes[at]); }
    std::uint32_t Word16(std::size_t at) const { return (std::uint32_t{Byte(at)} << 8) | Byte(at + 1); }
    std::uint32_t Word32(std::size_t at) const
    {
        return (std::uint32_t{Byte(at)} << 24) | (std::uint32_t{Byte(at + 1)} << 16) |
               (std::uint32_t{Byte(at + 2)} << 8) | Byte(at + 3);
    }

private:
    std::string_view m_Bytes;
};

struct SPAN {
    std::size_t start = 0; // in the file
    std::size_t size = 0;
    bool there = false;
};

// The end of the message record that starts at start in the messages, or
// why it is not one.
struct RECORD {
    std::size_t end = 0;
    std::string problem;
};

// Walks the fields of one record up to its END byte. p never passes last, so last - p cannot wrap,
// and a length is compared with what is left before it is added.
RECORD readRecord(const CReader& file, const SPAN& messages, std::size_t start)
{
    const std::size_t last = messages.start + messages.size;
    const std::string at = std::to_string(start);
    std::size_t p = start;
    for (;;) {
        if (p >= last)
            return {0, "its message at byte " + at + " runs past the end of its block"};
        const unsigned char field = file.Byte(p++);
        if (field == END)
            return {p, {}};
        if (field != TRANSLATION && field != OBSOLETE && field != SOURCE_TEXT && field != CONTEXT &&
            field != COMMENT)
            return {0, "its message at byte " + at + " holds a field of unknown kind " + hex(field)};
        if (last - p < 4)
            return {0, "its message at byte " + at + " runs past the end of its block"};
        // This field has four bytes of data and no length before them.
        if (field == OBSOLETE) {
            p += 4;
            continue;
        }
        const std::uint32_t length = file.Word32(p);
        p += 4;
        // Tested before the parity and size checks, which the marker 0xffffffff would fail: it is
        // odd and stands for no length.
        if (field == TRANSLATION && length == NO_TEXT)
            continue;
        if (field == TRANSLATION && length % 2 != 0)
            return {0, "its message at byte " + at + " holds a translation of an odd number of bytes"};
        if (length > last - p)
            return {0, "its message at byte " + at + " runs past the end of its block"};
        p += length;
    }
}

std::string checkMessagesAndHashes(const CReader& file, const SPAN& messages, const SPAN& hashes)
{
    // Every record, in order: the offsets the hashes give must be where one starts.
    std::vector<bool> starts(messages.size, false);
    // Without a messages block, start and size are both 0 and nothing is read. Each record takes
    // at least its END byte, so p moves on every time.
    for (std::size_t p = messages.start; p < messages.start + messages.size;) {
        const RECORD record = readRecord(file, messages, p);
        if (!record.problem.empty())
            return record.problem;
        starts[p - messages.start] = true;
        p = record.end;
    }
    // Messages without hashes are accepted.
    if (!hashes.there)
        return {};
    if (!messages.there)
        return "it has hashes but no messages";
    if (hashes.size % 8 != 0)
        return "its hashes block is not a whole number of entries";
    std::uint32_t previous = 0;
    for (std::size_t entry = 0; entry < hashes.size / 8; ++entry) {
        const std::size_t p = hashes.start + entry * 8;
        const std::uint32_t hash = file.Word32(p);
        const std::uint32_t offset = file.Word32(p + 4);
        // Equal neighbours pass; only a falling hash is refused.
        if (entry > 0 && hash < previous)
            return "its hashes are out of order at entry " + std::to_string(entry);
        previous = hash;
        // The size test comes first because it keeps the index into starts in range.
        if (offset >= messages.size || !starts[offset])
            return "its hash entry " + std::to_string(entry) + " points to no message";
    }
    return {};
}

// The block holds a 16-bit bucket count, a 16-bit offset for each bucket and then the pool of
// names.
std::string checkContexts(const CReader& file, const SPAN& contexts)
{
    if (contexts.size < 2)
        return "its contexts block is too short for its table";
    const std::size_t buckets = file.Word16(contexts.start);
    if (buckets == 0 || contexts.size < 2 + 2 * buckets)
        return "its contexts block is too short for its table";
    const std::size_t pool = contexts.start + 2 + 2 * buckets;
    const std::size_t last = contexts.start + contexts.size;
    for (std::size_t bucket = 0; bucket < buckets; ++bucket) {
        const std::size_t offset = file.Word16(contexts.start + 2 + 2 * bucket);
        if (offset == 0)
            continue;
        // Offsets count two-byte units from the pool: with three buckets, offset 4 leads to 2 + 2
        // * 3 + 2 * 4 = 16 bytes into the block. Offset 0 marks an empty bucket.
        std::size_t p = pool + 2 * offset;
        if (p >= last)
            return "its context table's bucket " + std::to_string(bucket) + " points outside its block";
        // A chain of names ends at a zero length or, as lrelease writes the
        // last one, at the block's end; it is never handed to Qt.
        while (p < last) {
            const std::size_t length = file.Byte(p++);
            if (length == 0)
                break;
            if (length > last - p)
                return "a name in its context table runs past the end of its block";
            p += length;
        }
    }
    return {};
}

// Reads comparisons of one operand, or two for RULE_BETWEEN, with a joining byte between them, and
// accepts only a block that ends right after an operand. The bytes 01 05 ff 04 02 04 pass: one
// comparison, RULE_NEW, then a between with two operands.
std::string checkPluralRules(const CReader& file, const SPAN& rules)
{
    std::size_t p = rules.start;
    const std::size_t last = rules.start + rules.size;
    // Holds p by reference, so the message names the byte reached at the moment of the call.
    const auto malformed = [&p] { return "its plural rules are malformed at byte " + std::to_string(p); };
    for (;;) {
        // p is below last here: the block is not empty, and the loop goes on only after ++p was
        // found short of last.
        const unsigned char comparison = file.Byte(p);
        const unsigned char op = comparison & RULE_OPERATOR_MASK;
        if ((comparison & 0x80) != 0 || op < RULE_EQUAL || op > RULE_BETWEEN)
            return malformed();
        const std::size_t operands = op == RULE_BETWEEN ? 2 : 1;
        if (last - p - 1 < operands)
            return malformed();
        p += 1 + operands;
        if (p == last)
            return {};
        const unsigned char join = file.Byte(p);
        if (join != RULE_AND && join != RULE_OR && join != RULE_NEW)
            return malformed();
        if (++p == last)
            return malformed();
    }
}

} // namespace

COMPILED_TRANSLATION CheckCompiledTranslation(std::string_view bytes)
{
    const CReader file(bytes);
    const auto refuse = [](std::string problem) { return COMPILED_TRANSLATION{std::move(problem), {}}; };
    if (file.Size() < SIGNATURE.size())
        return refuse("it does not begin as a compiled translation does");
    for (std::size_t i = 0; i < SIGNATURE.size(); ++i)
        if (file.Byte(i) != SIGNATURE[i])
            return refuse("it does not begin as a compiled translation does");

    SPAN contexts, hashes, messages, rules, language;
    for (std::size_t p = SIGNATURE.size(); p < file.Size();) {
        const std::string at = std::to_string(p);
        // A heading is one byte of kind and four of length.
        if (file.Size() - p < 5)
            return refuse("it ends inside the heading of a block at byte " + at);
        const unsigned char kind = file.Byte(p);
        const std::uint32_t length = file.Word32(p + 1);
        SPAN* span = nullptr;
        switch (kind) {
        case CONTEXTS:
            span = &contexts;
            break;
        case HASHES:
            span = &hashes;
            break;
        case MESSAGES:
            span = &messages;
            break;
        case PLURAL_RULES:
            span = &rules;
            break;
        // Of this block only the frame is checked: that it is single, not empty and inside the
        // file.
        case LANGUAGE:
            span = &language;
            break;
        case DEPENDENCIES:
            return refuse("it names other translation files to load with it");
        default:
            return refuse("it holds a block of unknown kind " + hex(kind) + " at byte " + at);
        }
        // A span holds one place only, so a second block of the same kind would replace the first
        // before its contents were checked.
        if (span->there)
            return refuse(std::string("it holds two ") + blockName(kind) + " blocks");
        // Qt stops reading at an empty block and takes nothing after it.
        if (length == 0)
            return refuse(std::string("its ") + blockName(kind) + " block at byte " + at + " is empty");
        // Subtracting from the size, which is at least p + 5 here, avoids a sum that could
        // overflow.
        if (length > file.Size() - p - 5)
            return refuse(std::string("its ") + blockName(kind) + " block at byte " + at +
                          " runs past the end of the file");
        *span = {p + 5, length, true};
        p += 5 + length;
    }

    if (std::string problem = checkMessagesAndHashes(file, messages, hashes); !problem.empty())
        return refuse(std::move(problem));
    if (contexts.there)
        if (std::string problem = checkContexts(file, contexts); !problem.empty())
            return refuse(std::move(problem));
    if (rules.there)
        if (std::string problem = checkPluralRules(file, rules); !problem.empty())
            return refuse(std::move(problem));

    COMPILED_TRANSLATION checked;
    checked.bytes = std::string(bytes);
    // The five bytes of heading go with the contents. The hash offsets need no change, as they
    // count from the start of the messages block wherever it lies.
    if (contexts.there)
        checked.bytes.erase(contexts.start - 5, contexts.size + 5);
    return checked;
}
