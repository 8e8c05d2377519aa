#pragma once
// The simulation trace of one run: a text file in the user data folder, named
// after the configuration's title, with a block per displayed leg of the run
// (an empty line, the column header, then one line per state that advanced the
// run time), from the trace record CDataLog. Lines end in CR LF.
//
// Written whole or not at all: the lines go to a temporary file beside the
// target, flushed line by line so that it can be read during the run, and
// Close renames it over the previous trace. A file that cannot be made means
// no trace; the run goes on.
#include "foundation/access_level.h"
#include "foundation/atomic_file.h"

#include <filesystem>
#include <string>

class CDataLog;

class CTraceFile {
public:
    // A state gets a trace line when its time is more than this many seconds
    // past its previous step's.
    static constexpr double TIME_STEP_THRESHOLD = 0.001;

    // Whether a user of that access level gets a trace: engineering and
    // administrator do, sales does not.
    static bool IsTracedLevel(AccessLevel accessLevel);
    // userDataFolder/title.txt. A title is a document's name, not a path: a
    // path separator or control character in it becomes '_', and a title that
    // would name no file of its own ("", ".", "..") is taken as "_".
    static std::filesystem::path TracePath(const std::filesystem::path& userDataFolder,
                                           const std::string& title);

    CTraceFile() = default;
    // Closes as Close does.
    ~CTraceFile() = default;
    CTraceFile(const CTraceFile&) = delete;
    CTraceFile& operator=(const CTraceFile&) = delete;

    // Starts a trace that will replace target; false (and no trace) when the
    // temporary file cannot be made. An open trace is closed first.
    [[nodiscard]] bool Open(const std::filesystem::path& target);
    bool IsOpen() const { return m_Out.IsOpen(); }

    // A new leg of the run: the next traced state begins a block.
    void StartLeg() { m_Lines = 0; }
    // Lines written since the last header; 0 while a header is due.
    int GetLineCount() const { return m_Lines; }

    // For every traced state: the empty line and the header when a block is
    // due. Then, for a state whose time advanced, the record's row.
    void WriteHeaderIfDue(const CDataLog& record);
    void WriteRow(const CDataLog& record);

    // Finishes the trace and puts it in place of the previous one; false when
    // a write failed or the rename did, and then the previous trace stays.
    // Nothing happens without an open trace (true).
    [[nodiscard]] bool Close() { return m_Out.Close(); }

private:
    void writeLine(const std::string& line);

    CFileBeside m_Out;
    int m_Lines = 0;
};
