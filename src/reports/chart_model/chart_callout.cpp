/*
 * Sizes, shapes and draws a label box with a pointer. Drawing runs in a fixed order: the style is
 * checked, the text measured, the outline built from those measures and drawn, then the text set
 * into it. The anchor is the middle of the box edge opposite the pointer, so box and pointer both
 * extend away from it. CalloutBox works out the extents of BuildCalloutShape's outline separately,
 * so a change to the shape needs a matching change there.
 */
#include "reports/chart_model/chart_callout.h"

#include "foundation/messages.h"
#include "foundation/string_ids.h"

#include <algorithm>
#include <new>
#include <sstream>
#include <vector>

namespace {

// The style numbers have a gap at 2, so a plain range check would let through a value that has no
// layout.
bool isCalloutStyle(int style)
{
    return style == CALLOUT_BELOW || style == CALLOUT_ABOVE || style == CALLOUT_LEFT;
}

// Any style but above and left gets the code for below, matching the fallback of BuildCalloutShape
// and CalloutBox.
unsigned placementOf(int style)
{
    switch (style) {
    case CALLOUT_ABOVE:
        return CALLOUT_TEXT_ABOVE;
    case CALLOUT_LEFT:
        return CALLOUT_TEXT_LEFT;
    default:
        return CALLOUT_TEXT_BELOW;
    }
}

// The words of a text split at blanks, or none when memory ran out (told).
bool splitWords(const std::string& text, std::vector<std::string>& words)
{
    try {
        std::istringstream in(text);
        std::string word;
        // Extraction skips runs of white space, so double blanks give no empty words and a blank
        // text gives no words at all.
        while (in >> word)
            words.push_back(word);
        return true;
    } catch (const std::bad_alloc&) {
        ShowMessageBox(IDS_OUT_OF_MEMORY);
        return false;
    }
}

} // namespace

bool MeasureCalloutText(CChartKit& kit, int style, unsigned placement, const std::string& text,
                        CALLOUT_MEASURES& measures)
{
    measures = {};
    if (style == CALLOUT_LEFT) {
        std::vector<std::string> words;
        if (!splitWords(text, words))
            return false;
        for (const std::string& word : words) {
            // Each word is a line of its own: the heights add up, while the widest word alone sets
            // the width.
            measures.height += kit.GetTextHeight(word, placement);
            measures.width = std::max(measures.width, kit.GetTextWidth(word, placement));
            ++measures.words;
        }
    } else {
        measures.height = kit.GetTextHeight(text, placement);
        measures.width = kit.GetTextWidth(text, placement);
    }
    // Half an "O" of margin on each side of the text.
    measures.width += kit.GetTextWidth("O", placement);
    return true;
}

GRAPH_OUTLINE BuildCalloutShape(int style, double height, double width, double c)
{
    const double h = height;
    const double w = width;
    if (style == CALLOUT_LEFT) {
        // With w = 20, h = 10 and c = 4 the shaft runs from x = -20 to -21 and is 4 high; the head
        // goes on to its tip at -24 and is 8 high. The twelfth point repeats the first to close
        // the outline.
        const double stem = w + c / 4.0;
        return {{{0.0, h / 2.0},
                 {-w, h / 2.0},
                 {-w, c / 2.0},
                 {-stem, c / 2.0},
                 {-stem, c},
                 {-w - c, 0.0},
                 {-stem, -c},
                 {-stem, -c / 2.0},
                 {-w, -c / 2.0},
                 {-w, -h / 2.0},
                 {0.0, -h / 2.0},
                 {0.0, h / 2.0}}};
    }
    const double stem = h + c / 4.0;
    GRAPH_OUTLINE below{{{-w / 2.0, 0.0},
                         {-w / 2.0, -h},
                         {-c / 2.0, -h},
                         {-c / 2.0, -stem},
                         {-c, -stem},
                         {0.0, -h - c},
                         {c, -stem},
                         {c / 2.0, -stem},
                         {c / 2.0, -h},
                         {w / 2.0, -h},
                         {w / 2.0, 0.0},
                         {-w / 2.0, 0.0}}};
    // Style 1 is style 0 turned over: the box stands on the anchor.
    if (style == CALLOUT_ABOVE) {
        // Subtracting from 0.0 leaves the points on the anchor's edge at +0.0, where a unary minus
        // would make them -0.0.
        for (GRAPH_POINT& point : below)
            point.y = 0.0 - point.y;
    }
    return below;
}

CHART_LABEL_BOX CalloutBox(int style, double x, double y, const CALLOUT_MEASURES& measures,
                           double pointerSize)
{
    // The pointer's head is twice its length across, and may stand out of a
    // box narrower than that.
    const double w = measures.width;
    const double h = measures.height;
    const double c = pointerSize;
    if (style == CALLOUT_LEFT) {
        const double high = std::max(h, 2.0 * c);
        // The result holds the centre in x and the lower edge in y. At (50, 40) with w = 20, h = 6
        // and c = 4 it is 38, 36, 24, 8: the room ends at the anchor on the right.
        return {x - (w + c) / 2.0, y - high / 2.0, w + c, high};
    }
    const double wide = std::max(w, 2.0 * c);
    if (style == CALLOUT_ABOVE)
        return {x, y, wide, h + c};
    return {x, y - h - c, wide, h + c};
}

void DrawChartCallout(CGraphKit& kit, int style, double x, double y, const std::string& text)
{
    if (!isCalloutStyle(style))
        return;
    const unsigned placement = placementOf(style);
    CALLOUT_MEASURES box;
    if (!MeasureCalloutText(kit, style, placement, text, box))
        return;
    const double pointer = kit.GetChartHeight() * CALLOUT_POINTER_SHARE;
    // The outline is filled, so it has to be drawn before the text or it would cover the words.
    kit.DrawOutline(x, y, BuildCalloutShape(style, box.height, box.width, pointer), 15, 0);
    if (style != CALLOUT_LEFT) {
        kit.DrawText(static_cast<int>(x), static_cast<int>(y), text, placement, 0);
        return;
    }
    std::vector<std::string> words;
    if (!splitWords(text, words))
        return;
    // One word a line, the lines centred on the anchor, half an "O" inside
    // the box's left edge.
    const double step = kit.GetTextHeight(text, placement);
    const double left = x - (box.width - kit.GetTextWidth("O", placement) / 2.0);
    const double n = static_cast<double>(words.size());
    for (std::size_t k = 0; k < words.size(); ++k) {
        // The lower edge of line k. Three lines stand at 0.5, -0.5 and -1.5 steps from y, so the
        // block reaches from 1.5 steps above the anchor to 1.5 below.
        const double at = y + (n / 2.0 - static_cast<double>(k) - 1.0) * step;
        kit.DrawText(static_cast<int>(left), static_cast<int>(at), words[k], placement, 0);
    }
}
