/*
 * Runs two modal windows through which a dynamometer run is put together. The setup dialog keeps
 * its engines in m_Setup and treats the list widget as a copy: adding or removing changes m_Setup
 * first, then showRows rebuilds the rows from it. Adding goes through m_Chooser, by default
 * ChooseDynoEngine, which opens the rating dialog and hands back its choice or nothing. That
 * dialog's lists work on one CEngineSelect, from which the OK state and the result are both read.
 * The file name and log choice stay in their widgets until Run passes them to m_Setup with the
 * dynamometer.
 */
#include "run_dialogs/dynamometer_dialogs.h"

#include "foundation/current_user.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "foundation/string_table.h"
#include "foundation/unit_settings.h"
#include "model/config_tables.h"
#include "model/engine_select.h"
#include "simulation/dynamometer.h"
#include "simulation/string_ids.h"
#include "uikit/engine_select_controls.h"
#include "uikit/window_helpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

constexpr int kEngineListControl = 1388;
constexpr int kAddEngineControl = 1527;
constexpr int kRemoveControl = 1528;
constexpr int kFileNameControl = 1520;
constexpr int kBrowseControl = 1521;
constexpr int kGenerateLogControl = 1522;
constexpr int kRatingControl = 1025;

} // namespace

CDynamometerEngineDlg::CDynamometerEngineDlg(const CEngineTables& tables, const CUnitSettings& units,
                                             QWidget* parent)
    : QDialog(parent),
      m_Select(std::make_unique<CEngineSelect>(tables.engines, tables.cruisePairs, NO_ENGINE_RATING, units))
{
    setWindowTitle(tr("Select Engine"));
    m_RatingType = new QComboBox(this);
    m_Year = new QComboBox(this);
    m_EngineType = new QListWidget(this);
    m_Ratings = new QListWidget(this);
    m_Ratings->setProperty(kControlIdProperty, kRatingControl);
    // The controls work on the same CEngineSelect that updateOk and GetChoice read, so a pick in
    // the lists reaches the result without being copied through this dialog.
    auto* controls =
        new CEngineSelectControls(*m_Select, m_RatingType, m_Year, m_EngineType, m_Ratings, this);
    const QFontMetrics metrics = m_Ratings->fontMetrics();
    // Room for the rating text, the scroll bar and the frame on both sides, so that a long list
    // does not lose text under its scroll bar. With a text width of 300, a bar of 16 and a frame
    // of 1 the minimum is 300 + 16 + 2 = 318.
    m_Ratings->setMinimumWidth(CEngineSelectControls::RatingListWidth(metrics) +
                               m_Ratings->verticalScrollBar()->sizeHint().width() +
                               2 * m_Ratings->frameWidth());
    m_Ratings->setMinimumHeight(metrics.height() * 12);

    // The buddy lets the letter marked by & in a label move the focus to its list, which has no
    // caption of its own.
    auto labelled = [this](const QString& text, QWidget* buddy) {
        auto* label = new QLabel(text, this);
        label->setBuddy(buddy);
        return label;
    };
    auto* left = new QVBoxLayout;
    left->addWidget(labelled(tr("Rating &Type:"), m_RatingType));
    left->addWidget(m_RatingType);
    left->addWidget(labelled(tr("Rating &Year:"), m_Year));
    left->addWidget(m_Year);
    left->addWidget(labelled(tr("&Engine Type:"), m_EngineType));
    left->addWidget(m_EngineType, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(labelled(tr("&Rating:"), m_Ratings));
    right->addWidget(m_Ratings, 1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);

    QDialogButtonBox* buttons = MakeOkCancelButtons(this);
    m_Ok = buttons->button(QDialogButtonBox::Ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(buttons);

    // Init comes before the connections below. Qt calls slots in the order they were connected, so
    // updateOk runs after any slot the controls have put on these signals by then, and reads the
    // selection they have already updated. The direct call further down sets the first state of
    // OK, since changes made during Init do not reach updateOk.
    controls->Init(15);
    auto updateOk = [this] { m_Ok->setEnabled(m_Select->Current().ratingId != NO_ENGINE_RATING); };
    for (QComboBox* combo : {m_RatingType, m_Year})
        connect(combo, &QComboBox::currentIndexChanged, this, updateOk);
    for (QListWidget* list : {m_EngineType, m_Ratings})
        connect(list, &QListWidget::itemSelectionChanged, this, updateOk);
    updateOk();
    m_Ratings->setFocus();
}

// Defined here because the header only declares CEngineSelect, and the unique_ptr needs the
// complete type to delete it.
CDynamometerEngineDlg::~CDynamometerEngineDlg() = default;

// The id comes from the current selection and the three texts from the selected items, so all of
// them must be present; a missing item or NO_ENGINE_RATING gives nothing rather than a half-filled
// choice. The rating type narrows no result here and is not part of it.
std::optional<DYNO_ENGINE_CHOICE> CDynamometerEngineDlg::GetChoice() const
{
    const ENGINE_SELECT_ITEM* year = m_Select->Years().Selected();
    const ENGINE_SELECT_ITEM* engineType = m_Select->EngineTypes().Selected();
    const ENGINE_SELECT_ITEM* rating = m_Select->Ratings().Selected();
    if (!year || !engineType || !rating || m_Select->Current().ratingId == NO_ENGINE_RATING)
        return std::nullopt;
    return DYNO_ENGINE_CHOICE{m_Select->Current().ratingId, year->text, engineType->text, rating->text};
}

std::optional<DYNO_ENGINE_CHOICE> ChooseDynoEngine(QWidget* parent)
{
    const CCurrentUser* user = GetCurrentUser();
    const CUnitSettings units = user ? user->m_Units : CUnitSettings();
    // The dialog is built before the check for ratings because the entries belong to its
    // CEngineSelect; when there are none it is dropped without being shown.
    CDynamometerEngineDlg dialog(ProgramConfigTables().engine, units, parent);
    if (dialog.Select().Entries().empty()) {
        ShowMessage(LoadStringOrThrow(IDS_DYNO_NO_RATINGS), MB_OK);
        return std::nullopt;
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.GetChoice();
}

// An empty std::function tests false, so a caller that passes no chooser gets ChooseDynoEngine.
// The dialog keeps a reference to dyno and touches it only in run.
CDynamometerSetupDlg::CDynamometerSetupDlg(CDynamometer& dyno, QWidget* parent, ENGINE_CHOOSER chooser)
    : QDialog(parent), m_Dyno(dyno),
      m_Chooser(chooser ? std::move(chooser) : ENGINE_CHOOSER(ChooseDynoEngine))
{
    setWindowTitle(tr("Dynamometer Setup"));

    auto* engineGroup = new QGroupBox(tr("Select Up To 4 &Engines:"), this);
    m_Engines = new QListWidget(engineGroup);
    m_Engines->setProperty(kControlIdProperty, kEngineListControl);
    m_AddEngine = new QPushButton(tr("&Add Engine"), engineGroup);
    m_AddEngine->setProperty(kControlIdProperty, kAddEngineControl);
    m_Remove = new QPushButton(tr("Re&move"), engineGroup);
    m_Remove->setProperty(kControlIdProperty, kRemoveControl);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
    // the focused one. With this off, Enter goes to Run even while Add Engine has the focus.
    for (QPushButton* button : {m_AddEngine, m_Remove})
        button->setAutoDefault(false);
    auto* engineButtons = new QVBoxLayout;
    engineButtons->addWidget(m_AddEngine);
    engineButtons->addWidget(m_Remove);
    engineButtons->addStretch(1);
    auto* engineLayout = new QHBoxLayout(engineGroup);
    engineLayout->addWidget(m_Engines, 1);
    engineLayout->addLayout(engineButtons);

    auto* profileGroup = new QGroupBox(tr("Select Load Profile:"), this);
    m_FileName = new QLineEdit(profileGroup);
    m_FileName->setProperty(kControlIdProperty, kFileNameControl);
    auto* fileLabel = new QLabel(tr("&File Name:"), profileGroup);
    fileLabel->setBuddy(m_FileName);
    m_Browse = new QPushButton(tr("&Browse..."), profileGroup);
    m_Browse->setProperty(kControlIdProperty, kBrowseControl);
    m_Browse->setAutoDefault(false);
    auto* profileLayout = new QHBoxLayout(profileGroup);
    profileLayout->addWidget(fileLabel);
    profileLayout->addWidget(m_FileName, 1);
    profileLayout->addWidget(m_Browse);

    // Unchecked whenever the dialog opens: a log is asked for each run.
    m_GenerateLog = new QCheckBox(tr("&Generate Log File"), this);
    m_GenerateLog->setProperty(kControlIdProperty, kGenerateLogControl);
    m_GenerateLog->setChecked(false);

    auto* buttons = new QDialogButtonBox(this);
    m_Run = buttons->addButton(tr("&Run"), QDialogButtonBox::AcceptRole);
    m_Run->setDefault(true);
    m_Cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    m_Cancel->setAutoDefault(false);
    // Run is tied to the dialog's own slot, and the box's accepted signal is left unconnected,
    // because the accept role alone must not close the dialog before the checks have passed.
    connect(m_Run, &QPushButton::clicked, this, &CDynamometerSetupDlg::run);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(engineGroup, 1);
    layout->addWidget(profileGroup);
    layout->addWidget(m_GenerateLog);
    layout->addWidget(buttons);

    connect(m_AddEngine, &QPushButton::clicked, this, &CDynamometerSetupDlg::addEngine);
    connect(m_Remove, &QPushButton::clicked, this, &CDynamometerSetupDlg::removeEngine);
    connect(m_Browse, &QPushButton::clicked, this, &CDynamometerSetupDlg::browse);

    setTabOrder(m_Engines, m_AddEngine);
    setTabOrder(m_AddEngine, m_Remove);
    setTabOrder(m_Remove, m_FileName);
    setTabOrder(m_FileName, m_Browse);
    setTabOrder(m_Browse, m_GenerateLog);
    setTabOrder(m_GenerateLog, m_Run);
    setTabOrder(m_Run, m_Cancel);
    m_AddEngine->setFocus();
    // The height is asked for after the layout is filled, so it fits the finished contents; only
    // the width is fixed.
    resize(520, sizeHint().height());
}

// A full setup is turned away before the chooser opens, so the user does not pick an engine in
// vain. AddEngine can still refuse the choice, and the rows are then left as they were.
void CDynamometerSetupDlg::addEngine()
{
    if (!m_Setup.CanAddEngine())
        return;
    const std::optional<DYNO_ENGINE_CHOICE> choice = m_Chooser(this);
    if (!choice || !m_Setup.AddEngine(*choice))
        return;
    showRows();
    // Takes the last row to be the engine just added; with three engines now listed, that is row
    // 2.
    m_Engines->setCurrentRow(m_Engines->count() - 1);
}

// The list row serves as the index into m_Setup, which holds only while showRows writes one item
// for each of its rows in the same order. Sorting or filtering the list would remove the wrong
// engine.
void CDynamometerSetupDlg::removeEngine()
{
    const QList<QListWidgetItem*> selected = m_Engines->selectedItems();
    if (selected.isEmpty())
        return;
    // The row is read before showRows, whose clear deletes the items that the selection points to.
    const int row = m_Engines->row(selected.front());
    m_Setup.Remove(row);
    showRows();
    // The selection stays at the same position, or moves to the new last row. Removing row 2 of
    // three leaves two rows and selects qMin(2, 1) = 1; removing row 0 selects row 0, the engine
    // that followed.
    if (m_Engines->count() > 0)
        m_Engines->setCurrentRow(qMin(row, m_Engines->count() - 1));
}

// The start folder is that of the typed file if it exists, then m_BrowseFolder, then the program's
// folder for load profiles. A bare name such as run.lpf resolves against the working directory, so
// the dialog opens there and not in m_BrowseFolder. Cancelling keeps the typed text.
void CDynamometerSetupDlg::browse()
{
    QFileDialog dialog(this, tr("Select Load Profile"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QFileInfo typed(m_FileName->text());
    if (!m_FileName->text().isEmpty() && typed.absoluteDir().exists())
        dialog.setDirectory(typed.absolutePath());
    else
        dialog.setDirectory(m_BrowseFolder.isEmpty() ? FileDialogFolder(".lpf") : m_BrowseFolder);
    dialog.setNameFilters({tr("Load Profile Files (*.lpf)"), tr("All Files (*)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    m_FileName->setText(dialog.selectedFiles().front());
}

void CDynamometerSetupDlg::run()
{
    // The checks are instant; the wait cursor belongs to the run itself, so
    // that a refusal's message is not shown under it.
    if (m_Setup.Run(m_FileName->text().toStdString(), m_GenerateLog->isChecked(), m_Dyno))
        accept();
}

// Clearing also drops the selection, so the callers set the current row afterwards. Each new item
// is appended to and owned by the list through its parent argument.
void CDynamometerSetupDlg::showRows()
{
    m_Engines->clear();
    for (const CDynoSetup::ROW& row : m_Setup.Rows()) {
        auto* item = new QListWidgetItem(QString::fromStdString(row.text), m_Engines);
        item->setData(Qt::UserRole, row.ratingId);
    }
}
