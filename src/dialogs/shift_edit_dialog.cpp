/*
 * Edits a transmission's down and up shift speeds in a three-column grid, one row per gear.
 * CShiftGrid reads its texts from the values object, and a cell's new text comes back as a commit
 * notification that commitCell passes to m_Values. SetTransmission has to come before the first
 * show, since showEvent builds the grid once from the values present then. Apply and OK both
 * commit the open cell first and check the schedule after that.
 */
#include "dialogs/shift_edit_dialog.h"

#include "documents/config_doc.h"
#include "foundation/message_sink.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Marked here for translation and translated by tr in the constructor; the context must stay the
// dialog's class name for the lookup to match.
constexpr const char* HEADINGS[3] = {QT_TRANSLATE_NOOP("CShiftEditDlg", "Gear Num"),
                                     QT_TRANSLATE_NOOP("CShiftEditDlg", "Down Shift"),
                                     QT_TRANSLATE_NOOP("CShiftEditDlg", "Up Shift")};
// Rows shown without scrolling; more scroll.
constexpr int SHOWN_ROWS = 12;

} // namespace

// --- CShiftGrid ----------------------------------------------------------------------

QString CShiftGrid::GetCellText(int row, int column) const
{
    if (!m_pTransmission)
        return {};
    return QString::fromStdString(m_pTransmission->GetCellText(row, column));
}

// The gear number in column 0 is not editable, so an edit there opens on the Down Shift cell
// beside it. With a first column 68 wide, a request for column 0 at x = 0 becomes column 1 at x =
// 68.
void CShiftGrid::BeginEdit(int row, int column, int rowOffset, int colOffset, int x, bool create)
{
    if (column == 0) {
        x += GetColumnWidth(0);
        column = 1;
        ++colOffset;
    }
    (void)colOffset;
    beginEditAt(editorCell(), row, column, rowOffset, x, create);
}

// --- CShiftEditDlg -------------------------------------------------------------------

CShiftEditDlg::CShiftEditDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Shift Schedule Editor"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(tr("Forward Gears (RPM)"), this);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);

    // The headings' widths are the grid's column widths.
    const QFontMetrics metrics(font());
    auto* headings = new QHBoxLayout;
    headings->setSpacing(0);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    // Shifts the headings by the grid's border, so that they stand over the columns inside it.
    headings->setContentsMargins(frame, 0, 0, 0);
    int total = 0;
    for (int i = 0; i < 3; ++i) {
        m_Headings[i] = new QLabel(tr(HEADINGS[i]), this);
        m_Headings[i]->setAlignment(Qt::AlignCenter);
        // The text plus three average characters, but at least ten. At 6 pixels a character, a
        // text of 50 gets max(68, 60) = 68 and one of 30 gets max(48, 60) = 60.
        const int width =
            std::max(metrics.horizontalAdvance(m_Headings[i]->text()) + 3 * metrics.averageCharWidth(),
                     10 * metrics.averageCharWidth());
        m_Headings[i]->setFixedWidth(width);
        headings->addWidget(m_Headings[i]);
        total += width;
    }
    headings->addStretch(1);
    layout->addLayout(headings);
    title->setFixedWidth(total + frame);

    m_Placeholder = new QFrame(this);
    m_Placeholder->setObjectName("gridPlaceholder");
    const int rowHeight = (metrics.height() + metrics.leading()) * 3 / 2;
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The extra pixel holds the last cell line, as neighbouring cells share their edges. For a row
    // height of 24 and a frame of 1, twelve rows need 288 + 1 + 2 = 291.
    m_Placeholder->setFixedSize(total + 1 + scrollBar + 2 * frame, SHOWN_ROWS * rowHeight + 1 + 2 * frame);
    layout->addWidget(m_Placeholder, 0, Qt::AlignLeft);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("&OK"), QDialogButtonBox::AcceptRole);
    m_Apply = buttons->addButton(tr("&Apply"), QDialogButtonBox::ApplyRole);
    buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);

    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &CShiftEditDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CShiftEditDlg::reject);
    connect(m_Apply, &QPushButton::clicked, this, &CShiftEditDlg::OnApply);
    layout->addWidget(buttons);
    // The window follows its layout's size hint, so resizing the placeholder in SetTransmission
    // also resizes the dialog.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_ShiftGrid.SetValues(&m_Values);
    // Direct, so that a commit is handled inside the grid's signal: commitOpenCell reads
    // m_bRefused as soon as CommitEdit returns.
    connect(&m_ShiftGrid, &CGrid::GridNotify, this, &CShiftEditDlg::onGridNotify, Qt::DirectConnection);
}

