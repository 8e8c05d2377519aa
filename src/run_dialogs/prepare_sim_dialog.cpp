/*
 * Asks for the details of a simulated trip and lets them through only when CTripSetup accepts
 * them. The constructor builds the widgets without values; the first show fills them from m_Setup,
 * so SetConfig has to come before it. From then on the widgets hold the user's entries, and accept
 * gathers them as raw text into a TRIP_ENTRY. CTripSetup answers with the field it refuses, which
 * gets the focus while the dialog stays open, or with none, which closes it.
 */
#include "run_dialogs/prepare_sim_dialog.h"

#include "foundation/current_user.h"
#include "foundation/services.h"
#include "uikit/window_helpers.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kExceedControl = 1159;
constexpr int kRoundTripControl = 1157;
constexpr int kOutboundControl = 1158;
constexpr int kOutboundUnitControl = 1160;
constexpr int kReturnControl = 1162;
constexpr int kReturnUnitControl = 1161;
constexpr int kPercentIdleControl = 1515;
constexpr int kStopsControl = 1168;
constexpr int kRegenControl = 1581;

// Only marks the text for translation; tr(kCaption) looks it up at run time. The context named
// here must stay the class name, or the lookup will not find the translation.
constexpr const char* kCaption = QT_TRANSLATE_NOOP("CPrepareSim", "Simulation Details");

// Without a current user the default units apply. It is a free function so that the constructor
// can use it while initialising m_Setup.
CUnitSettings UserUnits()
{
    const CCurrentUser* user = GetCurrentUser();
    return user ? user->m_Units : CUnitSettings();
}

// No validator is set, so the field takes any text; the check is left to CTripSetup when the
// dialog is accepted.
QLineEdit* NumberEdit(QWidget* parent, int controlId)
{
    auto* edit = new QLineEdit(parent);
    edit->setProperty(kControlIdProperty, controlId);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

} // namespace

