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
//
// The runner is compiled once (walk_runner.cpp); what a walk source
// instantiates per window type is only the cast from the window to its type.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class CMainFrame;
class QWidget;
struct QMetaObject;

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
    Steps(Step step);
    Steps(std::initializer_list<Steps> parts);
};

void Later(std::function<void()> act);

void Shot(QWidget* window, const std::string& name);

// What a walk does with a window it was given as the QWidget it found: one
// of a step's acts, its condition, its leaving, or a standing answer. The
// walk's own lambdas are kept behind this, so that each costs the build one
// small class rather than a std::function of its own.
class CWindowAct {
public:
    virtual ~CWindowAct() = default;
    // False when the act did not take the window (not ready, not its kind).
    virtual bool Take(QWidget* window) = 0;
};

// An act written for a window of type T; it returns nothing (it always
// takes the window) or whether it took it.
template <class T, class F> class CActOn final : public CWindowAct {
public:
    explicit CActOn(F act) : m_Act(std::move(act)) {}

    bool Take(QWidget* window) override
    {
        if constexpr (std::is_void_v<decltype(std::declval<F&>()(std::declval<T*>()))>) {
            m_Act(static_cast<T*>(window));
            return true;
        } else {
            return bool(m_Act(static_cast<T*>(window)));
        }
    }

private:
    F m_Act;
};

template <class T, class F> std::unique_ptr<CWindowAct> ActOn(F act)
{
    return std::unique_ptr<CWindowAct>(new CActOn<T, F>(std::move(act)));
}

// A step as it is built, before its window has a type.
class CStepParts {
public:
    CStepParts(std::string name, std::function<QWidget*()> find);

    void When(std::unique_ptr<CWindowAct> when);
    void Do(std::unique_ptr<CWindowAct> act);
    void Shot(std::string picture);
    void Then(std::unique_ptr<CWindowAct> leave);
    Step Build() const;

private:
    std::string m_Name;
    std::function<QWidget*()> m_Find;
    std::vector<std::shared_ptr<CWindowAct>> m_When;
    std::vector<std::function<bool(QWidget*)>> m_Acts;
    std::shared_ptr<CWindowAct> m_Leave;
};

// A step on a window of type T, built in the order its parts happen:
// Modal<CEngineDialog>("choose").Shot("before").Do(...).Shot("after").Then(ok).
template <class T> class StepIn {
public:
    StepIn(std::string name, std::function<QWidget*()> find) : m_Parts(std::move(name), std::move(find)) {}

    // Waits also until this holds of the window.
    template <class F> StepIn& When(F when)
    {
        m_Parts.When(ActOn<T>(std::move(when)));
        return *this;
    }

    // act returns nothing, or false while the window is not ready for it.
    template <class F> StepIn& Do(F act)
    {
        m_Parts.Do(ActOn<T>(std::move(act)));
        return *this;
    }

    StepIn& Shot(std::string picture)
    {
        m_Parts.Shot(std::move(picture));
        return *this;
    }

    template <class F> StepIn& Then(F leave)
    {
        m_Parts.Then(ActOn<T>(std::move(leave)));
        return *this;
    }

    operator Step() const { return m_Parts.Build(); }

    operator Steps() const { return Steps(m_Parts.Build()); }

private:
    CStepParts m_Parts;
};

// The main window once it shows with no modal window over it; null before.
CMainFrame* VisibleMainFrame();

// Finders of the modal window in front, and of a window shown on its own with
// no modal window over it, when it is of that class.
std::function<QWidget*()> ModalOf(const QMetaObject& type);
std::function<QWidget*()> ShownOf(const QMetaObject& type);

// Waits for a T as the modal window in front.
template <class T> StepIn<T> Modal(std::string name)
{
    return {std::move(name), ModalOf(T::staticMetaObject)};
}

// Waits for a T shown as a window of its own, with no modal window over it.
template <class T> StepIn<T> Shown(std::string name)
{
    return {std::move(name), ShownOf(T::staticMetaObject)};
}

// Waits for the main window with no modal window over it.
StepIn<CMainFrame> Main(std::string name);

// Waits for the main window once every chart in it has drawn what its
// document holds: what a person sees when the screen has come to rest.
StepIn<CMainFrame> Settled(std::string name);

// Leaves the main window through one of its commands.
std::function<void(CMainFrame*)> Trigger(int command);

// Leaves the main window by closing it, which ends the program once its
// questions are answered.
void Close(CMainFrame* frame);

// An answer to the modal windows of that class: take is given only those.
Answer AnswerOf(const QMetaObject& type, std::unique_ptr<CWindowAct> take);

// An answer to modal windows of type T; answer returns nothing (it takes
// every such window) or whether it took this one.
template <class T, class F> Answer AnswerTo(F answer)
{
    return AnswerOf(T::staticMetaObject, ActOn<T>(std::move(answer)));
}

// Looks at the screen as the walk goes: the next step when its window is
// there, else the standing answers.
class CWalker {
public:
    CWalker(Steps steps, std::vector<Answer> answers);

    void Look();

    std::size_t StepCount() const { return m_Steps.size(); }
    const std::vector<std::string>& Taken() const { return m_Taken; }
    std::string Waiting() const;

private:
    Steps m_Steps;
    std::vector<Answer> m_Answers;
    std::size_t m_Next = 0;
    bool m_Acting = false;
    std::vector<std::string> m_Taken;
};

} // namespace walk
