#include "app/rules/release_notes.h"

#include "app/string_ids.h"
#include "foundation/string_table.h"
#include "foundation/version.h"

#include <cstdio>
#include <memory>

namespace {

struct FILE_CLOSER {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The continuation bytes of UTF-8 (10xxxxxx): a piece must not end before one.
bool isContinuationByte(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// The file's bytes with CR LF read as a line feed, with bytes that a piece
// gave back read again first.
class CNotesReader {
public:
    explicit CNotesReader(std::FILE* file) : m_File(file) {}

    // The next byte; EOF at the end of the file or on a read error.
    int Next()
    {
        if (!m_Returned.empty()) {
            const int c = static_cast<unsigned char>(m_Returned.back());
            m_Returned.pop_back();
            return c;
        }
        const int c = std::fgetc(m_File);
        if (c != '\r')
            return c;
        const int next = std::fgetc(m_File);
        if (next == '\n')
            return '\n';
        if (next != EOF)
            m_Returned.push_back(static_cast<char>(next));
        return c;
    }
    void GiveBack(char c) { m_Returned.push_back(c); }

    // The next piece of a line as a fixed buffer of RELEASE_NOTES_PIECE bytes
    // takes it, up to and including its line feed; false at the end of the
    // file or on a read error (the piece is then empty).
    [[nodiscard]] bool ReadPiece(std::string& piece)
    {
        piece.clear();
        while (piece.size() < RELEASE_NOTES_PIECE) {
            const int c = Next();
            if (c == EOF)
                return !piece.empty();
            piece += static_cast<char>(c);
            if (c == '\n')
                return true;
        }
        // A character cut at the piece's end goes whole into the next piece.
        const int next = Next();
        if (next == EOF)
            return true;
        GiveBack(static_cast<char>(next));
        if (!isContinuationByte(static_cast<unsigned char>(next)))
            return true;
        std::size_t end = piece.size();
        while (end > 0 && isContinuationByte(static_cast<unsigned char>(piece[end - 1])))
            --end;
        if (end <= 1)
            return true; // no character starts in the piece: it stays as it is
        --end;           // the character's lead byte
        for (std::size_t i = piece.size(); i > end; --i)
            GiveBack(piece[i - 1]);
        piece.resize(end);
        return true;
    }

    bool Failed() const { return std::ferror(m_File) != 0; }

private:
    std::FILE* m_File;
    std::string m_Returned; // read back to front
};

} // namespace

std::string AboutVersionNumber()
{
    return FormatVersion(RUNNING_VERSION, 3);
}

std::string ReadReleaseNotes(const std::string& path)
{
    std::string notes = LoadStringOrThrow(IDS_RELEASE_NOTES_NOT_FOUND);
    const std::unique_ptr<std::FILE, FILE_CLOSER> file(std::fopen(path.c_str(), "r"));
    if (!file)
        return path + LoadStringOrThrow(IDS_RELEASE_NOTES_PATH_NOT_FOUND);

    CNotesReader reader(file.get());
    std::string text;
    std::string piece;
    while (reader.ReadPiece(piece)) {
        if (!piece.empty() && piece.back() == '\n')
            piece.insert(piece.size() - 1, 1, '\r');
        if (text.size() + piece.size() >= RELEASE_NOTES_LIMIT)
            return text;
        text += piece;
    }
    return reader.Failed() ? notes : text;
}
