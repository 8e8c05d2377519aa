/*
 * Moves an application's values between the document and the controls, with m_Values as the shared
 * state in between. SetApplication loads m_Values, initialise shows them, and a click changes
 * m_Values first and then redraws the controls that depend on it. Text typed into height, width
 * and weight stays in the fields until takeFields or takeFieldsQuietly reads it, so a handler that
 * redraws those fields has to collect it beforehand. The drag coefficient goes its own way through
 * checkDrag, when its field is left and again when the dialog is taken. GetApplication then hands
 * m_Values back to the model.
 */
#include "dialogs/applic_dialog.h"

#include "dialogs/aero_options_dialog.h"
#include "dialogs/field_validator.h"
#include "dialogs/string_ids.h"
#include "dialogs/values/field_checks.h"
#include "documents/config_doc.h"
#include "foundation/current_user.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "foundation/string_table.h"
#include "model/aerodynamics.h"
#include "model/application.h"
#include "model/axles.h"
#include "model/config.h"
#include "ui_applic_dialog.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QPushButton>
#include <QTimer>

#include <charconv>
#include <exception>

namespace {

// Without a current user the dialog works in a default-constructed unit set. The constructor asks
// once, so the units stay the same while the dialog exists.
CUnitSettings currentUnits()
{
    const CCurrentUser* user = GetCurrentUser();
    return user ? user->m_Units : CUnitSettings();
}

// "%0.2f" in the C locale.
QString twoDecimals(double value)
{
    // to_chars ignores the locale, so the separator stays a point: 0.6 becomes "0.60".
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
    return QString::fromLatin1(text, static_cast<int>(written.ptr - text));
}

// The estimate as the aerodynamics shows it: rounded half up.
QString estimateText(double value)
{
    return QString::fromStdString(CAerodynamics::FormatCoefficient(value));
}

// Tells a real move to another control from a focus loss that comes back by itself. Changing to
// another window or opening a popup menu does not count either, so a half-typed number is not
// judged at that moment.
bool isFocusLeftByUser(QEvent* event)
{
    if (event->type() != QEvent::FocusOut)
        return false;
    // The message box that a refusal shows takes the focus too.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace

CApplicDialog::CApplicDialog(QWidget* parent)
    : CComponentDialog(parent), m_Ui(std::make_unique<Ui::ApplicDialog>()), m_Values(currentUnits())
{
    m_Ui->setupUi(this);
    m_Ui->picture->SetFit(CPictureFrame::Fit::Scaled);
    // The ids are the values of m_Values.vehicleKind, the same numbers that the handlers pass to
    // onKind and showFields compares with.
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(m_Ui->truck, 0);
    kinds->addButton(m_Ui->bus, 1);
    kinds->addButton(m_Ui->other, 2);
    auto* tractor = new QButtonGroup(this);
    // No member holds this group; showTractorRadios finds it again by this name, so the two
    // strings must agree.
    tractor->setObjectName(QStringLiteral("tractorButtons"));
    tractor->addButton(m_Ui->conventional, 0);
    tractor->addButton(m_Ui->cabOver, 1);
    connectButtons(*m_Ui->buttons);
    // Clicked, not toggled: a click on the kind already checked starts the list again.
    connect(m_Ui->truck, &QRadioButton::clicked, this, [this] { onKind(0); });
    connect(m_Ui->bus, &QRadioButton::clicked, this, [this] { onKind(1); });
    connect(m_Ui->other, &QRadioButton::clicked, this, [this] { onKind(2); });
    connect(m_Ui->conventional, &QRadioButton::clicked, this, &CApplicDialog::onTractorType);
    connect(m_Ui->cabOver, &QRadioButton::clicked, this, &CApplicDialog::onTractorType);
    connect(m_Ui->options, &QPushButton::clicked, this, &CApplicDialog::onOptions);
    // Routes the field's events through eventFilter, which checks the coefficient when the focus
    // leaves.
    m_Ui->drag->installEventFilter(this);
    // Filled before the first layout, so that the list is as wide as its longest name.
    for (int surface = 0; surface < 8; ++surface) {
        // A temporary application translates each surface code into its name. Codes 0 to 7 are
        // added in order, so the row in the box equals the code, and currentIndex() can be stored
        // as m_Values.surface without a lookup.
        CApplication named;
        named.m_Surface = static_cast<std::uint8_t>(surface);
        m_Ui->surface->addItem(QString::fromStdString(named.GetSurfaceName()));
    }
}

CApplicDialog::~CApplicDialog() = default;

// Keeps a pointer to the document, which must therefore outlive the editing. The axle count comes
// from the document's axles and not from the application.
void CApplicDialog::SetApplication(CConfigDoc& document, const CApplication& application)
{
    m_Document = &document;
    m_Values.Set(application, document.GetAxles().GetAxleCount());
}

void CApplicDialog::GetApplication(CApplication& application) const
{
    m_Values.Get(application);
    if (m_Document && m_Document->GetComponentStatus(COMPONENT_AXLES) == STATUS_NOT_SET) {
        CAxles& axles = m_Document->GetAxles();
        // Three axles or more get drive type 2, fewer get 1: a count of 5 gives 2, a count of 2
        // gives 1. These are the ids of the tandem and single radios in the axles dialog. Axles
        // that are already set are left alone.
        axles.SetDriveType(m_Values.axleCount >= 3 ? 2 : 1);
        axles.SetAxleCount(static_cast<std::uint8_t>(m_Values.axleCount));
    }
}

void CApplicDialog::initialise()
{
    const CUnitSettings& units = m_Values.units;
    m_Ui->heightUnit->setText(QString::fromStdString(units.GetLengthLabel()));
    m_Ui->weightUnit->setText(QString::fromStdString(units.GetWeightLabel()));
    m_Ui->widthUnit->setText(QString::fromStdString(units.GetInchMeterLabel()));
    // No first row is selected here, because the loop below looks for the stored application's own
    // row.
    fillList(m_Values.vehicleKind, false);
    bool listed = false;
    for (int row = 0; row < m_Ui->applications->count(); ++row)
        if (m_Ui->applications->item(row)->data(Qt::UserRole).toInt() == m_Values.code) {
            // Selecting the row must not start onSelection from here; it is called once below,
            // after the search is done.
            const QSignalBlocker block(m_Ui->applications);
            m_Ui->applications->setCurrentRow(row);
            listed = true;
        }
    // An application the list leaves out stays the configuration's.
    if (!listed && m_Values.code >= 0) {
        m_Values.KeepUnlisted();
        m_Ui->options->setEnabled(m_Values.OptionsEnabled() && m_Values.Entry());
        showFields();
        showPicture();
    } else {
        // Serves both remaining cases: a row was found, or no application is chosen yet (code
        // below 0), where the empty selection turns the options off.
        onSelection();
    }
    // Comes after onSelection, which may have put an estimate into the field. A coefficient typed
    // by the user, or one with no catalogue entry to estimate from, is shown as stored; otherwise
    // it is estimated again.
    if (m_Values.userDrag || !m_Values.Entry())
        m_Ui->drag->setText(twoDecimals(m_Values.dragCoefficient));
    else
        m_Ui->drag->setText(QString::fromStdString(m_Values.EstimateDragCoefficient()));
    // Connected after the list is filled. The unique connection keeps onSelection from running
    // twice per change if initialise is called again.
    connect(m_Ui->applications, &QListWidget::itemSelectionChanged, this, &CApplicDialog::onSelection,
            Qt::UniqueConnection);
}

// Rebuilds the list with its signals blocked, so that clearing it and selecting a row do not reach
// onSelection with a half-built list. With selectFirst, onSelection then runs once on the finished
// list.
void CApplicDialog::fillList(int kind, bool selectFirst)
{
    {
        const QSignalBlocker block(m_Ui->applications);
        m_Ui->applications->clear();
        for (const auto& [name, code] : CApplicValues::ApplicationList(kind)) {
            auto* item = new QListWidgetItem(QString::fromStdString(name), m_Ui->applications);
            // The row number says nothing about the application, so its code travels with the
            // item; initialise and onSelection read it back.
            item->setData(Qt::UserRole, code);
        }
        if (selectFirst && m_Ui->applications->count() > 0)
            m_Ui->applications->setCurrentRow(0);
    }
    if (selectFirst)
        onSelection();
}

// A new kind drops the previous application: the list starts at its first entry, and onSelection
// brings the other controls into line.
void CApplicDialog::onKind(int kind)
{
    m_Values.vehicleKind = kind;
    fillList(kind, true);
    if (m_Ui->applications->count() == 0)
        onSelection();
}

void CApplicDialog::onSelection()
{
    // Clears the note left by an unlisted application; showFields puts it back if the values still
    // call for one.
    ShowUnlistedNote(*m_Ui->unlisted, {});
    const QList<QListWidgetItem*> selected = m_Ui->applications->selectedItems();
    // -1 stands for no selection, the same value that showPicture and takeFields test for.
    const int code = selected.isEmpty() ? -1 : selected.front()->data(Qt::UserRole).toInt();
    const bool isNew = m_Values.Select(code);
    if (code < 0) {
        m_Ui->options->setEnabled(false);
        showPicture();
        return;
    }
    // When Select reports nothing new, the text in the drag field stays as it is.
    if (isNew)
        m_Ui->drag->setText(estimateText(m_Values.dragCoefficient));
    m_Ui->options->setEnabled(m_Values.OptionsEnabled());
    showFields();
    showPicture();
}

// Overwrites the fields from m_Values, so typed text that has not been taken is lost. setChecked
// does not emit clicked, so onKind is not started from here.
void CApplicDialog::showFields()
{
    const CApplicValues& values = m_Values;
    ShowUnlistedNote(*m_Ui->unlisted, values.UnlistedNote());
    // A surface outside the box's rows leaves the present choice standing.
    if (values.surface >= 0 && values.surface < m_Ui->surface->count())
        m_Ui->surface->setCurrentIndex(values.surface);
    m_Ui->truck->setChecked(values.vehicleKind == 0);
    m_Ui->bus->setChecked(values.vehicleKind == 1);
    m_Ui->other->setChecked(values.vehicleKind == 2);
    ShowFieldNumber(m_Ui->height, values.height);
    ShowFieldNumber(m_Ui->width, values.width);
    ShowFieldNumber(m_Ui->weight, values.grossWeight);
    showTractorRadios();
}

// While the tractor type does not apply, both radios are disabled and cleared;
// m_Values.tractorType itself is not touched.
void CApplicDialog::showTractorRadios()
{
    auto* group = findChild<QButtonGroup*>(QStringLiteral("tractorButtons"));
    const bool active = m_Values.TractorRadiosActive();
    m_Ui->conventional->setEnabled(active);
    m_Ui->cabOver->setEnabled(active);
    // An exclusive group never lets its last checked button go.
    group->setExclusive(false);
    m_Ui->conventional->setChecked(active && m_Values.tractorType == 0);
    m_Ui->cabOver->setChecked(active && m_Values.tractorType == 1);
    group->setExclusive(true);
}

void CApplicDialog::showPicture()
{
    m_Ui->picture->SetPicture(m_Values.code >= 0 ? m_Values.PictureId() : 0);
}

// Text that does not read as a number leaves the earlier value in place, and no range is checked:
// "abc" as height keeps the old height. The limits are applied later, in takeFields.
void CApplicDialog::takeFieldsQuietly()
{
    m_Values.surface = m_Ui->surface->currentIndex();
    const std::pair<QLineEdit*, double*> fields[] = {{m_Ui->height, &m_Values.height},
                                                     {m_Ui->width, &m_Values.width},
                                                     {m_Ui->weight, &m_Values.grossWeight}};
    for (const auto& [field, value] : fields)
        if (const auto number = ParseFieldNumber(field->text().toStdString()))
            *value = *number;
}

void CApplicDialog::onTractorType()
{
    // Must come first: showFields at the end rewrites the fields from m_Values and would discard
    // what was typed since they were last taken.
    takeFieldsQuietly();
    m_Values.SetTractorType(m_Ui->cabOver->isChecked() ? 1 : 0);
    m_Ui->drag->setText(estimateText(m_Values.dragCoefficient));
    showPicture();
    showFields();
}

// Offers the text to m_Values; an empty prompt means it was accepted. On refusal the field goes
// back to the stored coefficient and is selected, ready for typing over.
bool CApplicDialog::checkDrag(bool leaving)
{
    const std::string prompt = m_Values.EnterDragCoefficient(m_Ui->drag->text().toStdString());
    if (prompt.empty())
        return true;
    ShowMessage(prompt, MB_OK | MB_ICONWARNING);
    m_Ui->drag->setText(twoDecimals(m_Values.dragCoefficient));
    const auto refocus = [edit = m_Ui->drag] {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    };
    // The field that is losing the focus clears its selection once the
    // filter has run: it takes the focus back after that.
    if (leaving)
        QTimer::singleShot(0, m_Ui->drag, refocus);
    else
        refocus();
    return false;
}

bool CApplicDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The event is still passed on below, so the field completes its own focus handling. The
    // visibility test skips focus changes while the dialog is hidden.
    if (watched == m_Ui->drag && isFocusLeftByUser(event) && isVisible())
        checkDrag(true);
    return QDialog::eventFilter(watched, event);
}

bool CApplicDialog::takeFields()
{
    // Pressing Enter in the drag coefficient reaches here before it loses the focus.
    if (!checkDrag())
        return false;
    const CUnitSettings& units = m_Values.units;
    // The limits below are written in one fixed unit and multiplied into the user's units, since
    // the fields hold the user's numbers. With a length factor of 0.3048, the height limits 6 and
    // 20 become 1.8288 and 6.096.
    const double length = units.GetLengthFactor();
    const double inch = units.GetInchToMeterFactor();
    const double weight = units.GetWeightFactor();
    CFieldValidator checks;
    checks.AddNumber(m_Ui->height, 6.0 * length, 20.0 * length, m_Values.height);
    checks.AddNumber(m_Ui->width, 50.0 * inch, 240.0 * inch, m_Values.width);
    checks.AddNumber(m_Ui->weight, 4000.0 * weight, 900000.0 * weight, m_Values.grossWeight);
    // The list has no number to check, so it reports through a text: empty means no objection.
    checks.Add(m_Ui->applications, [this] {
        return m_Values.code < 0 ? LoadStringOrThrow(IDS_SELECT_APPLICATION) : std::string();
    });
    if (!checks.Validate())
        return false;
    m_Values.surface = m_Ui->surface->currentIndex();
    // When the radios are inactive both are unchecked, and reading them would replace the stored
    // type with 0.
    if (m_Values.TractorRadiosActive())
        m_Values.tractorType = m_Ui->cabOver->isChecked() ? 1 : 0;
    return true;
}

// Estimates again after takeFields, because the values may have changed since the coefficient was
// last shown. The returned text is not needed here; the call is made for its effect on m_Values.
void CApplicDialog::accept()
{
    if (!takeFields())
        return;
    // Without a catalogue entry there is nothing to estimate from.
    if (!m_Values.userDrag && m_Values.Entry())
        m_Values.EstimateDragCoefficient();
    QDialog::accept();
}

void CApplicDialog::applyTo(CConfigDoc& document)
{
    document.GetEditing().ApplyApplication(this);
}

// Copies the limits and the present aerodynamics into the options dialog, which edits its own
// object. The result goes into m_Values on OK; after Cancel it is dropped.
void CApplicDialog::onOptions()
{
    if (m_Values.code < 0)
        return;
    const CUnitSettings& units = m_Values.units;
    CAeroOptionsDlg options(this);
    options.m_TractorOptions = m_Values.tractorOptions;
    options.m_StraightTruck = m_Values.StraightTruckLimit();
    options.m_TopApplies = m_Values.topApplies;
    options.m_SidesApply = m_Values.sidesApply;
    options.m_LoadApplies = m_Values.loadApplies;
    options.m_TrailersNeeded = m_Values.TrailersNeeded();
    options.m_MinTrailers = m_Values.minTrailers;
    options.m_MaxTrailers = m_Values.maxTrailers;
    options.m_MinGap = 30.0;
    options.m_MaxGap = m_Values.MaxGap();
    options.m_GapUnitLabel = units.GetInchLabel();
    options.m_GapUnitFactor = units.GetInchFactor();
    m_Values.FillAerodynamics(options.m_Aerodynamics);
    if (options.exec() != QDialog::Accepted)
        return;
    m_Values.TakeAeroOptions(options.m_Aerodynamics);
    // Taking the options can change the height as well, so it is shown again along with the
    // coefficient and the picture.
    ShowFieldNumber(m_Ui->height, m_Values.height);
    m_Ui->drag->setText(QString::fromStdString(options.m_Aerodynamics.FormatDragCoefficient()));
    showPicture();
}

// The caller owns the dialog and must release it before the parent is destroyed, since a Qt parent
// deletes its children.
std::unique_ptr<CApplicationEditor> MakeApplicDialog(QWidget* parent)
{
    return std::make_unique<CApplicDialog>(parent);
}
