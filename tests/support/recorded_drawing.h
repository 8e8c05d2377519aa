#pragma once
// A recorded drawing as text, one line a text, rectangle, fill and line, and
// its comparison with an expected file kept under tests/reports/fixtures, so
// that any change of a window's drawing shows in review.
//
// TORVANE_UPDATE_EXPECTED=1 rewrites the expected files instead of comparing:
//     cd build/test && QT_QPA_PLATFORM=offscreen TORVANE_UPDATE_EXPECTED=1 tests/qtest_<folder> <TestClass>
#include "foundation/recording_canvas.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

inline const char* FontRoleName(FontRole role)
{
    switch (role) {
    case FontRole::Body:
        return "Body";
    case FontRole::Heading:
        return "Heading";
    case FontRole::Text:
        return "Text";
    case FontRole::TextBold:
        return "TextBold";
    case FontRole::TextUnderline:
        return "TextUnderline";
    case FontRole::Title:
        return "Title";
    case FontRole::Cover:
        return "Cover";
    case FontRole::Small:
        return "Small";
    case FontRole::Fixed:
        return "Fixed";
    case FontRole::FinePrint:
        return "FinePrint";
    case FontRole::Text10:
        return "Text10";
    case FontRole::Text10Bold:
        return "Text10Bold";
    }
    return "?";
}

// Texts as x, y, align flags, font and the text in quotes (blanks at its end
// show); then rectangles, fills and lines.
inline std::string RecordedDrawing(const CRecordingCanvas& canvas)
{
    std::ostringstream out;
    for (const CRecordingCanvas::Text& text : canvas.Texts())
        out << "text " << text.at.x << ", " << text.at.y << ", " << text.align << ", "
            << FontRoleName(text.font) << ", \"" << text.text << "\"\n";
    for (const CanvasRect& rect : canvas.Rectangles())
        out << "rectangle " << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom
            << "\n";
    for (const CRecordingCanvas::Fill& fill : canvas.Fills())
        out << "fill " << fill.rect.left << ", " << fill.rect.top << ", " << fill.rect.right << ", "
            << fill.rect.bottom << ", " << int(fill.color.r) << " " << int(fill.color.g) << " "
            << int(fill.color.b) << "\n";
    for (const CRecordingCanvas::Line& line : canvas.Lines())
        out << "line " << line.from.x << ", " << line.from.y << ", " << line.to.x << ", " << line.to.y
            << "\n";
    return out.str();
}

inline bool UpdatingExpectedFiles()
{
    const char* value = std::getenv("TORVANE_UPDATE_EXPECTED");
    return value && *value && std::string(value) != "0";
}

// "" when drawn equals the file fixtures/<name> (rewritten first when
// asked); else the first line that differs, or that the file is missing.
inline std::string DifferenceFromExpectedFile(const std::string& drawn, const std::string& name)
{
    const std::filesystem::path path =
        std::filesystem::path(TORVANE_TESTS_DIR) / "reports" / "fixtures" / name;
    if (UpdatingExpectedFiles()) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << drawn;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return path.string() + " is missing; TORVANE_UPDATE_EXPECTED=1 writes it";
    std::ostringstream wanted;
    wanted << in.rdbuf();
    if (wanted.str() == drawn)
        return {};
    std::istringstream a(drawn), b(wanted.str());
    std::string lineA, lineB;
    for (int number = 1;; ++number) {
        const bool moreA = static_cast<bool>(std::getline(a, lineA));
        const bool moreB = static_cast<bool>(std::getline(b, lineB));
        if (!moreA)
            lineA.clear();
        if (!moreB)
            lineB.clear();
        if (lineA != lineB || moreA != moreB)
            return name + ", line " + std::to_string(number) + ": drawn \"" + lineA + "\", expected \"" +
                   lineB + "\"";
    }
}
