#pragma once
// The drawing surface of every table, report page and view. Coordinates are
// logical units of 0.01 inch with y pointing up: a page's lines are drawn one
// below the other with decreasing y. Implementations: a QPainter canvas for the
// screen, the printer and PDF (uikit/painter_canvas.h), a recording
// canvas that tests read and a null canvas that only measures
// (foundation/recording_canvas.h).
//
// The canvas keeps the drawing state itself (current position, selected font,
// saved states); implementations only turn finished requests into output and
// measure text, so every canvas behaves alike apart from its fonts' sizes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CanvasPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const CanvasPoint&, const CanvasPoint&) = default;
};

struct CanvasSize {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const CanvasSize&, const CanvasSize&) = default;
};

// left < right; with y up, top > bottom for a rectangle that runs down the page.
struct CanvasRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const CanvasRect&, const CanvasRect&) = default;
};

struct CanvasColor {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const CanvasColor&, const CanvasColor&) = default;
};

// The program's print fonts, named by what they are used for. The point size
// each stands for is fixed; which face draws it is the canvas's business.
enum class FontRole {
    Body,          // 8 pt: table rows, notes, the letter's text
    Heading,       // 8 pt bold: table column headings, block titles
    Text,          // 11 pt: summaries and comparisons
    TextBold,      // 11 pt bold: section headings of the summaries
    TextUnderline, // 11 pt underlined: highlighted comparison cells
    Title,         // 16 pt bold italic: page titles
    Cover,         // 22 pt bold: the cover page
    Small,         // 9 units high: footers and the compact summary
    Fixed,         // 8 pt fixed pitch
    FinePrint,     // 6 pt: the dynamometer report's footer notices
    Text10,        // 10 pt: the dynamometer report's summary
    Text10Bold,    // 10 pt bold: the dynamometer report's profile line
};

// Character height (em size) of a role in logical units: points * 100 / 72,
// rounded; the small font is 9 units.
int FontRoleEmHeight(FontRole role);

// Where DrawText's point lies on the text: one horizontal and one vertical flag.
enum TextAlign : unsigned {
    TEXT_LEFT = 0x0,
    TEXT_RIGHT = 0x1,
    TEXT_CENTER = 0x2,
    TEXT_HORIZONTAL_MASK = 0x3,
    TEXT_TOP = 0x0,
    TEXT_BASELINE = 0x4,
    TEXT_BOTTOM = 0x8,
    TEXT_VERTICAL_MASK = 0xC,
};

// A drawing made elsewhere (a chart's picture) that a canvas plays, scaled,
// into a rectangle. Each backend plays the kinds it knows (the QPainter canvas
// a recorded Qt picture) and leaves others out; the recording canvas keeps
// the request.
class CCanvasPicture {
public:
    CCanvasPicture() = default;
    virtual ~CCanvasPicture() = default;
    CCanvasPicture(const CCanvasPicture&) = delete;
    CCanvasPicture& operator=(const CCanvasPicture&) = delete;
};

class CCanvas {
public:
    CCanvas() = default;
    virtual ~CCanvas() = default;
    CCanvas(const CCanvas&) = delete;
    CCanvas& operator=(const CCanvas&) = delete;

    void MoveTo(int x, int y);
    // A thin black line from the current position; the position moves to (x, y).
    void LineTo(int x, int y);
    CanvasPoint GetCurrentPosition() const { return m_Position; }

    // Outline of a rectangle in a thin black pen; the inside is left as it is.
    void Rectangle(int left, int top, int right, int bottom);
    // Fills a rectangle in one colour without an outline.
    void FillRect(int left, int top, int right, int bottom, CanvasColor color);

    // One line of text in the selected font, placed by align (TextAlign flags)
    // at (x, y). The current position does not move.
    void DrawText(int x, int y, std::string_view text, unsigned align = TEXT_LEFT | TEXT_TOP);
    // Width and height of one line of text in the selected font.
    CanvasSize GetTextExtent(std::string_view text) const;

    // Word-wrapped text in a box whose left, right and top are given: the
    // text breaks at blanks into lines no wider than the box (a word wider
    // than the box stands on a line of its own; a line feed always breaks),
    // and the box reaches down as far as the lines need, one line height of
    // the selected font each. Measure gives that box without drawing; Draw
    // draws the lines into it (aligned by align's horizontal flag) and gives
    // the same box. An empty text is one empty line high.
    CanvasRect MeasureWrappedText(const CanvasRect& box, std::string_view text) const;
    CanvasRect DrawWrappedText(const CanvasRect& box, std::string_view text, unsigned align = TEXT_LEFT);

    // One of the program's pictures, named by its resource (":/pictures/..."),
    // stretched into the rectangle.
    void DrawImage(const CanvasRect& rect, const std::string& image);
    // The size of one of the program's pictures in its own units (pixels of
    // a bitmap, the view box of a drawing); {0, 0} when it cannot be read.
    CanvasSize GetImageSize(const std::string& image) const { return OnImageSize(image); }
    void DrawPicture(const CanvasRect& rect, const CCanvasPicture& picture);

    // Nothing drawn outside the rectangle shows until ClearClip or the
    // Restore of a Save made before.
    void SetClip(const CanvasRect& rect);
    void ClearClip();
    const std::optional<CanvasRect>& GetClip() const { return m_Clip; }

    // Selects a font and returns the one selected before.
    FontRole SelectFont(FontRole role);
    FontRole GetFont() const { return m_Font; }

    // Save keeps the current position, font and clip; Restore brings back the state
    // of the matching Save (nothing happens when none is left).
    void Save();
    void Restore();

protected:
    virtual void OnLine(CanvasPoint from, CanvasPoint to) = 0;
    virtual void OnRectangle(const CanvasRect& rect) = 0;
    virtual void OnFill(const CanvasRect& rect, CanvasColor color) = 0;
    virtual void OnText(CanvasPoint at, std::string_view text, unsigned align, FontRole font) = 0;
    virtual CanvasSize OnMeasure(std::string_view text, FontRole font) const = 0;
    // A wrapped text's lines, already broken to fit box: each line drawn at
    // the top of its line height; a backend may keep the request whole too.
    virtual void OnWrappedText(const CanvasRect& box, std::string_view text,
                               const std::vector<std::string>& lines, unsigned align, FontRole font);
    virtual void OnImage(const CanvasRect& rect, const std::string& image) = 0;
    virtual CanvasSize OnImageSize(const std::string& image) const = 0;
    virtual void OnPicture(const CanvasRect& rect, const CCanvasPicture& picture) = 0;
    // The clip changed: a rectangle, or none.
    virtual void OnClip(const std::optional<CanvasRect>& clip) = 0;

private:
    std::vector<std::string> wrapLines(int width, std::string_view text) const;
    int wrapLineHeight() const;

    struct SavedState {
        CanvasPoint position;
        FontRole font;
        std::optional<CanvasRect> clip;
    };

    CanvasPoint m_Position;
    FontRole m_Font = FontRole::Body;
    std::optional<CanvasRect> m_Clip;
    std::vector<SavedState> m_Saved;
};

// Selects a font for the life of a scope and puts the previous one back.
class CCanvasFontScope {
public:
    CCanvasFontScope(CCanvas& canvas, FontRole role) : m_Canvas(canvas), m_Previous(canvas.SelectFont(role))
    {
    }
    ~CCanvasFontScope() { m_Canvas.SelectFont(m_Previous); }
    CCanvasFontScope(const CCanvasFontScope&) = delete;
    CCanvasFontScope& operator=(const CCanvasFontScope&) = delete;

private:
    CCanvas& m_Canvas;
    FontRole m_Previous;
};