void CShiftEditDlg::SetTransmission(CConfigDoc& document, const CTransmission& transmission, int axleSpeeds)
{
    m_pDoc = &document;
    m_Values.SetTransmission(&document.GetConfig(), document.IsConfigComplete(), transmission, axleSpeeds);
    // The grid shows every gear when they are few, and scrolls beyond that.
    if (m_Placeholder) {
        // Six gears at a row height of 24 and a frame of 1 give 6 * 24 + 1 + 2 = 147 pixels.
        // Fifteen are held to twelve rows and get room for a scroll bar; no gears still leave one
        // row's height. Once the grid has replaced the placeholder, this step is skipped.
        const int rows = m_Values.GetRowCount();
        const QFontMetrics metrics(font());
        const int rowHeight = (metrics.height() + metrics.leading()) * 3 / 2;
        const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        int width = 2 * frame + 1;
        for (QLabel* heading : m_Headings)
            width += heading->width();
        if (rows > SHOWN_ROWS)
            width += style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        m_Placeholder->setFixedSize(width, std::clamp(rows, 1, SHOWN_ROWS) * rowHeight + 1 + 2 * frame);
    }
}

void CShiftEditDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_bInitialised)
        initDialog();
}

void CShiftEditDlg::initDialog()
{
    // Set before the early returns, so a set-up that could not be done is not tried again at the
    // next show.
    m_bInitialised = true;
    // Without a working copy the dialog stays empty.
    if (!m_Values.HasTransmission() || !m_Placeholder)
        return;
    if (!m_GridCtl.Create(m_Placeholder))
        return;
    // The grid's host has taken its place, and the null pointer keeps SetTransmission from
    // resizing it.
    m_Placeholder = nullptr;
    m_ShiftGrid.SetColumns(3);
    m_ShiftGrid.SetRows(m_Values.GetRowCount());
    for (int i = 0; i < 3; ++i)
        m_ShiftGrid.SetColumnWidth(i, m_Headings[i]->width());
    // Reset closes any editor and clears the current cell, so the first gear's Down Shift cell is
    // opened after it.
    m_ShiftGrid.Reset();
    m_ShiftGrid.EditCellAt(0, 1, true);
}

void CShiftEditDlg::onGridNotify(int code, int row, int column)
{
    if (code == GRID_NOTIFY_COMMIT)
        commitCell(row, column);
}

// Hands the editor's text to m_Values and acts on the verdict: a stored value needs a repaint,
// because the cells draw from m_Values, and a refused one is explained before its cell is opened
// again.
void CShiftEditDlg::commitCell(int row, int column)
{
    const CShiftEditValues::Commit result =
        m_Values.CommitCell(row, column, m_ShiftGrid.GetEditText().toStdString());
    switch (result.kind) {
    case CShiftEditValues::Commit::Kind::Ignored:
        return;
    case CShiftEditValues::Commit::Kind::Stored:
        m_ShiftGrid.viewport()->update();
        return;
    case CShiftEditValues::Commit::Kind::Refused:
        break;
    }
    // Tells commitOpenCell, further up the call chain, to stop Apply or OK.
    m_bRefused = true;
    // The message box must commit nothing while it holds the focus.
    m_GridCtl.SetEditText(QString::fromStdString(result.shownText));
    if (CTorvaneCell* editor = m_ShiftGrid.GetEditor()) {
        editor->setModified(false);
        editor->m_bCommitAllowed = false;
    }
    ShowMessage(result.message);
    m_ShiftGrid.EditCellAt(row, column, false);
}

bool CShiftEditDlg::ValidateSchedule()
{
    const std::optional<CShiftEditValues::Failure> failure = m_Values.ValidateSchedule();
    if (!failure)
        return true;
    // The editor goes to the failing cell before the message appears, so the user returns to the
    // value to correct.
    m_ShiftGrid.EditCellAt(failure->row, failure->column, true);
    ShowMessage(failure->message);
    return false;
}

// A cell is committed on leaving it, and on losing the focus only while its
// text is being edited: a value typed after a click into the cell would be
// dropped without a word when the user goes straight to Apply or OK.
bool CShiftEditDlg::commitOpenCell()
{
    if (!m_ShiftGrid.OpenEditor())
        return true;
    // Cleared first, since a refusal from an earlier commit would otherwise block a corrected
    // value.
    m_bRefused = false;
    m_ShiftGrid.CommitEdit();
    return !m_bRefused;
}

void CShiftEditDlg::OnApply()
{
    // The order matters: the open cell's text must be in m_Values before the schedule is checked,
    // and a failure in either step leaves the document untouched. m_pDoc is null until
    // SetTransmission.
    if (commitOpenCell() && ValidateSchedule() && m_pDoc)
        m_pDoc->GetEditing().ApplyShiftSchedule(this);
}

void CShiftEditDlg::accept()
{
    // Runs the same two steps as Apply but does not touch the document; it just closes with the
    // accepted result.
    if (commitOpenCell() && ValidateSchedule())
        QDialog::accept();
}
