/*
 * Routes trace text to one shared sink pointer; a capture saves the sink it replaces and restores
 * it when destroyed, so nested captures must end in reverse order.
 */
#include "foundation/debug_output.h"

namespace {
CDebugOutputSink* g_DebugSink = nullptr;
}

void SetDebugOutputSink(CDebugOutputSink* sink)
{
    g_DebugSink = sink;
}

bool IsDebugOutputEnabled()
{
    return g_DebugSink != nullptr;
}

void OutputDebugText(std::string_view text)
{
    if (g_DebugSink)
        g_DebugSink->Write(text);
}

CScopedDebugCapture::CScopedDebugCapture() : m_Previous(g_DebugSink)
{
    SetDebugOutputSink(this);
}

CScopedDebugCapture::~CScopedDebugCapture()
{
    SetDebugOutputSink(m_Previous);
}
