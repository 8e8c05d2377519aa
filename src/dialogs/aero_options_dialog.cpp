/*
 * Edits the add-ons, trailer count and trailer settings in m_Aerodynamics, storing a choice as it
 * is made and then refreshing the drag text and, for add-ons, the picture. Each exec() first loads
 * the controls from the inputs and the aerodynamics, so those must be filled before it. The gap
 * works differently: its text is taken when the field loses the focus, or on OK while the field
 * still has it, and refused text is replaced by the gap held. Cancel undoes nothing in
 * m_Aerodynamics.
 */
#include "dialogs/aero_options_dialog.h"

#include "dialogs/values/aero_options_rules.h"
#include "foundation/message_sink.h"
#include "ui_aero_options_dialog.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPushButton>
#include <QTimer>

#include <charconv>

namespace {

// std::to_chars ignores the locale, so the decimal separator is a point everywhere: 101.6 with one
// decimal gives "101.6", not "101,6".
QString fixed(double value, int decimals)
{
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return QString::fromLatin1(text, static_cast<int>(written.ptr - text));
}

} // namespace

CAeroOptionsDlg::CAeroOptionsDlg(QWidget* parent)
    : QDialog(parent), m_Ui(std::make_unique<Ui::AeroOptionsDialog>())
{
    m_Ui->setupUi(this);
    m_Ui->picture->SetFit(CPictureFrame::Fit::Unscaled);
    m_Ui->buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(m_Ui->buttons, &QDialogButtonBox::accepted, this, [this] {
        // Enter in the gap field reaches OK before the field loses the focus.
        if (m_Ui->gap->hasFocus() && !checkGap())
            return;
        accept();
    });
    connect(m_Ui->buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The check boxes are connected by clicked, which setChecked does not emit, so the handlers
    // can change other boxes without setting each other off.
    connect(m_Ui->deflector, &QCheckBox::clicked, this, [this] { onRoof(true); });
    connect(m_Ui->fairing, &QCheckBox::clicked, this, [this] { onRoof(false); });
    connect(m_Ui->extenders, &QCheckBox::clicked, this, &CAeroOptionsDlg::onAddOn);
    connect(m_Ui->skirts, &QCheckBox::clicked, this, &CAeroOptionsDlg::onAddOn);
    connect(m_Ui->fullPackage, &QPushButton::clicked, this, [this] { onFullPackage(true); });
    connect(m_Ui->clearAll, &QPushButton::clicked, this, [this] { onFullPackage(false); });
    m_Ui->top->addItems({tr("Closed"), tr("Canvas"), tr("Open")});
    m_Ui->sides->addItems({tr("Smooth"), tr("Ribbed"), tr("Soft")});
    m_Ui->load->addItems({tr("Full"), tr("Empty")});
    m_Ui->gap->installEventFilter(this);
}

CAeroOptionsDlg::~CAeroOptionsDlg() = default;

int CAeroOptionsDlg::exec()
{
    initialise();
    return QDialog::exec();
}

void CAeroOptionsDlg::initialise()
{
    CAerodynamics& aero = m_Aerodynamics;
    // The roof is one code, not two flags: 1 is the fairing, 2 the deflector, and 0 leaves both
    // boxes clear.
    m_Ui->fairing->setChecked(aero.GetRoof() == 1);
    m_Ui->deflector->setChecked(aero.GetRoof() == 2);
    m_Ui->extenders->setChecked(aero.GetCabExtenders() != 0);
    m_Ui->skirts->setChecked(aero.GetSideSkirts() != 0);
    m_Ui->picture->SetPicture(TractorPictureId(aero));

    // From the second exec() on, the list is already connected. Clearing and refilling it moves
    // its current row, which without the blocker would make onTrailerCount overwrite the trailer
    // count about to be shown.
    const QSignalBlocker blockCount(m_Ui->trailerCount);
    m_Ui->trailerCount->clear();
    for (int count = m_MinTrailers; count <= m_MaxTrailers; ++count)
        m_Ui->trailerCount->addItem(QString::number(count));
    // Row 0 stands for m_MinTrailers: with a range of 1 to 3, two trailers select row 1.
    m_Ui->trailerCount->setCurrentIndex(aero.GetTrailerCount() - m_MinTrailers);
    showGap();
    m_Ui->gapUnit->setText(QString::fromStdString(m_GapUnitLabel));
    {
        // onTrailerSetting reads all three lists at once. If setting the first list reached it,
        // the rows still left in the other two from an earlier exec() would be stored over the new
        // codes.
        const QSignalBlocker blockTop(m_Ui->top), blockSides(m_Ui->sides), blockLoad(m_Ui->load);
        m_Ui->top->setCurrentIndex(aero.GetTopCode());
        m_Ui->sides->setCurrentIndex(aero.GetSidesCode());
        m_Ui->load->setCurrentIndex(aero.GetLoadCode());
    }
    m_Ui->drag->setText(QString::fromStdString(aero.FormatDragCoefficient()));

    m_Ui->deflector->setEnabled(m_TractorOptions);
    m_Ui->fairing->setEnabled(m_TractorOptions);
    m_Ui->clearAll->setEnabled(m_TractorOptions);
    const bool moreAddOns = m_TractorOptions && !m_StraightTruck;
    m_Ui->extenders->setEnabled(moreAddOns);
    m_Ui->skirts->setEnabled(moreAddOns);
    m_Ui->fullPackage->setEnabled(moreAddOns);
    m_Ui->trailerCount->setEnabled(m_MinTrailers != m_MaxTrailers);
    enableTrailerSettings();

    // Connecting after the fill keeps the first load silent, and the unique connection keeps a
    // repeated exec() from adding a second call per change.
    connect(m_Ui->trailerCount, &QComboBox::currentIndexChanged, this, &CAeroOptionsDlg::onTrailerCount,
            Qt::UniqueConnection);
    for (QComboBox* list : {m_Ui->top, m_Ui->sides, m_Ui->load})
        connect(list, &QComboBox::currentIndexChanged, this, &CAeroOptionsDlg::onTrailerSetting,
                Qt::UniqueConnection);
    m_Ui->buttons->button(QDialogButtonBox::Ok)->setFocus();
}

// The gap needs both a range to move in and a trailer. The three lists close at zero trailers only
// while m_TrailersNeeded is set; otherwise just their own flag decides.
void CAeroOptionsDlg::enableTrailerSettings()
{
    const CAerodynamics& aero = m_Aerodynamics;
    m_Ui->gap->setEnabled(m_MaxGap > m_MinGap && aero.GetTrailerCount() > 0);
    const bool withoutTrailer = aero.GetTrailerCount() == 0 && m_TrailersNeeded;
    m_Ui->top->setEnabled(m_TopApplies && !withoutTrailer);
    m_Ui->sides->setEnabled(m_SidesApply && !withoutTrailer);
    m_Ui->load->setEnabled(m_LoadApplies && !withoutTrailer);
}

// Hides QWidget::update() for calls made through this class: it renews the drag text and does not
// ask for a repaint.
void CAeroOptionsDlg::update()
{
    m_Ui->drag->setText(QString::fromStdString(m_Aerodynamics.FormatDragCoefficient()));
}

void CAeroOptionsDlg::showGap()
{
    // The gap is held in inches and converted only for display: 40 in with a factor of 2.54 shows
    // as "101.6".
    m_Ui->gap->setText(fixed(m_Aerodynamics.GetGap() * m_GapUnitFactor, 1));
}

// Checking one roof device clears the other, since the single roof code can hold only one of them.
// Unchecking needs no such step, because the other box is already clear.
void CAeroOptionsDlg::onRoof(bool deflector)
{
    QCheckBox* clicked = deflector ? m_Ui->deflector : m_Ui->fairing;
    QCheckBox* other = deflector ? m_Ui->fairing : m_Ui->deflector;
    if (clicked->isChecked()) {
        other->setChecked(false);
        m_Aerodynamics.SetRoof(deflector ? 2 : 1);
    } else {
        m_Aerodynamics.SetRoof(0);
    }
    update();
    m_Ui->picture->SetPicture(TractorPictureId(m_Aerodynamics));
}

void CAeroOptionsDlg::onAddOn()
{
    m_Aerodynamics.SetCabExtenders(m_Ui->extenders->isChecked() ? 1 : 0);
    m_Aerodynamics.SetSideSkirts(m_Ui->skirts->isChecked() ? 1 : 0);
    update();
    m_Ui->picture->SetPicture(TractorPictureId(m_Aerodynamics));
}

// The full package includes the fairing, so the deflector goes off whether the package is set or
// cleared. The codes are set directly because changing the boxes from code does not run onRoof or
// onAddOn.
void CAeroOptionsDlg::onFullPackage(bool on)
{
    m_Ui->deflector->setChecked(false);
    m_Ui->fairing->setChecked(on);
    m_Ui->extenders->setChecked(on);
    m_Ui->skirts->setChecked(on);
    m_Aerodynamics.SetRoof(on ? 1 : 0);
    m_Aerodynamics.SetCabExtenders(on ? 1 : 0);
    m_Aerodynamics.SetSideSkirts(on ? 1 : 0);
    update();
    m_Ui->picture->SetPicture(TractorPictureId(m_Aerodynamics));
}

void CAeroOptionsDlg::onTrailerCount(int index)
{
    const int count = index + m_MinTrailers;
    // A negative index means that no row is selected; taken as a count it would give one less than
    // the minimum.
    if (index < 0 || count == m_Aerodynamics.GetTrailerCount())
        return;
    if (count >= 0 && count <= 3) {
        m_Aerodynamics.SetTrailerCount(count);
    }
    // Moving to or from zero trailers can change which settings are open, so this follows the new
    // count.
    enableTrailerSettings();
    update();
}

void CAeroOptionsDlg::onTrailerSetting()
{
    CAerodynamics& aero = m_Aerodynamics;
    // One slot serves all three lists, so it compares each row with its stored code and sets only
    // those that differ. The row is the code itself: choosing "Canvas", row 1, calls
    // SetTopCode(1). The item order in the constructor must therefore keep matching the codes.
    const struct {
        QComboBox* list;
        std::int32_t (CAerodynamics::*get)() const;
        void (CAerodynamics::*set)(std::int32_t);
    } settings[] = {{m_Ui->top, &CAerodynamics::GetTopCode, &CAerodynamics::SetTopCode},
                    {m_Ui->sides, &CAerodynamics::GetSidesCode, &CAerodynamics::SetSidesCode},
                    {m_Ui->load, &CAerodynamics::GetLoadCode, &CAerodynamics::SetLoadCode}};
    for (const auto& [list, get, set] : settings)
        if (list->currentIndex() >= 0 && list->currentIndex() != (aero.*get)())
            (aero.*set)(list->currentIndex());
    update();
}

// An empty prompt from EnterTrailerGap means the text was taken. Otherwise the prompt is shown,
// the field returns to the gap still held, and its text is selected for retyping.
bool CAeroOptionsDlg::checkGap(bool leaving)
{
    const std::string prompt =
        EnterTrailerGap(m_Ui->gap->text().toStdString(), m_GapUnitFactor, m_MinGap, m_MaxGap, m_Aerodynamics);
    if (prompt.empty()) {
        update();
        return true;
    }
    ShowMessage(prompt, MB_OK | MB_ICONWARNING);
    showGap();
    // Captures just the field, which is also the timer's context object, so the delayed call is
    // dropped if the field is destroyed first.
    const auto refocus = [edit = m_Ui->gap] {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    };
    // The field that is losing the focus clears its selection once the
    // filter has run: it takes the focus back after that.
    if (leaving)
        QTimer::singleShot(0, m_Ui->gap, refocus);
    else
        refocus();
    return false;
}

bool CAeroOptionsDlg::eventFilter(QObject* watched, QEvent* event)
{
    // A focus change caused by the message box itself is not the user leaving.
    if (watched == m_Ui->gap && event->type() == QEvent::FocusOut && m_Ui->gap->isEnabled() &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason && !isHidden())
        checkGap(true);
    // The event is passed on even after a refused gap, so that the field completes its own loss of
    // focus.
    return QDialog::eventFilter(watched, event);
}
