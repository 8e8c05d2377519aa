/*
 * Splits a stretch of the page between labels and entries, and makes a text fit a given width by
 * breaking or cutting it. ComparisonColumns is arithmetic on a label width that the caller has
 * already measured. The two text functions measure whole candidate strings on the canvas, so the
 * font that will draw the text must be selected before they are called. They remove or split text
 * by whole UTF-8 sequences and keep no state between calls.
 */
#include "reports/pages/comparison_layout.h"

#include "foundation/canvas.h"

#include <algorithm>

namespace {

constexpr int SPLIT_COLUMNS = static_cast<int>(COMPARED_ENTRIES) + 1;

// The length of the UTF-8 sequence that starts with lead.
std::size_t sequenceLength(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

bool fits(const CCanvas& dc, const std::string& text, int width)
{
    return dc.GetTextExtent(text).cx <= width;
}

// word in pieces that each fit after indent, one character at least per
// piece however narrow the width.
std::vector<std::string> splitWord(const CCanvas& dc, const std::string& indent, const std::string& word,
                                   int width)
{
    std::vector<std::string> pieces;
    std::string piece;
    for (std::size_t at = 0; at < word.size();) {
        // Capped at the bytes left, so a sequence cut off at the end of the word stays within it.
        const std::size_t length =
            std::min(sequenceLength(static_cast<unsigned char>(word[at])), word.size() - at);
        const std::string character = word.substr(at, length);
        if (!piece.empty() && !fits(dc, indent + piece + character, width)) {
            pieces.push_back(piece);
            piece.clear();
        }
        piece += character;
        at += length;
    }
    if (!piece.empty())
        pieces.push_back(piece);
    return pieces;
}

} // namespace

COMPARISON_COLUMNS ComparisonColumns(int left, int right, int gap, int widestLabel)
{
    const int width = std::max(right - left, 0);
    // The last column needs no gap after it, so one gap is added before dividing: 0..1000 with gap
    // 20 gives a span of 204, a label column of 0..184 and a last entry of 816..1000.
    const int span = (width + gap) / SPLIT_COLUMNS;
    COMPARISON_COLUMNS columns;
    if (widestLabel <= span - gap) {
        for (int c = 0; c < SPLIT_COLUMNS; ++c)
            columns[static_cast<std::size_t>(c)] = {left + c * span, left + (c + 1) * span - gap};
        return columns;
    }
    // With the same 0..1000 and a label 300 wide the cap is 400, so the labels take 0..300 and
    // each entry gets 175, the first one standing at 320..475.
    const int labelWidth = std::min(widestLabel, 2 * width / SPLIT_COLUMNS);
    columns[0] = {left, left + labelWidth};
    // Each entry: a gap, then its text.
    const int entrySpan = (width - labelWidth) / static_cast<int>(COMPARED_ENTRIES);
    for (std::size_t e = 1; e < columns.size(); ++e) {
        const int end = left + labelWidth + static_cast<int>(e) * entrySpan;
        columns[e] = {end - entrySpan + gap, end};
    }
    return columns;
}

std::vector<std::string> BreakIntoLines(const CCanvas& dc, const std::string& text, int width)
{
    if (fits(dc, text, width))
        return {text};
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {text};
    const std::string leading = text.substr(0, first);
    const std::string indent = dc.GetTextExtent(leading).cx * 2 < width ? leading : std::string();

    std::vector<std::string> lines;
    std::string line;
    // The first line keeps its blanks; the others get the indent.
    std::string start = leading;
    auto finishLine = [&] {
        lines.push_back(start + line);
        line.clear();
        start = indent;
    };
    for (std::size_t at = first; at < text.size();) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string word = text.substr(at, end - at);
        // A run of blanks between two words counts as one break and comes out as a single blank.
        at = text.find_first_not_of(' ', end);
        if (at == std::string::npos)
            at = text.size();
        if (word.empty())
            continue;
        if (!line.empty() && fits(dc, start + line + " " + word, width)) {
            line += " " + word;
            continue;
        }
        if (!line.empty())
            finishLine();
        if (fits(dc, start + word, width)) {
            line = word;
            continue;
        }
        const std::vector<std::string> pieces = splitWord(dc, start, word, width);
        for (std::size_t p = 0; p + 1 < pieces.size(); ++p) {
            line = pieces[p];
            finishLine();
        }
        // The last piece stays open, so the next word can still join it on the same line.
        line = pieces.empty() ? std::string() : pieces.back();
    }
    if (!line.empty() || lines.empty())
        finishLine();
    return lines;
}

std::string CutToWidth(const CCanvas& dc, const std::string& text, int width)
{
    if (fits(dc, text, width))
        return text;
    std::string shortened = text;
    while (!shortened.empty()) {
        // One whole character off, never a part of a UTF-8 sequence.
        unsigned char last = 0;
        // Continuation bytes come off until the lead byte has gone too: C3 A9 takes two rounds.
        do {
            last = static_cast<unsigned char>(shortened.back());
            shortened.pop_back();
        } while (!shortened.empty() && (last & 0xC0) == 0x80);
        if (fits(dc, shortened + "...", width))
            return shortened + "...";
    }
    // Reached with an empty string, when not even the dots fit.
    return shortened;
}
