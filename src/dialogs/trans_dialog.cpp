/*
 * Moves one transmission between a configuration document, the rule object m_Values and the
 * controls. SetTransmission loads the values before the dialog runs, initialise() fills the
 * controls from them, and GetTransmission writes them back. A refill runs downwards: the maker and
 * gear-count lists decide m_Rows, the selected row of m_Rows feeds m_Values, and m_Values decides
 * which controls are enabled. The model list and m_Rows are parallel by position, so they must
 * change together and with the list's signals blocked. The data table is fetched anew for each
 * operation and may be null.
 */
#include "dialogs/trans_dialog.h"

#include "datafiles/converter_compatibility_data_file.h"
#include "datafiles/transmission_data_file.h"
#include "dataset/data_file_manager.h"
#include "dialogs/field_validator.h"
#include "dialogs/tab_columns_delegate.h"
#include "dialogs/trans_sub_dialogs.h"
#include "documents/app_seams.h"
#include "documents/config_doc.h"
#include "foundation/message_sink.h"
#include "foundation/messages.h"
#include "foundation/services.h"
#include "model/application.h"
#include "model/string_ids.h"
#include "model/transmission.h"
#include "ui_trans_dialog.h"

#include <QPushButton>

#include <exception>
#include <optional>

namespace {

CTransmissionDataFile* transmissionTable()
{
    // Null without a data file manager; the callers then show empty lists or pass the null on to
    // m_Values.
    CDataFileManager* data = GetDataFileManager();
    return data ? &data->GetTransmissionDataFile() : nullptr;
}

const CConverterCompatibilityDataFile* compatibilityTable()
{
    const CDataFileManager* data = GetDataFileManager();
    return data ? &data->GetConverterCompatibilityDataFile() : nullptr;
}

// The filters' value for every maker; the list shows it in the language of
// the moment and keeps this value beside it.
const QString ALL = QStringLiteral("All");

// The maker filter an item of the makers' list stands for.
std::string makerOf(const QListWidgetItem* item)
{
    // Only the "All" item carries a value in Qt::UserRole, so its translated text is never taken
    // for a maker. The table's makers are added by text alone and are read back from that text.
    const QVariant value = item->data(Qt::UserRole);
    return (value.isValid() ? value.toString() : item->text()).toStdString();
}

} // namespace

CTransDataEditor* GetTransDataEditor()
{
    return AppSeam(&CAppSeams::transDataEditor);
}

CTransDialog::CTransDialog(QWidget* parent)
    : CComponentDialog(parent), m_Ui(std::make_unique<Ui::TransDialog>())
{
    m_Ui->setupUi(this);
    // The rows' data is their approval: unapproved rows (0) are grey.
    m_Ui->models->setItemDelegate(new CTabColumnsDelegate({55, 74, 87}, 0, m_Ui->models));
    // The clicked and activated signals come from the user's actions only, not from setChecked or
    // setCurrentIndex. Code that sets those controls must therefore call onAuxiliary or onKind
    // itself, as ReadModelSelection does.
    connectButtons(*m_Ui->buttons);
    connect(m_Ui->auxiliary, &QCheckBox::clicked, this, &CTransDialog::onAuxiliary);
    connect(m_Ui->kinds, &QComboBox::activated, this, &CTransDialog::onKind);
    connect(m_Ui->auxRatios, &QPushButton::clicked, this, &CTransDialog::onAuxRatios);
    connect(m_Ui->maxRpms, &QPushButton::clicked, this, &CTransDialog::onMaxRpms);
    connect(m_Ui->converter, &QPushButton::clicked, this, &CTransDialog::onConverter);
    connect(m_Ui->add, &QPushButton::clicked, this, [this] { onEdit(CTransDataEditor::Mode::Add); });
    connect(m_Ui->modify, &QPushButton::clicked, this, [this] { onEdit(CTransDataEditor::Mode::Modify); });
    connect(m_Ui->view, &QPushButton::clicked, this, [this] { onEdit(CTransDataEditor::Mode::View); });
    connect(m_Ui->remove, &QPushButton::clicked, this, &CTransDialog::onDelete);
}

