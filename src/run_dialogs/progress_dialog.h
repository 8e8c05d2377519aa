#pragma once
// "Simulation Progress": the window a run is watched in. It drives the core
// run driver from the event loop, a slice of steps at a time, draws the
// displayed leg's altitude strip with the part already driven, and offers End
// (keep the results so far) and Abort (drop the run).
//
// Slices are paced by time, not by a count of steps: each one runs steps
// until its time budget is spent or the vehicle passes into the next leg
// (so the strip is redrawn at once), then gives the event loop its turn,
// where painting and the buttons are handled. How the run is cut into slices
// changes none of its results.
#include "simulation/sim_run_driver.h"

#include <QDialog>

#include <chrono>
#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class CProgressDialog : public QDialog, public CSimRunHost {
    Q_OBJECT
public:
    // A slice ends once it has run this long.
    static constexpr std::chrono::milliseconds DEFAULT_TIME_BUDGET{15};

    explicit CProgressDialog(QWidget* parent = nullptr);
    ~CProgressDialog() override;

    // The configuration document's title, shown before ": Simulation Progress".
    void SetTitle(const std::string& title);
    // Called with the end code when the run ends with its results kept (at the
    // end of the route, or early with End), never after Abort and never in a
    // quiet run: the results document completes the run there.
    void SetRunCompleteHandler(std::function<void(int endCode)> handler);
    // The time a slice may run; tests make it tiny to cut a run into many.
    void SetTimeBudget(std::chrono::microseconds budget);

    // Shows the running driver modally until it is over; a quiet driver runs
    // to its end without showing anything.
    void Run(CSimRunDriver& driver) override;

    // For tests and the benchmark: the longest slice so far, and how many.
    std::chrono::microseconds LongestSlice() const { return m_LongestSlice; }
    long SliceCount() const { return m_SliceCount; }

    // For tests: called after every slice, once the window shows it.
    void SetSliceObserver(std::function<void()> observer) { m_SliceObserver = std::move(observer); }

    QPushButton* EndButton() const { return m_End; }
    QPushButton* AbortButton() const { return m_Abort; }
    QLabel* PercentLabel() const { return m_Percent; }
    QLineEdit* LegNameEdit() const { return m_LegName; }
    QWidget* Strip() const { return m_Strip; }

    void accept() override; // End
    void reject() override; // Abort, Escape and the close box

private:
    class CStrip;

    void runSlice();
    void showLeg();
    void showPosition();
    void finish();

    CSimRunDriver* m_Driver = nullptr;
    std::function<void(int)> m_RunComplete;
    std::function<void()> m_SliceObserver;
    std::chrono::microseconds m_TimeBudget = DEFAULT_TIME_BUDGET;
    std::chrono::microseconds m_LongestSlice{0};
    long m_SliceCount = 0;
    std::string m_Title;
    QTimer* m_Timer = nullptr;
    QLabel* m_Percent = nullptr;
    QLineEdit* m_LegName = nullptr;
    QWidget* m_Strip = nullptr; // a CStrip
    QPushButton* m_End = nullptr;
    QPushButton* m_Abort = nullptr;
};