// The access level is read once here and used by later SetConfig calls, so a change of user while
// the dialog exists does not alter it.
CPrepareSim::CPrepareSim(double weightLb, QWidget* parent)
    : QDialog(parent), m_Setup(weightLb, UserUnits()), m_AccessLevel(GetCurrentAccessLevel())
{
    setWindowTitle(tr(kCaption));

    m_Exceed = new QCheckBox(tr("&Exceed Speed Limit"), this);
    m_Exceed->setProperty(kControlIdProperty, kExceedControl);
    m_RoundTrip = new QCheckBox(tr("Round &Trip"), this);
    m_RoundTrip->setProperty(kControlIdProperty, kRoundTripControl);

    m_Outbound = NumberEdit(this, kOutboundControl);
    m_Return = NumberEdit(this, kReturnControl);
    m_PercentIdle = NumberEdit(this, kPercentIdleControl);
    m_Stops = NumberEdit(this, kStopsControl);
    const QString weightLabel = QString::fromStdString(m_Setup.WeightLabel());
    m_OutboundUnit = new QLabel(weightLabel, this);
    m_OutboundUnit->setProperty(kControlIdProperty, kOutboundUnitControl);
    m_ReturnUnit = new QLabel(weightLabel, this);
    m_ReturnUnit->setProperty(kControlIdProperty, kReturnUnitControl);

    m_Regen = new QCheckBox(tr("Re&gen"), this);
    m_Regen->setProperty(kControlIdProperty, kRegenControl);
    m_Regen->setEnabled(false);
    m_Regen->hide();

    auto* grid = new QGridLayout;
    // A null unit leaves the third column of the row blank, as for the stops, which are a plain
    // count.
    const auto addRow = [this, grid](int row, const QString& text, QLineEdit* edit, QLabel* unit) {
        auto* label = new QLabel(text, this);
        label->setBuddy(edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        if (unit)
            grid->addWidget(unit, row, 2);
    };
    grid->addWidget(m_Exceed, 0, 0, 1, 3);
    grid->addWidget(m_RoundTrip, 1, 0, 1, 3);
    const auto label = [](TRIP_FIELD field) { return QString::fromUtf8(CTripSetup::FieldLabel(field)); };
    addRow(2, label(TRIP_FIELD_OUTBOUND_WEIGHT), m_Outbound, m_OutboundUnit);
    addRow(3, label(TRIP_FIELD_RETURN_WEIGHT), m_Return, m_ReturnUnit);
    addRow(4, label(TRIP_FIELD_PERCENT_IDLE), m_PercentIdle, new QLabel(QStringLiteral("%"), this));
    addRow(5, label(TRIP_FIELD_STOPS), m_Stops, nullptr);
    grid->setColumnStretch(1, 1);

    QDialogButtonBox* buttons = MakeOkCancelButtons(this);
    m_Ok = buttons->button(QDialogButtonBox::Ok);
    m_Cancel = buttons->button(QDialogButtonBox::Cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(m_Regen);
    layout->addStretch(1);
    layout->addWidget(buttons);

    setTabOrder(m_Exceed, m_RoundTrip);
    setTabOrder(m_RoundTrip, m_Outbound);
    setTabOrder(m_Outbound, m_Return);
    setTabOrder(m_Return, m_PercentIdle);
    setTabOrder(m_PercentIdle, m_Stops);
    setTabOrder(m_Stops, m_Ok);
    setTabOrder(m_Ok, m_Cancel);

    connect(m_RoundTrip, &QCheckBox::toggled, this, &CPrepareSim::onRoundTrip);
}

// Neither the fields nor the caption are refreshed here. A call after the first show changes
// m_Setup but not what the user sees, because initControls does not run again.
void CPrepareSim::SetConfig(const CConfig* config, const std::string& title)
{
    m_Setup.SetConfig(config, m_AccessLevel);
    m_Title = title;
}

// A dialog can be shown more than once, for example after being hidden; the flag keeps a later
// show from overwriting what the user has typed.
void CPrepareSim::showEvent(QShowEvent* event)
{
    if (!m_Initialised) {
        m_Initialised = true;
        initControls();
    }
    QDialog::showEvent(event);
}

void CPrepareSim::initControls()
{
    m_Outbound->setText(QString::fromStdString(m_Setup.OutboundWeightText()));
    m_Return->setText(QString::fromStdString(m_Setup.ReturnWeightText()));
    m_PercentIdle->setText(QString::fromStdString(m_Setup.PercentIdleText()));
    m_Stops->setText(QString::fromStdString(m_Setup.StopsText()));
    m_Exceed->setChecked(m_Setup.m_ExceedSpeedLimit);
    m_RoundTrip->setChecked(m_Setup.m_RoundTrip);
    m_RoundTrip->setEnabled(m_Setup.IsRoundTripEnabled());
    // Called directly because toggled is emitted only when the state changes. If the setup has no
    // round trip, the new box is already unchecked, setChecked(false) emits nothing, and the
    // return weight would stay enabled.
    onRoundTrip();
    // One answer governs the speed limit, idle and stops fields together. The outbound weight is
    // left enabled in either case, which is why it can take the focus when the speed limit box
    // cannot.
    const bool tripChoices = m_Setup.IsTripChoiceEnabled();
    m_Exceed->setEnabled(tripChoices);
    m_PercentIdle->setEnabled(tripChoices);
    m_Stops->setEnabled(tripChoices);

    // With the title Truck A the caption reads "Truck A: Simulation Details"; without a title the
    // plain caption stays.
    setWindowTitle(m_Title.empty() ? tr(kCaption)
                                   : QString::fromStdString(m_Title) + QStringLiteral(": ") + tr(kCaption));

    // The box stays hidden: at the administrator level it only carries the
    // configuration's own regeneration choice through.
    m_Regen->setChecked(m_Setup.m_Regen);
    m_Regen->setEnabled(m_Setup.IsRegenEnabled());
    m_Regen->hide();
    (m_Exceed->isEnabled() ? static_cast<QWidget*>(m_Exceed) : m_Outbound)->setFocus();
}

// Goes by the state of the box, not by the value stored in m_Setup, so the field follows each
// click. Disabling it keeps its text, which comes back into use if the box is checked again.
void CPrepareSim::onRoundTrip()
{
    m_Return->setEnabled(CTripSetup::IsReturnWeightEnabled(m_RoundTrip->isChecked()));
}

// Overrides QDialog::accept so that the dialog closes as accepted only through the base call
// below. That call must stay qualified, or this method would call itself.
void CPrepareSim::accept()
{
    // Every field is passed on, including disabled ones and the hidden regeneration box, and the
    // numbers go as typed; CTripSetup has to decide what counts.
    TRIP_ENTRY entry;
    entry.m_RoundTrip = m_RoundTrip->isChecked();
    entry.m_ExceedSpeedLimit = m_Exceed->isChecked();
    entry.m_PercentIdle = m_PercentIdle->text().toStdString();
    entry.m_Stops = m_Stops->text().toStdString();
    entry.m_Regen = m_Regen->isChecked();
    entry.m_OutboundWeight = m_Outbound->text().toStdString();
    entry.m_ReturnWeight = m_Return->text().toStdString();

    // Stays null for a result that has no case below; the dialog then remains open and the focus
    // does not move.
    QLineEdit* refused = nullptr;
    switch (m_Setup.Accept(entry)) {
    case TRIP_FIELD_NONE:
        QDialog::accept();
        return;
    case TRIP_FIELD_PERCENT_IDLE:
        refused = m_PercentIdle;
        break;
    case TRIP_FIELD_STOPS:
        refused = m_Stops;
        break;
    case TRIP_FIELD_OUTBOUND_WEIGHT:
        refused = m_Outbound;
        break;
    case TRIP_FIELD_RETURN_WEIGHT:
        refused = m_Return;
        break;
    }
    // Selecting the whole text lets the next keystroke replace the refused value.
    if (refused) {
        refused->setFocus();
        refused->selectAll();
    }
}