// Defined here because the unique_ptr needs the complete Ui::TransDialog to delete it, and the
// header only declares that class.
CTransDialog::~CTransDialog() = default;

void CTransDialog::SetTransmission(CConfigDoc& document, const CTransmission& transmission)
{
    // Only the address is kept, so the document must outlive its use by this dialog. The engine
    // and application are read here, once, into the context of the values.
    m_Document = &document;
    m_Values.Set(transmission, CTransValues::ContextOf(document.GetEngine(), document.GetApplication()));
}

void CTransDialog::GetTransmission(CTransmission& transmission) const
{
    m_Values.Get(transmission, transmissionTable());
}

bool CTransDialog::IsUserShiftSchedule() const
{
    return m_Values.kind == SHIFT_USER;
}

void CTransDialog::GetManufacturerList(std::vector<std::string>& makers) const
{
    makers.clear();
    // Stops one short of the end because FillSelectionLists appends "All" as the last row: with
    // three makers the count is 4 and rows 0 to 2 are read. An empty list gives no makers.
    for (int row = 0; row + 1 < m_Ui->makers->count(); ++row)
        makers.push_back(m_Ui->makers->item(row)->text().toStdString());
}

void CTransDialog::initialise()
{
    // The values are opened first, since every control below is set from them. The selection
    // signals are connected after the first fill and must be connected once only, or each
    // selection would be handled twice.
    m_Values.Open(compatibilityTable());
    showKinds();
    m_Ui->auxiliary->setChecked(m_Values.auxCount > 0);
    m_Ui->auxRatios->setEnabled(m_Values.auxCount > 0);
    m_Ui->converter->setEnabled(m_Values.automatic);
    FillSelectionLists(false);
    connect(m_Ui->makers, &QListWidget::itemSelectionChanged, this,
            [this] { FillTransmissionList(true, true); });
    connect(m_Ui->gearCounts, &QListWidget::itemSelectionChanged, this,
            [this] { FillTransmissionList(true, true); });
    connect(m_Ui->models, &QListWidget::itemSelectionChanged, this, [this] { ReadModelSelection(true); });
}

void CTransDialog::showKinds()
{
    // The items must keep the order of m_Values.kinds: the current item is set by kindIndex, and
    // onKind hands the chosen position, not the item's data, back to SelectKind.
    const QSignalBlocker block(m_Ui->kinds);
    m_Ui->kinds->clear();
    for (const int kind : m_Values.kinds)
        m_Ui->kinds->addItem(QString::fromStdString(CTransValues::KindText(kind)), kind);
    m_Ui->kinds->setCurrentIndex(m_Values.kindIndex);
    m_Ui->maxRpms->setEnabled(m_Values.kind == SHIFT_PROGRESSIVE);
}

