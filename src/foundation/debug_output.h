#pragma once
// The debugger channel: trace lines for developers that users never see.
// Nothing listens by default, so a trace costs one check; a listener (a test,
// a developer build) installs a sink to receive the lines.
#include <string>
#include <string_view>
#include <vector>

class CDebugOutputSink {
public:
    virtual ~CDebugOutputSink() = default;
    virtual void Write(std::string_view text) = 0;
};

// Installs a sink (not owned); null stops the output.
void SetDebugOutputSink(CDebugOutputSink* sink);

// True while a sink listens; lets callers skip building texts nobody reads.
bool IsDebugOutputEnabled();

// Hands text to the sink, if any.
void OutputDebugText(std::string_view text);

// Collects every debug text for the life of a scope (tests).
class CScopedDebugCapture : public CDebugOutputSink {
public:
    CScopedDebugCapture();
    ~CScopedDebugCapture() override;
    CScopedDebugCapture(const CScopedDebugCapture&) = delete;
    CScopedDebugCapture& operator=(const CScopedDebugCapture&) = delete;

    void Write(std::string_view text) override { m_Texts.emplace_back(text); }
    const std::vector<std::string>& Texts() const { return m_Texts; }

private:
    std::vector<std::string> m_Texts;
    CDebugOutputSink* m_Previous;
};
