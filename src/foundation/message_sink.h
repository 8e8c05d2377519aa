#pragma once
// Core code never opens a window: every message box goes through the sink that
// the program installs (a QMessageBox sink in the UI, a recording sink in tests
// and headless runs).
#include <string>
#include <vector>

// Button sets, icons and default button, combined with |.
enum MessageBoxFlags : unsigned {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_BUTTONMASK = 0xF,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
    MB_ICONMASK = 0xF0,
    MB_DEFBUTTON2 = 0x100,
    MB_DEFBUTTON3 = 0x200,
};

// Answers of a message box.
enum MessageBoxResult : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// The answer a box gives when the user just presses Enter.
int DefaultMessageBoxResult(unsigned flags);

// The one icon rule of every message box: the icon the caller gives; without
// one, the question mark for a box that asks (Yes and No), else the warning,
// as most boxes tell of something refused or gone wrong. A box that only
// informs gives MB_ICONINFORMATION itself.
unsigned MessageBoxIcon(unsigned flags);

class CMessageSink {
public:
    virtual ~CMessageSink() = default;
    // Shows text with the buttons and icon of flags; returns the button chosen.
    virtual int Show(const std::string& text, unsigned flags, unsigned helpId) = 0;
    // The same under a caption of the caller's instead of the program's name;
    // a sink that has no captions shows it as Show does.
    virtual int ShowCaptioned(const std::string& text, const std::string& caption, unsigned flags)
    {
        (void)caption;
        return Show(text, flags, 0);
    }
    // A line for whoever started the program, not a box: why a run ended in
    // error. A batch or headless run has no box to show it, so by default it
    // goes to standard error (standard output stays clean for what a tool
    // prints), never into the results.
    virtual void Diagnostic(const std::string& line);
    // Whether a box of this sink waits for the user, as a window does; a
    // sink that only records or prints answers at once, and is never kept
    // waiting by a CMessageHold.
    virtual bool BoxesWaitForTheUser() const { return true; }
};

// Keeps every message and answers each question with its default button.
class CRecordingMessageSink : public CMessageSink {
public:
    struct Entry {
        std::string text;
        unsigned flags = 0;
        unsigned helpId = 0;
        std::string caption; // empty for the program's name
    };

    int Show(const std::string& text, unsigned flags, unsigned helpId) override;
    int ShowCaptioned(const std::string& text, const std::string& caption, unsigned flags) override;

    // Diagnostics still go to standard error; they are kept as well.
    void Diagnostic(const std::string& line) override;
    bool BoxesWaitForTheUser() const override { return false; }

    const std::vector<Entry>& Messages() const { return m_Messages; }
    const std::vector<std::string>& Diagnostics() const { return m_Diagnostics; }
    void Clear()
    {
        m_Messages.clear();
        m_Diagnostics.clear();
    }

private:
    std::vector<Entry> m_Messages;
    std::vector<std::string> m_Diagnostics;
};

// Installs a sink (not owned); null restores the built-in recording sink.
// Boxes kept for the sink it replaces go to it instead.
void SetMessageSink(CMessageSink* sink);
CMessageSink& GetMessageSink();

// Shows a ready-made text; the one road for core code to a message box.
// While a CMessageHold is open, a box that only tells (MB_OK) is kept (see
// there) and answers IDOK.
int ShowMessage(const std::string& text, unsigned flags = MB_OK, unsigned helpId = 0);
// The same under a caption of its own.
int ShowCaptionedMessage(const std::string& text, const std::string& caption, unsigned flags = MB_OK);

// The one keeper of held messages. While any hold is open (a lock of files
// is held, or a change to a table's files is under way), a box that only
// tells and whose sink's boxes wait for the user is kept; when the last
// hold closes, the kept boxes are shown in the order they were raised, each
// through the sink that was installed when it was raised. A box left open
// under a lock would stop every other program's save of those files, and
// one shown in the middle of a change would come before the change has
// said all. A question cannot wait for its answer, and goes through.
class CMessageHold {
public:
    CMessageHold();
    ~CMessageHold();
    CMessageHold(const CMessageHold&) = delete;
    CMessageHold& operator=(const CMessageHold&) = delete;
};
// A diagnostic line through the installed sink.
void ShowDiagnostic(const std::string& line);

// Installs a recording sink for the life of a scope (tests, batch runs).
class CScopedRecordingSink {
public:
    CScopedRecordingSink();
    ~CScopedRecordingSink();
    CScopedRecordingSink(const CScopedRecordingSink&) = delete;
    CScopedRecordingSink& operator=(const CScopedRecordingSink&) = delete;

    CRecordingMessageSink& Sink() { return m_Sink; }
    const std::vector<CRecordingMessageSink::Entry>& Messages() const { return m_Sink.Messages(); }

private:
    CRecordingMessageSink m_Sink;
    CMessageSink* m_Previous;
};
