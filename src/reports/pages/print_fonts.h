#pragma once
// The fonts and line steps of every printed page and of the table views'
// page-like drawing, made once at start-up. The face comes from the settings,
// so that a site can change the report typeface without a new program; a face
// the printer lacks is replaced by a sans-serif one of the same heights.
//
// Heights and steps are in the canvas's logical units of 0.01 inch.
#include "foundation/canvas.h"

#include <array>
#include <string>

class CSettingsStore;

// One print font as a canvas draws it.
struct PRINT_FONT {
    FontRole role = FontRole::Body;
    std::string face;
    // Character height (the em, without the leading a cell height adds).
    int height = 0;
    int weight = 400; // 400 normal, 700 bold
    bool italic = false;
    bool underline = false;
    friend bool operator==(const PRINT_FONT&, const PRINT_FONT&) = default;
};

// The character height of a point size: points * 100 / 72, rounded to the
// nearest unit (16 pt is 22 units, 11 pt 15, 8 pt 11).
int PointsToUnits(int points);

class CPrintFonts {
public:
    // Below the profile key: the section and value of the face, and the face
    // used when the settings name none.
    static constexpr const char* SECTION = "Print formatting";
    static constexpr const char* FACE_ENTRY = "Font";
    static constexpr const char* DEFAULT_FACE = "Arial";

    // Empty fonts and zero steps until Create.
    CPrintFonts() = default;

    // Reads the face from "<profileKey>\Print formatting", value "Font", and
    // builds the eight fonts and the line steps anew.
    void Create(const CSettingsStore& settings, const std::string& profileKey);

    const std::string& GetFace() const { return m_Face; }

    const PRINT_FONT& GetFont16ptBoldItalic() const { return m_Fonts[0]; } // page header
    const PRINT_FONT& GetFont22ptBold() const { return m_Fonts[1]; }       // front cover title
    const PRINT_FONT& GetFont11pt() const { return m_Fonts[2]; }           // report text
    const PRINT_FONT& GetFont11ptUnderline() const { return m_Fonts[3]; }
    const PRINT_FONT& GetFont11ptBold() const { return m_Fonts[4]; } // report headings
    const PRINT_FONT& GetFont8pt() const { return m_Fonts[5]; }      // table text
    const PRINT_FONT& GetFont8ptBold() const { return m_Fonts[6]; }  // table headings
    const PRINT_FONT& GetFontSmall() const { return m_Fonts[7]; }    // footers and notes

    int GetLineHeight11pt() const { return m_LineHeight11pt; }
    int GetLineHeight8pt() const { return m_LineHeight8pt; }
    int GetLineHeightSmall() const { return m_LineHeightSmall; }
    // A general step that nothing sets: always 0.
    int GetLineHeight() const { return m_LineHeight; }

private:
    std::string m_Face;
    std::array<PRINT_FONT, 8> m_Fonts{};
    int m_LineHeight11pt = 0;
    int m_LineHeight8pt = 0;
    int m_LineHeightSmall = 0;
    int m_LineHeight = 0;
};
