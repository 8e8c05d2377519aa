/*
 * Drives a simulation through one blocking call: Run returns only after the driver's RunToEnd has,
 * then hands the end code to the stored handler, which must therefore be set before Run.
 */
#include "simulation/qt/progress_dialog.h"

// Stand-in until the window is built: the run goes to its end at once.

CProgressDialog::CProgressDialog(QWidget* parent) : QDialog(parent) {}

CProgressDialog::~CProgressDialog() = default;

void CProgressDialog::SetTitle(const std::string& title) { m_Title = title; }

void CProgressDialog::SetRunCompleteHandler(std::function<void(int endCode)> handler)
{
    m_RunComplete = std::move(handler);
}

void CProgressDialog::SetTimeBudget(std::chrono::microseconds budget) { m_TimeBudget = budget; }

void CProgressDialog::Run(CSimRunDriver& driver)
{
    driver.RunToEnd();
    // The handler is tested too, because calling an empty std::function throws.
    if (!driver.IsQuiet() && !driver.IsAborted() && m_RunComplete)
        m_RunComplete(driver.GetEndCode());
}

void CProgressDialog::accept() { QDialog::accept(); }

void CProgressDialog::reject() { QDialog::reject(); }

void CProgressDialog::runSlice() {}

void CProgressDialog::showLeg() {}

void CProgressDialog::finish() {}
