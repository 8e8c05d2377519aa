#pragma once
// What the advisory notes window shows, without any window: a copy of the
// notes and their hints (the configuration they came from may be closed while
// the window stays open), and where its controls go for a client size.
#include <string>
#include <vector>

class CConfigWarnings;

class CConfigWarnValues {
public:
    // Copies the texts and hints of the notes; a hint the string table lacks
    // is kept empty.
    void SetWarnings(const CConfigWarnings& notes);

    int GetCount() const { return static_cast<int>(m_Notes.size()); }
    // Empty for an index outside the notes.
    std::string GetWarning(int index) const;
    std::string GetHint(int index) const;

private:
    struct NOTE {
        std::string text;
        std::string hint;
    };
    std::vector<NOTE> m_Notes;
};

struct NOTES_RECT {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const NOTES_RECT&) const = default;
};

// The buttons keep their size (buttonWidth x buttonHeight): Hint at the left
// and Close at the right margin, their tops one and a half button heights
// above the bottom; the list fills the rest down to two button heights above
// the bottom.
struct NOTES_LAYOUT {
    NOTES_RECT list;
    NOTES_RECT hint;
    NOTES_RECT close;
};
NOTES_LAYOUT LayOutNotes(int width, int height, int buttonWidth, int buttonHeight, int margin);

// The margin round the list and buttons, from the first client width.
inline int NotesMargin(int firstWidth)
{
    return firstWidth * 3 / 100;
}
