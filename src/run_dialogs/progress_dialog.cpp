#include "run_dialogs/progress_dialog.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

const char* const kCaption = QT_TRANSLATE_NOOP("CProgressDialog", "Simulation Progress");

} // namespace

// The displayed leg's altitudes, one column a pixel, blue up to the vehicle's
// position and white from it on, in a black frame. The columns are worked out
// only when the leg or the size changes; a slice only repaints the columns
// the position passed.
class CProgressDialog::CStrip : public QWidget {
public:
    explicit CStrip(QWidget* parent) : QWidget(parent)
    {
        setMinimumSize(480, 80);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

    void SetDriver(const CSimRunDriver* driver)
    {
        m_Driver = driver;
        LegChanged();
    }

    // A new leg: the columns are worked out again at the next paint.
    void LegChanged()
    {
        m_Columns.clear();
        m_Split = split();
        update();
    }

    // The vehicle moved: repaint the columns between the old and the new split.
    void PositionChanged()
    {
        const int now = split();
        if (now == m_Split)
            return;
        const QRect area = inner();
        const int from = std::min(now, m_Split);
        const int to = std::max(now, m_Split);
        m_Split = now;
        update(QRect(area.left() + from, area.top(), to - from + 1, area.height()));
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        m_Columns.clear();
        m_Split = split();
        QWidget::resizeEvent(event);
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        if (!m_Driver)
            return;
        const QRect area = inner();
        if (area.width() <= 0 || area.height() <= 0)
            return;
        if (static_cast<int>(m_Columns.size()) != area.width())
            m_Columns = m_Driver->GetProfileStrip(area.width(), area.height());
        const int split = this->split();
        const QColor passed(0, 0, 255);
        const QColor remaining(255, 255, 255);
        const int bottom = area.bottom();
        for (int i = 0; i < static_cast<int>(m_Columns.size()); ++i) {
            const int height = m_Columns[static_cast<std::size_t>(i)];
            if (height <= 0)
                continue;
            painter.setPen(i < split ? passed : remaining);
            const int x = area.left() + i;
            painter.drawLine(x, bottom, x, bottom - height + 1);
        }
    }

private:
    QRect inner() const { return rect().adjusted(1, 1, -1, -1); }

    // The first column not yet passed.
    int split() const
    {
        if (!m_Driver)
            return 0;
        const int width = std::max(0, inner().width());
        const double start = m_Driver->GetLegStart();
        const double length = m_Driver->GetLegLength();
        const double position =
            std::clamp(m_Driver->GetPosition(), start, std::max(start, m_Driver->GetLegEnd()));
        if (!(length > 0.0))
            return 0;
        const double columns = (position - start) * width / length;
        return static_cast<int>(std::clamp(std::floor(columns), 0.0, static_cast<double>(width)));
    }

    const CSimRunDriver* m_Driver = nullptr;
    std::vector<std::uint16_t> m_Columns;
    int m_Split = 0;
};

CProgressDialog::CProgressDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr(kCaption));

    auto* strip = new CStrip(this);
    m_Strip = strip;
    m_Percent = new QLabel(tr("Route Simulation (% Complete)"), this);
    m_LegName = new QLineEdit(this);
    m_LegName->setReadOnly(true);
    m_End = new QPushButton(tr("&End"), this);
    m_Abort = new QPushButton(tr("&Abort"), this);
    m_End->setDefault(true);
    m_End->setAutoDefault(true);
    m_Abort->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_End);
    buttons->addWidget(m_Abort);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Strip, 1);
    layout->addWidget(m_Percent);
    // A row of its own: the names of routes are long.
    layout->addWidget(m_LegName);
    layout->addLayout(buttons);

    setTabOrder(m_End, m_Abort);
    setTabOrder(m_Abort, m_LegName);

    connect(m_End, &QPushButton::clicked, this, &CProgressDialog::accept);
    connect(m_Abort, &QPushButton::clicked, this, &CProgressDialog::reject);

    // A single shot, armed again after each slice: it cannot fire while a
    // slice is running, nor while a slice shows the run's end message.
    m_Timer = new QTimer(this);
    m_Timer->setSingleShot(true);
    m_Timer->setInterval(0);
    connect(m_Timer, &QTimer::timeout, this, &CProgressDialog::runSlice);
}