void CTransDialog::FillSelectionLists(bool reset)
{
    {
        // Clearing and reselecting would otherwise fire itemSelectionChanged and refill the models
        // from half-filled lists. The single refill follows after the block, once both filters are
        // settled.
        const QSignalBlocker blockMakers(m_Ui->makers);
        const QSignalBlocker blockGears(m_Ui->gearCounts);
        // After an edit the user's filters stay where the table still lists them.
        const QList<QListWidgetItem*> makersBefore = m_Ui->makers->selectedItems();
        const QList<QListWidgetItem*> countsBefore = m_Ui->gearCounts->selectedItems();
        // Copied out as a string because clear() below deletes the items the selection points to.
        const std::optional<std::string> makerBefore =
            makersBefore.isEmpty() ? std::nullopt : std::optional<std::string>(makerOf(makersBefore.front()));
        // -1 for none: "All" is 0 and every gear count is positive. A plain int,
        // as GCC warns that an optional<int> here may be read unset.
        const int countBefore =
            countsBefore.isEmpty() ? -1 : countsBefore.front()->data(Qt::UserRole).toInt();
        m_Ui->makers->clear();
        m_Ui->gearCounts->clear();
        const CTransmissionDataFile* table = transmissionTable();
        if (table) {
            for (const std::string& maker : m_Values.Makers(*table))
                m_Ui->makers->addItem(QString::fromStdString(maker));
            for (const int count : m_Values.GearCounts(*table)) {
                auto* item = new QListWidgetItem(QString::number(count), m_Ui->gearCounts);
                item->setData(Qt::UserRole, count);
            }
        }
        // "All" goes in after the table's entries; GetManufacturerList relies on its being last.
        // It is added without a table too, so the fallback filters below still find their rows.
        auto* allMakers = new QListWidgetItem(tr("All"), m_Ui->makers);
        allMakers->setData(Qt::UserRole, ALL);
        auto* all = new QListWidgetItem(tr("All"), m_Ui->gearCounts);
        all->setData(Qt::UserRole, 0);
        const CTransValues::FILTERS filters =
            table ? m_Values.FiltersToSelect(*table) : CTransValues::FILTERS{ALL.toStdString(), 0};
        // Both finders compare the value behind an item, not its shown text, and give -1 when it
        // is not listed. Makers match regardless of case.
        const auto makerRow = [this](const std::string& wanted) {
            const QString maker = QString::fromStdString(wanted);
            for (int row = 0; row < m_Ui->makers->count(); ++row)
                if (QString::fromStdString(makerOf(m_Ui->makers->item(row)))
                        .compare(maker, Qt::CaseInsensitive) == 0)
                    return row;
            return -1;
        };
        const auto countRow = [this](int wanted) {
            for (int row = 0; row < m_Ui->gearCounts->count(); ++row)
                if (m_Ui->gearCounts->item(row)->data(Qt::UserRole).toInt() == wanted)
                    return row;
            return -1;
        };
        const int keptMaker = makerBefore ? makerRow(*makerBefore) : -1;
        const int keptCount = countBefore >= 0 ? countRow(countBefore) : -1;
        // Both or neither: a maker kept with the opening's gear count could list nothing.
        const bool keep = keptMaker >= 0 && keptCount >= 0;
        // If maker A is still listed but the chosen count 10 is gone, keep is false and both
        // filters come from FiltersToSelect, A being dropped as well. A wanted filter that is not
        // listed leaves its list without a selection.
        const int maker = keep ? keptMaker : makerRow(filters.maker);
        const int count = keep ? keptCount : countRow(filters.gears);
        if (maker >= 0)
            m_Ui->makers->setCurrentRow(maker);
        if (count >= 0)
            m_Ui->gearCounts->setCurrentRow(count);
    }
    FillTransmissionList(reset);
}

void CTransDialog::FillTransmissionList(bool reset, bool filterChanged)
{
    // No selected maker gives an empty name and no selected count gives -1, which differs from the
    // 0 of "All".
    const QList<QListWidgetItem*> makers = m_Ui->makers->selectedItems();
    const QList<QListWidgetItem*> counts = m_Ui->gearCounts->selectedItems();
    const std::string maker = makers.isEmpty() ? std::string() : makerOf(makers.front());
    const int gears = counts.isEmpty() ? -1 : counts.front()->data(Qt::UserRole).toInt();
    const CTransmissionDataFile* table = transmissionTable();
    // Replaces every row, so a pointer obtained from SelectedRow before this is no longer valid.
    m_Rows = table ? m_Values.Rows(*table, maker, gears) : std::vector<TRANS_ROW>();
    {
        // With signals on, clearing or selecting here would run ReadModelSelection while the list
        // and m_Rows do not yet match. It is called once at the end instead, even when nothing is
        // selected.
        const QSignalBlocker block(m_Ui->models);
        m_Ui->models->clear();
        for (const TRANS_ROW& row : m_Rows) {
            auto* item = new QListWidgetItem(QString::fromStdString(row.text), m_Ui->models);
            item->setData(Qt::UserRole, row.approved ? 1 : 0);
        }
        // The selection is settled before the schedule is offered, and showKinds comes after both
        // so that the combo box shows the kinds the values then hold.
        const int selected = m_Values.SelectRow(m_Rows, filterChanged);
        m_Values.OfferVX9Schedule(m_Rows);
        showKinds();
        if (selected >= 0) {
            m_Ui->models->setCurrentRow(selected);
            m_Ui->models->scrollToItem(m_Ui->models->item(selected));
        }
    }
    ReadModelSelection(reset);
}

