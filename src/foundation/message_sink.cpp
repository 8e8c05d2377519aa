#include "foundation/message_sink.h"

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
    CMessageSink* sink = nullptr; // installed when it was raised
};
std::vector<KEPT_MESSAGE> g_Kept;
int g_Holds = 0;

int show(const KEPT_MESSAGE& message)
{
    return message.captioned ? message.sink->ShowCaptioned(message.text, message.caption, message.flags)
                             : message.sink->Show(message.text, message.flags, message.helpId);
}

int showOrKeep(KEPT_MESSAGE message)
{
    message.sink = &GetMessageSink();
    if (g_Holds == 0 || (message.flags & MB_BUTTONMASK) != MB_OK || !message.sink->BoxesWaitForTheUser())
        return show(message);
    g_Kept.push_back(std::move(message));
    return IDOK;
}

// In the order raised. A box shown here may lead to a change that holds
// messages again: those join the end of the list, and the rest waits for
// that hold to close.
void showKept()
{
    while (g_Holds == 0 && !g_Kept.empty()) {
        const KEPT_MESSAGE message = std::move(g_Kept.front());
        g_Kept.erase(g_Kept.begin());
        show(message);
    }
}

void install(CMessageSink* sink)
{
    g_Sink = sink;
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
    CMessageSink* const replaced = &GetMessageSink();
    install(sink);
    for (KEPT_MESSAGE& message : g_Kept)
        if (message.sink == replaced)
            message.sink = &GetMessageSink();
}

CMessageSink& GetMessageSink()
{
    return g_Sink ? *g_Sink : builtInSink();
}

int ShowMessage(const std::string& text, unsigned flags, unsigned helpId)
{
    return showOrKeep({text, {}, false, flags, helpId});
}

int ShowCaptionedMessage(const std::string& text, const std::string& caption, unsigned flags)
{
    return showOrKeep({text, caption, true, flags, 0});
}

CMessageHold::CMessageHold()
{
    ++g_Holds;
}

CMessageHold::~CMessageHold()
{
    --g_Holds;
    showKept();
}

void ShowDiagnostic(const std::string& line)
{
    GetMessageSink().Diagnostic(line);
}

// A recording sink is never kept waiting, so nothing raised in its scope
// is left for the sinks around it; what a sink installed inside the scope
// still keeps goes to the one the scope puts back.
CScopedRecordingSink::CScopedRecordingSink() : m_Previous(g_Sink)
{
    install(&m_Sink);
}

CScopedRecordingSink::~CScopedRecordingSink()
{
    SetMessageSink(m_Previous);
}