CProgressDialog::~CProgressDialog() = default;

void CProgressDialog::SetTitle(const std::string& title)
{
    m_Title = title;
    const QString caption = tr(kCaption);
    setWindowTitle(m_Title.empty() ? caption
                                   : QString::fromStdString(m_Title) + QStringLiteral(": ") + caption);
}

void CProgressDialog::SetRunCompleteHandler(std::function<void(int endCode)> handler)
{
    m_RunComplete = std::move(handler);
}

void CProgressDialog::SetTimeBudget(std::chrono::microseconds budget)
{
    m_TimeBudget = budget;
}

void CProgressDialog::Run(CSimRunDriver& driver)
{
    if (driver.IsQuiet()) {
        // The end code is the driver's, which the caller reads.
        static_cast<void>(driver.RunToEnd());
        return;
    }
    m_Driver = &driver;
    m_LongestSlice = std::chrono::microseconds{0};
    m_SliceCount = 0;
    driver.Start();
    static_cast<CStrip*>(m_Strip)->SetDriver(&driver);
    showLeg();
    m_Timer->start();
    exec();
    m_Timer->stop();
    static_cast<CStrip*>(m_Strip)->SetDriver(nullptr);
    m_Driver = nullptr;
}

void CProgressDialog::runSlice()
{
    if (!m_Driver)
        return;
    CSimRunDriver& driver = *m_Driver;
    QElapsedTimer clock;
    clock.start();
    const double legStart = driver.GetLegStart();
    const std::string legName = driver.GetLegName();
    const auto budget = std::chrono::duration_cast<std::chrono::nanoseconds>(m_TimeBudget).count();
    // Whole ticks of the driver's own size, as a run without the window takes
    // them: the tables and the run's averages take in a tick's states
    // together, so ticks of another size would change the results. The
    // budget only decides how many ticks a slice takes.
    while (!driver.IsOver()) {
        driver.Tick(CSimRunDriver::STEPS_PER_TICK);
        if (driver.GetLegStart() != legStart || driver.GetLegName() != legName)
            break; // the new leg is drawn at once
        if (clock.nsecsElapsed() >= budget)
            break;
    }
    const std::chrono::microseconds took{clock.nsecsElapsed() / 1000};
    m_LongestSlice = std::max(m_LongestSlice, took);
    ++m_SliceCount;

    if (driver.GetLegStart() != legStart || driver.GetLegName() != legName)
        showLeg();
    else
        showPosition();
    if (driver.IsOver()) {
        finish();
        return;
    }
    m_Timer->start();
    if (m_SliceObserver)
        m_SliceObserver();
}

void CProgressDialog::showLeg()
{
    if (!m_Driver)
        return;
    m_LegName->setText(QString::fromStdString(m_Driver->GetLegName()));
    m_LegName->setCursorPosition(0);
    static_cast<CStrip*>(m_Strip)->LegChanged();
    showPosition();
}

void CProgressDialog::showPosition()
{
    if (!m_Driver)
        return;
    m_Percent->setText(QString::fromStdString(m_Driver->GetPercentText()));
    static_cast<CStrip*>(m_Strip)->PositionChanged();
}

void CProgressDialog::finish()
{
    m_Timer->stop();
    const bool aborted = m_Driver && m_Driver->IsAborted();
    if (m_Driver && !aborted && !m_Driver->IsQuiet() && m_RunComplete)
        m_RunComplete(m_Driver->GetEndCode());
    if (aborted)
        QDialog::reject();
    else
        QDialog::accept();
}

void CProgressDialog::accept()
{
    if (!m_Driver) {
        QDialog::accept();
        return;
    }
    // No slice runs while the question is open.
    m_Timer->stop();
    if (!m_Driver->End()) {
        m_Timer->start();
        return;
    }
    finish();
}

void CProgressDialog::reject()
{
    if (!m_Driver) {
        QDialog::reject();
        return;
    }
    m_Timer->stop();
    if (!m_Driver->Abort()) {
        m_Timer->start();
        return;
    }
    finish();
}
