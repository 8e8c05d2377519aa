/*
 * Measures text from one table of sizes per font role, and queries or empties what a recording
 * canvas has gathered. Width, line height and extent come from the same lookup, so they agree for
 * a role. The canvas's On handlers fill the lists that the queries scan.
 */
#include "foundation/recording_canvas.h"

#include <cstddef>

namespace {

struct FixedMetric {
    int charWidth;
    int lineHeight;
};

FixedMetric metricOf(FontRole role)
{
    switch (role) {
    case FontRole::Body:
        return {6, 12};
    case FontRole::Heading:
        return {7, 12};
    case FontRole::Text:
    case FontRole::TextUnderline:
        return {8, 17};
    case FontRole::TextBold:
        return {9, 17};
    case FontRole::Title:
        return {12, 25};
    case FontRole::Cover:
        return {17, 35};
    case FontRole::Small:
        return {5, 10};
    case FontRole::Fixed:
        return {7, 12};
    case FontRole::FinePrint:
        return {4, 9};
    case FontRole::Text10:
        return {7, 16};
    case FontRole::Text10Bold:
        return {8, 16};
    }
    return {6, 12};
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): C3 A9 gives 1. Malformed
// input is not rejected.
int codePoints(std::string_view text)
{
    int count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

} // namespace

int FixedCharWidth(FontRole role)
{
    return metricOf(role).charWidth;
}

int FixedLineHeight(FontRole role)
{
    return metricOf(role).lineHeight;
}

CanvasSize FixedTextExtent(std::string_view text, FontRole role)
{
    const FixedMetric metric = metricOf(role);
    // Three characters in Body give {18, 12}; empty text has width 0 but keeps the line height.
    return {codePoints(text) * metric.charWidth, metric.lineHeight};
}

std::vector<std::string> CRecordingCanvas::TextStrings() const
{
    std::vector<std::string> texts;
    texts.reserve(m_Texts.size());
    for (const Text& t : m_Texts)
        texts.push_back(t.text);
    return texts;
}

// The pointer goes into m_Texts, so drawing more text or Clear can invalidate it.
const CRecordingCanvas::Text* CRecordingCanvas::FindText(std::string_view text) const
{
    for (const Text& t : m_Texts) {
        if (t.text == text)
            return &t;
    }
    return nullptr;
}

// Sizes given to SetImageSize stay.
void CRecordingCanvas::Clear()
{
    m_Texts.clear();
    m_Lines.clear();
    m_WrappedTexts.clear();
    m_Rectangles.clear();
    m_Fills.clear();
    m_Images.clear();
    m_Pictures.clear();
    m_Clips.clear();
}
