#pragma once
// The walk-throughs' runner. A walk is a table of steps that a person takes
// through the program's own windows, and a few standing answers to windows
// that may come at any time (the welcome, a question about advisory notes).
// Each step waits for the window it works in, does there what the person
// does, takes its pictures and leaves the window (OK, Cancel, a command that
// opens the next one). The runner looks at the screen every 50 ms: the
// current step when its window is there, else the standing answers for the
// modal window in front. A step that opens a modal window leaves through
// Later, so that the window's own loop does not run inside the look.
#include "app/main_frame.h"
#include "reports/charts/report_view.h"
#include "shots.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace walk {

// One step. wait gives the window the step works in once it is there, else
// null; act does the person's work in it and is false when the window is not
// ready yet (the step is tried again at the next look); leave ends the step.
struct Step {
    std::string name;
    std::function<QWidget*()> wait;
    std::function<bool(QWidget*)> act;
    std::function<void(QWidget*)> leave;
};

// Answers the modal window in front (null when there is none); true when it
// was one that this answer takes.
using Answer = std::function<bool(QWidget* modal)>;

// A walk's steps, written as one table: a part may itself be a run of steps
// that a helper makes (open a file: the command, then the file dialog).
struct Steps : std::vector<Step> {
    Steps(Step step) { push_back(std::move(step)); }
    Steps(std::initializer_list<Steps> parts)
    {
        for (const Steps& part : parts)
            insert(end(), part.begin(), part.end());
    }
};

inline void Later(std::function<void()> act) { QTimer::singleShot(0, std::move(act)); }

inline void Shot(QWidget* window, const std::string& name) { SaveShot(window, QString::fromStdString(name)); }

// A step on a window of type T, built in the order its parts happen:
// Modal<CEngineDialog>("choose").Shot("before").Do(...).Shot("after").Then(ok).
template <class T>
class StepIn {
public:
    StepIn(std::string name, std::function<T*()> find) : m_Name(std::move(name)), m_Find(std::move(find)) {}

    // Waits also until this holds of the window.
    StepIn& When(std::function<bool(T*)> when)
    {
        if (!m_When)
            m_When = std::move(when);
        else
            m_When = [first = m_When, when](T* window) { return first(window) && when(window); };
        return *this;
    }

    // act returns nothing, or false while the window is not ready for it.
    template <class F>
    StepIn& Do(F act)
    {
        if constexpr (std::is_void_v<std::invoke_result_t<F&, T*>>)
            m_Acts.push_back([act](T* window) mutable {
                act(window);
                return true;
            });
        else
            m_Acts.push_back(std::function<bool(T*)>(act));
        return *this;
    }

    StepIn& Shot(std::string picture)
    {
        m_Acts.push_back([picture](T* window) {
            walk::Shot(window, picture);
            return true;
        });
        return *this;
    }

    StepIn& Then(std::function<void(T*)> leave)
    {
        m_Leave = std::move(leave);
        return *this;
    }

    operator Step() const
    {
        return {m_Name,
                [find = m_Find, when = m_When]() -> QWidget* {
                    T* window = find();
                    return window && (!when || when(window)) ? window : nullptr;
                },
                [acts = m_Acts](QWidget* window) {
                    for (const auto& act : acts)
                        if (!act(static_cast<T*>(window)))
                            return false;
                    return true;
                },
                [leave = m_Leave](QWidget* window) {
                    if (leave)
                        leave(static_cast<T*>(window));
                }};
    }

    operator Steps() const { return Steps(Step(*this)); }

private:
    std::string m_Name;
    std::function<T*()> m_Find;
    std::function<bool(T*)> m_When;
    std::vector<std::function<bool(T*)>> m_Acts;
    std::function<void(T*)> m_Leave;
};

// The main window once it shows with no modal window over it; null before.
inline CMainFrame* VisibleMainFrame()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* frame = qobject_cast<CMainFrame*>(widget); frame && frame->isVisible())
            return frame;
    return nullptr;
}

// Waits for a T as the modal window in front.
template <class T>
StepIn<T> Modal(std::string name)
{
    return {std::move(name), [] { return qobject_cast<T*>(QApplication::activeModalWidget()); }};
}

// Waits for a T shown as a window of its own, with no modal window over it.
template <class T>
StepIn<T> Shown(std::string name)
{
    return {std::move(name), []() -> T* {
                if (QApplication::activeModalWidget())
                    return nullptr;
                for (QWidget* widget : QApplication::topLevelWidgets())
                    if (auto* window = qobject_cast<T*>(widget); window && window->isVisible())
                        return window;
                return nullptr;
            }};
}

// Waits for the main window with no modal window over it.
inline StepIn<CMainFrame> Main(std::string name)
{
    return {std::move(name), [] { return QApplication::activeModalWidget() ? nullptr : VisibleMainFrame(); }};
}

// Waits for the main window once every chart in it has drawn what its
// document holds: what a person sees when the screen has come to rest.
inline StepIn<CMainFrame> Settled(std::string name)
{
    return std::move(Main(std::move(name)).When([](CMainFrame* frame) {
        for (const CReportView* view : frame->findChildren<CReportView*>())
            if (view->IsRefreshPending())
                return false;
        return true;
    }));
}

// Leaves the main window through one of its commands.
inline std::function<void(CMainFrame*)> Trigger(int command)
{
    return [command](CMainFrame* frame) { Later([frame, command] { frame->Command(command)->trigger(); }); };
}

// Leaves the main window by closing it, which ends the program once its
// questions are answered.
inline void Close(CMainFrame* frame)
{
    Later([frame] { frame->close(); });
}

// An answer to modal windows of type T; answer returns nothing (it takes
// every such window) or whether it took this one.
template <class T, class F>
Answer AnswerTo(F answer)
{
    return [answer](QWidget* modal) mutable {
        auto* window = qobject_cast<T*>(modal);
        if (!window)
            return false;
        if constexpr (std::is_void_v<std::invoke_result_t<F&, T*>>) {
            answer(window);
            return true;
        } else {
            return bool(answer(window));
        }
    };
}

// Looks at the screen as the walk goes: the next step when its window is
// there, else the standing answers.
class CWalker {
public:
    CWalker(Steps steps, std::vector<Answer> answers) : m_Steps(std::move(steps)), m_Answers(std::move(answers)) {}

    void Look()
    {
        // A step's act that runs a loop of its own (a click that brings a
        // message) is not taken again from inside it.
        if (!m_Acting && m_Next < m_Steps.size()) {
            const Step& step = m_Steps[m_Next];
            if (QWidget* window = step.wait()) {
                m_Acting = true;
                const bool done = step.act(window);
                m_Acting = false;
                if (!done)
                    return;
                m_Taken.push_back(step.name);
                ++m_Next;
                step.leave(window);
                return;
            }
        }
        QWidget* modal = QApplication::activeModalWidget();
        for (const Answer& answer : m_Answers)
            if (answer(modal))
                return;
    }

    std::size_t StepCount() const { return m_Steps.size(); }
    const std::vector<std::string>& Taken() const { return m_Taken; }
    std::string Waiting() const
    {
        return m_Next < m_Steps.size() ? std::to_string(m_Next) + " (" + m_Steps[m_Next].name + ")" : "none";
    }

private:
    Steps m_Steps;
    std::vector<Answer> m_Answers;
    std::size_t m_Next = 0;
    bool m_Acting = false;
    std::vector<std::string> m_Taken;
};

} // namespace walk
