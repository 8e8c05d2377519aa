#include "foundation/message_sink.h"

#include "foundation/file_lock.h"

#include <cstdio>

namespace {

CRecordingMessageSink& builtInSink()
{
    static CRecordingMessageSink sink;
    return sink;
}

CMessageSink* g_Sink = nullptr;

struct KEPT_MESSAGE {
    std::string text;
    std::string caption; // empty: the program's name
    bool captioned = false;
    unsigned flags = 0;
    unsigned helpId = 0;
};
std::vector<KEPT_MESSAGE> g_KeptForLocks;

// A box that only tells (OK alone) waits while this process holds a lock
// file: a user who leaves it open would stop every other program's save of
// those files. A question cannot wait for its answer, and goes through.
bool keptForLocks(const KEPT_MESSAGE& message)
{
    if ((message.flags & MB_BUTTONMASK) != MB_OK || !AnyFileLockHeld())
        return false;
    g_KeptForLocks.push_back(message);
    return true;
}

} // namespace

int DefaultMessageBoxResult(unsigned flags)
{
    const bool second = (flags & MB_DEFBUTTON2) != 0;
    const bool third = (flags & MB_DEFBUTTON3) != 0;
    switch (flags & MB_BUTTONMASK) {
    case MB_OKCANCEL:
        return second ? IDCANCEL : IDOK;
    case MB_YESNO:
        return second ? IDNO : IDYES;
    case MB_YESNOCANCEL:
        if (third)
            return IDCANCEL;
        return second ? IDNO : IDYES;
    default:
        return IDOK;
    }
}

unsigned MessageBoxIcon(unsigned flags)
{
    if ((flags & MB_ICONMASK) != 0)
        return flags & MB_ICONMASK;
    const unsigned buttons = flags & MB_BUTTONMASK;
    return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? MB_ICONQUESTION : MB_ICONWARNING;
}

int CRecordingMessageSink::Show(const std::string& text, unsigned flags, unsigned helpId)
{
    m_Messages.push_back({text, flags, helpId, {}});
    return DefaultMessageBoxResult(flags);
}

int CRecordingMessageSink::ShowCaptioned(const std::string& text, const std::string& caption, unsigned flags)
{
    m_Messages.push_back({text, flags, 0, caption});
    return DefaultMessageBoxResult(flags);
}

void CMessageSink::Diagnostic(const std::string& line)
{
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
}

void CRecordingMessageSink::Diagnostic(const std::string& line)
{
    CMessageSink::Diagnostic(line);
    m_Diagnostics.push_back(line);
}

void SetMessageSink(CMessageSink* sink)
{
    g_Sink = sink;
}

CMessageSink& GetMessageSink()
{
    return g_Sink ? *g_Sink : builtInSink();
}

int ShowMessage(const std::string& text, unsigned flags, unsigned helpId)
{
    if (keptForLocks({text, {}, false, flags, helpId}))
        return IDOK;
    return GetMessageSink().Show(text, flags, helpId);
}

int ShowCaptionedMessage(const std::string& text, const std::string& caption, unsigned flags)
{
    if (keptForLocks({text, caption, true, flags, 0}))
        return IDOK;
    return GetMessageSink().ShowCaptioned(text, caption, flags);
}

void ShowMessagesKeptForLocks()
{
    // A box shown here may lead to a save that keeps messages again; those
    // are shown when its lock goes.
    const std::vector<KEPT_MESSAGE> kept = std::move(g_KeptForLocks);
    g_KeptForLocks.clear();
    for (const KEPT_MESSAGE& message : kept) {
        if (message.captioned)
            GetMessageSink().ShowCaptioned(message.text, message.caption, message.flags);
        else
            GetMessageSink().Show(message.text, message.flags, message.helpId);
    }
}

void ShowDiagnostic(const std::string& line)
{
    GetMessageSink().Diagnostic(line);
}

CScopedRecordingSink::CScopedRecordingSink() : m_Previous(g_Sink)
{
    SetMessageSink(&m_Sink);
}

CScopedRecordingSink::~CScopedRecordingSink()
{
    SetMessageSink(m_Previous);
}