const TRANS_ROW* CTransDialog::SelectedRow() const
{
    // Goes by the selection rather than the current item, which can exist without being selected.
    // The result points into m_Rows and lasts only until a refill or a deletion.
    const QList<QListWidgetItem*> selected = m_Ui->models->selectedItems();
    if (selected.isEmpty())
        return nullptr;
    const int row = m_Ui->models->row(selected.front());
    return row >= 0 && row < static_cast<int>(m_Rows.size()) ? &m_Rows[static_cast<std::size_t>(row)]
                                                             : nullptr;
}

void CTransDialog::ReadModelSelection(bool reset)
{
    // A null row is passed on too, so m_Values learns that nothing is selected. Without a table
    // the values stay as they were.
    const TRANS_ROW* row = SelectedRow();
    if (const CTransmissionDataFile* table = transmissionTable())
        m_Values.ReadRow(row, *table, compatibilityTable());
    const bool automatic = m_Values.automatic;
    m_Ui->converter->setEnabled(automatic);
    if (automatic)
        m_Ui->auxiliary->setChecked(false);
    // Must come before onAuxiliary(), which disables the box again when the application allows no
    // auxiliary transmission. In the other order this line would undo that.
    m_Ui->auxiliary->setEnabled(!automatic);
    m_Ui->kinds->setEnabled(!automatic);
    showKinds();
    onAuxiliary();
    // The combo box was refilled with its signals blocked, so its index is applied to the values
    // by hand.
    onKind(m_Ui->kinds->currentIndex());
    showButtons();
    ShowUnlistedNote(*m_Ui->unlisted, m_Values.UnlistedNote());
    if (reset && m_Values.ResetUserSchedule()) {
        showKinds();
        ShowMessageBox(IDS_USER_SCHEDULE_INVALIDATED);
    }
}

void CTransDialog::showButtons()
{
    // Adding needs only an installed editor, viewing also a row, and modifying a row the access
    // level permits. Deleting works without the editor, as this dialog does it itself.
    const TRANS_ROW* row = SelectedRow();
    const AccessLevel level = GetCurrentAccessLevel();
    const bool hasEditor = GetTransDataEditor() != nullptr;
    m_Ui->add->setEnabled(hasEditor);
    m_Ui->modify->setEnabled(hasEditor && row && CTransValues::CanModify(*row, level));
    m_Ui->view->setEnabled(hasEditor && row);
    m_Ui->remove->setEnabled(row && CTransValues::CanDelete(*row, level));
}

void CTransDialog::onAuxiliary()
{
    // Returns before SetAuxFitted, so for such an application the state of the box does not reach
    // the values.
    if (!CTransValues::IsAuxTransmissionAllowed(m_Values.context.applicationCode)) {
        m_Ui->auxiliary->setEnabled(false);
        return;
    }
    m_Values.SetAuxFitted(m_Ui->auxiliary->isChecked());
    m_Ui->auxRatios->setEnabled(m_Values.auxCount > 0);
}

void CTransDialog::onKind(int index)
{
    // The index is a position in m_Values.kinds, not a SHIFT_ value; the kind is read back from
    // the values afterwards.
    m_Values.SelectKind(index);
    m_Ui->maxRpms->setEnabled(m_Values.kind == SHIFT_PROGRESSIVE);
}

void CTransDialog::onAuxRatios()
{
    // Cancel returns before GetRatios, so the ratios and their count change only together and only
    // on OK.
    CAuxTransDialog dialog(this);
    dialog.SetRatios(static_cast<std::uint8_t>(m_Values.auxCount), m_Values.auxRatios);
    if (dialog.exec() != QDialog::Accepted)
        return;
    std::uint8_t count = 0;
    dialog.GetRatios(count, m_Values.auxRatios);
    m_Values.auxCount = count;
}

