/*
 * Drives a program's windows through a list of named steps, one look at a time. CStepParts gathers
 * a window finder, conditions, acts and a leaving act, and Build turns them into a Step of wait,
 * act and leave functions. CWalker::Look tries the step at m_Next and, when that step's window is
 * not ready, offers the active modal to the answers. Whatever may open a modal loop goes through
 * Later, so that the look which asked for it can return first.
 */
#include "walk_runner.h"

#include "app/main_frame.h"
#include "reports/charts/report_view.h"
#include "shots.h"

#include <QApplication>
#include <QMetaObject>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace walk {

Steps::Steps(Step step)
{
    push_back(std::move(step));
}

Steps::Steps(std::initializer_list<Steps> parts)
{
    for (const Steps& part : parts)
        insert(end(), part.begin(), part.end());
}

void Later(std::function<void()> act)
{
    QTimer::singleShot(0, std::move(act));
}

void Shot(QWidget* window, const std::string& name)
{
    SaveShot(window, QString::fromStdString(name));
}

CStepParts::CStepParts(std::string name, std::function<QWidget*()> find)
    : m_Name(std::move(name)), m_Find(std::move(find))
{
}

void CStepParts::When(std::unique_ptr<CWindowAct> when)
{
    m_When.push_back(std::move(when));
}

void CStepParts::Do(std::unique_ptr<CWindowAct> act)
{
    // The lambda must be copyable to be copied with its step, which a unique_ptr capture would
    // prevent; copies therefore share one act and any state it keeps.
    m_Acts.push_back(
        [act = std::shared_ptr<CWindowAct>(std::move(act))](QWidget* window) { return act->Take(window); });
}

void CStepParts::Shot(std::string picture)
{
    m_Acts.push_back([picture = std::move(picture)](QWidget* window) {
        walk::Shot(window, picture);
        return true;
    });
}

void CStepParts::Then(std::unique_ptr<CWindowAct> leave)
{
    m_Leave = std::move(leave);
}

Step CStepParts::Build() const
{
    return {m_Name,
            [find = m_Find, when = m_When]() -> QWidget* {
                QWidget* window = find();
                if (!window)
                    return nullptr;
                for (const auto& holds : when)
                    if (!holds->Take(window))
                        return nullptr;
                return window;
            },
            [acts = m_Acts](QWidget* window) {
                // The first act to fail ends the attempt, and the next look starts again from the
                // first: if the second of two fails, the first is taken twice.
                for (const auto& act : acts)
                    if (!act(window))
                        return false;
                return true;
            },
            [leave = m_Leave](QWidget* window) {
                if (leave)
                    leave->Take(window);
            }};
}

CMainFrame* VisibleMainFrame()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* frame = qobject_cast<CMainFrame*>(widget); frame && frame->isVisible())
            return frame;
    return nullptr;
}

std::function<QWidget*()> ModalOf(const QMetaObject& type)
{
    // The type is held by reference, so it must outlive the returned finder.
    return [&type]() -> QWidget* {
        QWidget* modal = QApplication::activeModalWidget();
        return type.cast(modal) ? modal : nullptr;
    };
}

std::function<QWidget*()> ShownOf(const QMetaObject& type)
{
    return [&type]() -> QWidget* {
        // An open modal hides every other window from this finder, even one of the wanted type.
        if (QApplication::activeModalWidget())
            return nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (type.cast(widget) && widget->isVisible())
                return widget;
        return nullptr;
    };
}

StepIn<CMainFrame> Main(std::string name)
{
    return {std::move(name),
            []() -> QWidget* { return QApplication::activeModalWidget() ? nullptr : VisibleMainFrame(); }};
}

StepIn<CMainFrame> Settled(std::string name)
{
    return std::move(Main(std::move(name)).When([](CMainFrame* frame) {
        // One view with a pending refresh holds the step back; a frame without report views passes
        // at once.
        for (const CReportView* view : frame->findChildren<CReportView*>())
            if (view->IsRefreshPending())
                return false;
        return true;
    }));
}

std::function<void(CMainFrame*)> Trigger(int command)
{
    return [command](CMainFrame* frame) { Later([frame, command] { frame->Command(command)->trigger(); }); };
}

void Close(CMainFrame* frame)
{
    Later([frame] { frame->close(); });
}

Answer AnswerOf(const QMetaObject& type, std::unique_ptr<CWindowAct> take)
{
    return [&type, take = std::shared_ptr<CWindowAct>(std::move(take))](QWidget* modal) {
        // With no modal open the cast gets null and yields null, so the act is not taken.
        return type.cast(modal) && take->Take(modal);
    };
}

CWalker::CWalker(Steps steps, std::vector<Answer> answers)
    : m_Steps(std::move(steps)), m_Answers(std::move(answers))
{
}

void CWalker::Look()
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
            // Advancing before leave lets a look made from inside it see the following step, not
            // this one again.
            ++m_Next;
            step.leave(window);
            return;
        }
    }
    // Also reached while an act is still running, so a message it brings up can be answered; the
    // modal may be null here.
    QWidget* modal = QApplication::activeModalWidget();
    for (const Answer& answer : m_Answers)
        if (answer(modal))
            return;
}

std::string CWalker::Waiting() const
{
    // The index counts from zero: with two steps taken, the third shows as "2 (its name)".
    return m_Next < m_Steps.size() ? std::to_string(m_Next) + " (" + m_Steps[m_Next].name + ")" : "none";
}

} // namespace walk
