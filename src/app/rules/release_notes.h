#pragma once
// The text of the about box: the running version and the release notes read
// from their file. The edit that shows the notes holds less than 32 K
// characters, so the notes are read line by line, in pieces of at most 254
// bytes, and end before the first piece that would reach 32760 characters;
// only whole pieces are kept, and a piece never ends inside a UTF-8 character.
// Each line feed becomes CR LF, as the edit takes its line breaks, and counts
// two towards the limit; a CR LF in the file is read as one line feed.
#include <cstddef>
#include <string>

inline constexpr std::size_t RELEASE_NOTES_PIECE = 254;
inline constexpr std::size_t RELEASE_NOTES_LIMIT = 32760;

// "7.1.0": the running version without its last part.
std::string AboutVersionNumber();

// The notes of the file at path: "Release Notes not found." when reading
// fails (a folder, a read error); the path followed by " not found" when the
// file cannot be opened; else the text read, CR LF between its lines.
std::string ReadReleaseNotes(const std::string& path);