void CTransDialog::onMaxRpms()
{
    CProgShiftDialog dialog(this);
    // A reference into m_Values, so GetMaxRpms stores the three speeds directly; it is reached on
    // OK only.
    std::array<std::uint16_t, 3>& rpm = m_Values.progressiveRpm;
    dialog.SetMaxRpms(rpm[0], rpm[1], rpm[2]);
    if (dialog.exec() == QDialog::Accepted)
        dialog.GetMaxRpms(rpm[0], rpm[1], rpm[2]);
}

void CTransDialog::onConverter()
{
    CConverterDialog dialog(this);
    const TRANS_CONTEXT& context = m_Values.context;
    // The context narrows the choice to this vehicle and its engine ratings, and the present
    // converter goes along with it.
    dialog.SetQuery(context.vocationCode, context.cruise, context.ratedEngineId, context.cruiseEngineId,
                    m_Values.transmissionNumber, m_Values.converterNumber, m_Values.converterModel);
    if (dialog.exec() == QDialog::Accepted)
        dialog.GetConverter(m_Values.converterModel, m_Values.converterNumber);
}

void CTransDialog::onEdit(CTransDataEditor::Mode mode)
{
    CTransDataEditor* editor = GetTransDataEditor();
    if (!editor)
        return;
    // Edit needs somewhere to report a changed key, but the refill below does not depend on it.
    bool keyChanged = false;
    const bool accepted = editor->Edit(mode, *this, keyChanged);
    // A modify that keeps the key may still change the top ratio a row shows.
    if (accepted && mode != CTransDataEditor::Mode::View)
        FillSelectionLists(true);
}

void CTransDialog::onDelete()
{
    const TRANS_ROW* row = SelectedRow();
    CTransmissionDataFile* table = transmissionTable();
    if (!row || !table)
        return;
    // No is the default button, so pressing Enter at once deletes nothing.
    if (ShowMessage(CTransValues::DeleteQuestion(*row), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    // The record leaves the table first; if that is refused, the list and m_Rows stay untouched.
    if (TellRefusal(CTransValues::Delete(*table, *row)))
        return;
    const int index = m_Ui->models->currentRow();
    {
        // The item and its row go as a pair before any signal can look one up through the other.
        // takeItem gives up ownership, hence the delete, and the row pointer above must not be
        // used after the erase.
        const QSignalBlocker block(m_Ui->models);
        delete m_Ui->models->takeItem(index);
        m_Rows.erase(m_Rows.begin() + index);
        // The row that moves up into the gap is selected, or the new last one: deleting index 4 of
        // five rows leaves 4, and min(4, 3) selects 3.
        const int count = m_Ui->models->count();
        if (count > 0)
            m_Ui->models->setCurrentRow(std::min(index, count - 1));
    }
    // The new selection is read with reset on, so a user-entered schedule it invalidates is
    // reported here; the refill after it runs without reset.
    ReadModelSelection(true);
    // A maker or gear count left without records goes from its list.
    FillSelectionLists(false);
}

bool CTransDialog::takeFields()
{
    // Validate names the failing part: 0 puts the focus on the model list, any other value on the
    // auxiliary ratios button. An empty prompt means the values passed.
    int failing = -1;
    const std::string prompt = m_Values.Validate(failing);
    if (prompt.empty())
        return true;
    ShowMessage(prompt, MB_OK | MB_ICONWARNING);
    QWidget* focus = failing == 0 ? static_cast<QWidget*>(m_Ui->models) : m_Ui->auxRatios;
    focus->setFocus(Qt::OtherFocusReason);
    return false;
}

void CTransDialog::applyTo(CConfigDoc& document)
{
    document.GetEditing().ApplyTransmission(*this);
}

std::unique_ptr<CTransmissionEditor> MakeTransDialog(QWidget* parent)
{
    return std::make_unique<CTransDialog>(parent);
}
