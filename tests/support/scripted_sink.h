#pragma once
// A message sink for the tests that answer questions: it keeps every message
// and gives the answers it was handed, in order; once they run out, each box
// gets its default answer. Installed for the life of the object.
#include "foundation/message_sink.h"

#include <deque>
#include <string>
#include <vector>

class CScriptedSink : public CMessageSink {
public:
    explicit CScriptedSink(std::deque<int> answers = {})
        : m_Answers(std::move(answers)), m_Previous(&GetMessageSink())
    {
        SetMessageSink(this);
    }
    ~CScriptedSink() override { SetMessageSink(m_Previous); }
    CScriptedSink(const CScriptedSink&) = delete;
    CScriptedSink& operator=(const CScriptedSink&) = delete;

    int Show(const std::string& text, unsigned flags, unsigned) override
    {
        m_Texts.push_back(text);
        m_Flags.push_back(flags);
        if (m_Answers.empty())
            return DefaultMessageBoxResult(flags);
        const int answer = m_Answers.front();
        m_Answers.pop_front();
        return answer;
    }

    const std::vector<std::string>& Texts() const { return m_Texts; }
    const std::vector<unsigned>& Flags() const { return m_Flags; }

private:
    std::deque<int> m_Answers;
    CMessageSink* m_Previous;
    std::vector<std::string> m_Texts;
    std::vector<unsigned> m_Flags;
};
