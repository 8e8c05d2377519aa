#pragma once
// Canvases without a device. Both measure text with one fixed metric, so that a
// layout comes out the same on every machine: each character (UTF-8 code point)
// of a role is FixedCharWidth wide and every line FixedLineHeight high.
#include "foundation/canvas.h"

#include <map>
#include <string>
#include <vector>

int FixedCharWidth(FontRole role);
int FixedLineHeight(FontRole role);
CanvasSize FixedTextExtent(std::string_view text, FontRole role);

// Measures and keeps the drawing state, draws nothing: for passes that only lay
// out or count.
class CNullCanvas : public CCanvas {
protected:
    void OnLine(CanvasPoint, CanvasPoint) override {}
    void OnRectangle(const CanvasRect&) override {}
    void OnFill(const CanvasRect&, CanvasColor) override {}
    void OnText(CanvasPoint, std::string_view, unsigned, FontRole) override {}
    CanvasSize OnMeasure(std::string_view text, FontRole font) const override
    {
        return FixedTextExtent(text, font);
    }
    void OnImage(const CanvasRect&, const std::string&) override {}
    CanvasSize OnImageSize(const std::string&) const override { return {}; }
    void OnPicture(const CanvasRect&, const CCanvasPicture&) override {}
    void OnClip(const std::optional<CanvasRect>&) override {}
};

// Keeps everything drawn on it, in drawing order per kind, for tests to read.
class CRecordingCanvas : public CNullCanvas {
public:
    struct Text {
        CanvasPoint at;
        std::string text;
        unsigned align = TEXT_LEFT | TEXT_TOP;
        FontRole font = FontRole::Body;
    };
    // A word-wrapped text as requested, with the box it filled; its lines
    // are among the texts too.
    struct WrappedText {
        CanvasRect box;
        std::string text;
        std::vector<std::string> lines;
        FontRole font = FontRole::Body;
    };
    struct Line {
        CanvasPoint from;
        CanvasPoint to;
    };
    struct Fill {
        CanvasRect rect;
        CanvasColor color;
    };
    struct Image {
        CanvasRect rect;
        std::string image;
        std::optional<CanvasRect> clip; // in force when it was drawn
    };
    struct Picture {
        CanvasRect rect;
        const CCanvasPicture* picture = nullptr;
        std::optional<CanvasRect> clip;
    };

    const std::vector<Text>& Texts() const { return m_Texts; }
    const std::vector<Line>& Lines() const { return m_Lines; }
    const std::vector<WrappedText>& WrappedTexts() const { return m_WrappedTexts; }
    const std::vector<CanvasRect>& Rectangles() const { return m_Rectangles; }
    const std::vector<Fill>& Fills() const { return m_Fills; }
    const std::vector<Image>& Images() const { return m_Images; }
    const std::vector<Picture>& Pictures() const { return m_Pictures; }
    // Every change of the clip, in order (none: cleared).
    const std::vector<std::optional<CanvasRect>>& Clips() const { return m_Clips; }

    // The texts alone, in drawing order.
    std::vector<std::string> TextStrings() const;
    // The first text drawn that equals text, or null.
    const Text* FindText(std::string_view text) const;

    void Clear();

    // The size GetImageSize gives for a picture; every other reads {0, 0}.
    void SetImageSize(const std::string& image, CanvasSize size) { m_ImageSizes[image] = size; }

protected:
    void OnLine(CanvasPoint from, CanvasPoint to) override { m_Lines.push_back({from, to}); }
    void OnRectangle(const CanvasRect& rect) override { m_Rectangles.push_back(rect); }
    void OnFill(const CanvasRect& rect, CanvasColor color) override { m_Fills.push_back({rect, color}); }
    void OnText(CanvasPoint at, std::string_view text, unsigned align, FontRole font) override
    {
        m_Texts.push_back({at, std::string(text), align, font});
    }
    void OnWrappedText(const CanvasRect& box, std::string_view text, const std::vector<std::string>& lines,
                       unsigned align, FontRole font) override
    {
        m_WrappedTexts.push_back({box, std::string(text), lines, font});
        CNullCanvas::OnWrappedText(box, text, lines, align, font);
    }
    void OnImage(const CanvasRect& rect, const std::string& image) override
    {
        m_Images.push_back({rect, image, GetClip()});
    }
    void OnPicture(const CanvasRect& rect, const CCanvasPicture& picture) override
    {
        m_Pictures.push_back({rect, &picture, GetClip()});
    }
    CanvasSize OnImageSize(const std::string& image) const override
    {
        const auto found = m_ImageSizes.find(image);
        return found == m_ImageSizes.end() ? CanvasSize{} : found->second;
    }
    void OnClip(const std::optional<CanvasRect>& clip) override { m_Clips.push_back(clip); }

private:
    std::map<std::string, CanvasSize> m_ImageSizes;
    std::vector<Text> m_Texts;
    std::vector<Line> m_Lines;
    std::vector<WrappedText> m_WrappedTexts;
    std::vector<CanvasRect> m_Rectangles;
    std::vector<Fill> m_Fills;
    std::vector<Image> m_Images;
    std::vector<Picture> m_Pictures;
    std::vector<std::optional<CanvasRect>> m_Clips;
};
