/*
 * Checks what the canvas classes keep and record, by calling them directly and reading the results
 * back. A recording canvas holds a current position, a font and a clip that Save and Restore treat
 * as nested states, and it logs each drawing for later reading. Text sizes come from a fixed
 * metric, so widths and wrapped lines can be expected as exact numbers. Each test makes its own
 * canvas and shares no state with the others.
 */
#include "foundation/recording_canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

TEST(Canvas, LineStartsAtTheCurrentPositionAndMovesIt)
{
    CRecordingCanvas canvas;
    canvas.MoveTo(10, -20);
    canvas.LineTo(50, -20);
    canvas.LineTo(50, -60);
    ASSERT_EQ(canvas.Lines().size(), 2u);
    // The second line starts where the first one ended: LineTo takes its start from the current
    // position and then moves that position to its end.
    EXPECT_EQ(canvas.Lines()[1].from, (CanvasPoint{50, -20}));
    EXPECT_EQ(canvas.Lines()[1].to, (CanvasPoint{50, -60}));
    EXPECT_EQ(canvas.GetCurrentPosition(), (CanvasPoint{50, -60}));

    // Text and rectangles must leave the current position alone, or a LineTo after a caption would
    // start from the wrong point.
    canvas.DrawText(0, 0, "text", TEXT_RIGHT | TEXT_BOTTOM);
    canvas.Rectangle(0, 0, 10, -10);
    EXPECT_EQ(canvas.GetCurrentPosition(), (CanvasPoint{50, -60}));
    EXPECT_EQ(canvas.Texts()[0].align, TEXT_RIGHT | TEXT_BOTTOM);
}

TEST(Canvas, RestoreBringsBackPositionAndFontOfTheMatchingSave)
{
    CRecordingCanvas canvas;
    canvas.MoveTo(1, 2);
    canvas.Save();
    canvas.SelectFont(FontRole::Title);
    canvas.MoveTo(3, 4);
    canvas.Save();
    canvas.SelectFont(FontRole::Small);
    // Two saves are open here, so this undoes the inner one: Title and (3, 4) come back, not the
    // state from before the first Save.
    canvas.Restore();
    EXPECT_EQ(canvas.GetFont(), FontRole::Title);
    EXPECT_EQ(canvas.GetCurrentPosition(), (CanvasPoint{3, 4}));
    canvas.Restore();
    EXPECT_EQ(canvas.GetFont(), FontRole::Body);
    EXPECT_EQ(canvas.GetCurrentPosition(), (CanvasPoint{1, 2}));
    // This Restore has no Save left to match. It must change nothing rather than fail.
    canvas.Restore();
    EXPECT_EQ(canvas.GetCurrentPosition(), (CanvasPoint{1, 2}));
}

TEST(Canvas, ClipFollowsSaveAndRestoreAndIsRecordedWithEachDrawing)
{
    CRecordingCanvas canvas;
    CCanvasPicture chart;
    canvas.Save();
    canvas.SetClip({0, 0, 100, -100});
    canvas.Save();
    canvas.SetClip({10, -10, 20, -20});
    canvas.DrawImage({0, 0, 50, -50}, ":/pictures/logo.png");
    canvas.Restore();
    EXPECT_EQ(canvas.GetClip(), (CanvasRect{0, 0, 100, -100}));
    canvas.DrawPicture({5, -5, 95, -95}, chart);
    canvas.Restore();
    EXPECT_FALSE(canvas.GetClip());
    // A Restore that brings back the same clip tells the backend nothing.
    canvas.Save();
    canvas.Restore();
    canvas.ClearClip();

    ASSERT_EQ(canvas.Images().size(), 1u);
    EXPECT_EQ(canvas.Images()[0].image, ":/pictures/logo.png");
    EXPECT_EQ(canvas.Images()[0].clip, (CanvasRect{10, -10, 20, -20}));
    ASSERT_EQ(canvas.Pictures().size(), 1u);
    // The picture is compared by address: the record points to the caller's own object.
    EXPECT_EQ(canvas.Pictures()[0].picture, &chart);
    EXPECT_EQ(canvas.Pictures()[0].rect, (CanvasRect{5, -5, 95, -95}));
    EXPECT_EQ(canvas.Pictures()[0].clip, (CanvasRect{0, 0, 100, -100}));
    // Four changes are expected: the two SetClip calls, the inner Restore back to the outer clip,
    // and the outer Restore to no clip. The last Save and Restore pair and the ClearClip find no
    // clip and leave none, so they add no entry.
    const std::vector<std::optional<CanvasRect>> clips = {
        CanvasRect{0, 0, 100, -100}, CanvasRect{10, -10, 20, -20}, CanvasRect{0, 0, 100, -100}, std::nullopt};
    EXPECT_EQ(canvas.Clips(), clips);
}

TEST(Canvas, FontScopePutsThePreviousFontBack)
{
    CNullCanvas canvas;
    canvas.SelectFont(FontRole::Text);
    {
        // The inner block ends the scope's life, and its destructor is what selects Text again.
        CCanvasFontScope scope(canvas, FontRole::Heading);
        EXPECT_EQ(canvas.GetFont(), FontRole::Heading);
        EXPECT_EQ(canvas.GetTextExtent("ab"), (CanvasSize{2 * FixedCharWidth(FontRole::Heading), 12}));
    }
    EXPECT_EQ(canvas.GetFont(), FontRole::Text);
}

TEST(Canvas, FixedMetricCountsCharactersNotBytes)
{
    // An empty text has no width but still the height of one line.
    EXPECT_EQ(FixedTextExtent("", FontRole::Body), (CanvasSize{0, 12}));
    EXPECT_EQ(FixedTextExtent("km/h", FontRole::Body).cx, 24);
    // The two bytes C2 B2 are one UTF-8 character, so this is 3 characters of 6 units, 18.
    // Counting bytes would give 24.
    EXPECT_EQ(FixedTextExtent("ft\xC2\xB2", FontRole::Body).cx, 18);
}

// Body text is 6 units a character and 12 a line on the fixed metric: a box
// 60 wide holds ten characters a line.
TEST(Canvas, WrappedTextBreaksAtBlanksAndMeasuresWhatItDraws)
{
    struct CASE {
        const char* text;
        std::vector<std::string> lines;
    };
    // In the second case "one two" takes 42 units and a further " three" would make 78, so the
    // line breaks. "three four" is exactly ten characters, 60 units, and still fits.
    const CASE cases[] = {
        {"short", {"short"}},
        {"one two three four", {"one two", "three four"}},
        // A word wider than the box stands alone rather than being cut.
        {"a verylongwordindeed b", {"a", "verylongwordindeed", "b"}},
        {"first\nsecond", {"first", "second"}},
        {"", {""}},
    };
    for (const CASE& c : cases) {
        CRecordingCanvas canvas;
        // The box has no height of its own; the text sets the bottom. Two lines from -40 give -40
        // - 24 = -64.
        const CanvasRect box{100, -40, 160, -40};
        const CanvasRect measured = canvas.MeasureWrappedText(box, c.text);
        const CanvasRect drawn = canvas.DrawWrappedText(box, c.text);
        EXPECT_EQ(measured, drawn) << c.text;
        EXPECT_EQ(drawn.bottom, -40 - 12 * static_cast<int>(c.lines.size())) << c.text;
        ASSERT_EQ(canvas.WrappedTexts().size(), 1u);
        EXPECT_EQ(canvas.WrappedTexts()[0].lines, c.lines) << c.text;
        // Each non-empty line drawn from the box's left edge, one line lower each.
        int y = -40;
        // Counted apart from the lines, because an empty line takes up height but draws no text.
        std::size_t drawnLine = 0;
        for (const std::string& line : c.lines) {
            if (!line.empty()) {
                ASSERT_LT(drawnLine, canvas.Texts().size());
                EXPECT_EQ(canvas.Texts()[drawnLine].text, line);
                EXPECT_EQ(canvas.Texts()[drawnLine].at, (CanvasPoint{100, y}));
                ++drawnLine;
            }
            y -= 12;
        }
        EXPECT_EQ(drawnLine, canvas.Texts().size()) << c.text;
    }
}

TEST(Canvas, WrappedTextUsesTheSelectedFontsWidthAndHeight)
{
    CRecordingCanvas canvas;
    canvas.SelectFont(FontRole::TextBold); // 9 wide, 17 high
    // At 9 units a character the 45 units hold five characters, so the two words take a line each
    // and the bottom is 2 * 17 below the top.
    const CanvasRect drawn = canvas.DrawWrappedText({0, 0, 45, 0}, "abcd efgh");
    EXPECT_EQ(drawn.bottom, -34);
    EXPECT_EQ(canvas.WrappedTexts()[0].font, FontRole::TextBold);
}

} // namespace TORVANE_UNITY_ID
} // namespace
