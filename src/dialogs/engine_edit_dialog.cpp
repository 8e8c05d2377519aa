/*
 * Edits a power curve in a grid that reads its texts from m_Values and sends each entry back
 * through commitCell. The constructor lays out a placeholder frame, and the first show puts the
 * real grid in its place. The buttons first commit the open cell through commitOpenCell and stop
 * when its entry is refused. That refusal is passed along in m_bRefused, because the grid reports
 * a commit by signal and not by a return value.
 */
#include "dialogs/engine_edit_dialog.h"

#include "dialogs/component_dialog.h"
#include "foundation/message_sink.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// QT_TRANSLATE_NOOP only marks the texts for translation; tr in the constructor looks them up. The
// context given here must stay the class name, or the lookup finds nothing.
constexpr const char* HEADINGS[CEngineCurveValues::COLUMNS] = {QT_TRANSLATE_NOOP("CEngineEditDlg", "RPM"),
                                                               QT_TRANSLATE_NOOP("CEngineEditDlg", "Power"),
                                                               QT_TRANSLATE_NOOP("CEngineEditDlg", "Torque")};

} // namespace

// --- CEngineGrid ---------------------------------------------------------------------

QString CEngineGrid::GetCellText(int row, int column) const
{
    // A grid without values shows empty cells.
    if (!m_pValues)
        return {};
    return QString::fromStdString(m_pValues->CellText(row, column));
}

void CEngineGrid::BeginEdit(int row, int column, int rowOffset, int colOffset, int x, bool create)
{
    (void)colOffset;
    beginEditAt(editorCell(), row, column, rowOffset, x, create);
}

// --- CEngineEditDlg ------------------------------------------------------------------

CEngineEditDlg::CEngineEditDlg(QWidget* parent) : QDialog(parent), m_Values(CurrentDialogUnits())
{
    setWindowTitle(tr("Engine Rating Editor"));
    // The headings' widths are the grid's column widths; the unit lines
    // stand under them.
    const QFontMetrics metrics(font());
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    auto* headings = new QGridLayout;
    headings->setHorizontalSpacing(0);
    headings->setVerticalSpacing(0);
    // The left margin equals the grid's frame, so the headings start where the first column does.
    headings->setContentsMargins(frame, 0, 0, 0);
    int total = 0;
    for (int i = 0; i < CEngineCurveValues::COLUMNS; ++i) {
        m_Headings[i] = new QLabel(tr(HEADINGS[i]), this);

        m_Units[i] = new QLabel(QString::fromStdString(m_Values.UnitLine(i)), this);
        // The wider of the two samples counts, plus three average characters. Every column gets
        // the same width, which initDialog later reads back from the headings.
        const int width = std::max({metrics.horizontalAdvance(QStringLiteral("( lb-ft )")),
                                    metrics.horizontalAdvance(QStringLiteral("00000.00"))}) +
                          3 * metrics.averageCharWidth();
        for (QLabel* label : {m_Headings[i], m_Units[i]}) {
            label->setAlignment(Qt::AlignCenter);
            label->setFixedWidth(width);
        }
        headings->addWidget(m_Headings[i], 0, i);
        headings->addWidget(m_Units[i], 1, i);
        total += width;
    }
    // An empty last column takes up spare width, so the fixed-width headings stay together at the
    // left.
    headings->setColumnStretch(CEngineCurveValues::COLUMNS, 1);

    m_Placeholder = new QFrame(this);
    m_Placeholder->setObjectName(QStringLiteral("gridPlaceholder"));
    // One and a half text lines in whole pixels: a height of 17 without leading gives 51 / 2 = 25.
    const int rowHeight = (metrics.height() + metrics.leading()) * 3 / 2;
    m_Placeholder->setFixedSize(total + 1 + 2 * frame, CEngineCurveValues::ROWS * rowHeight + 1 + 2 * frame);

    auto* left = new QVBoxLayout;
    left->addLayout(headings);
    left->addWidget(m_Placeholder, 0, Qt::AlignLeft);

    m_Insert = new QPushButton(tr("&Insert Row"), this);
    m_Delete = new QPushButton(tr("&Delete Row"), this);
    m_Ok = new QPushButton(tr("OK"), this);
    m_Cancel = new QPushButton(tr("Cancel"), this);
    m_Ok->setDefault(true);
    // Keeps Enter on OK even while one of these buttons has the focus.
    for (QPushButton* button : {m_Insert, m_Delete, m_Cancel})
        button->setAutoDefault(false);
    auto* right = new QVBoxLayout;
    right->addWidget(m_Ok);
    right->addWidget(m_Cancel);
    right->addSpacing(metrics.height());
    right->addWidget(m_Insert);
    right->addWidget(m_Delete);
    right->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right);
    // Ties the dialog to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_Ok, &QPushButton::clicked, this, &CEngineEditDlg::accept);
    connect(m_Cancel, &QPushButton::clicked, this, &CEngineEditDlg::reject);
    connect(m_Insert, &QPushButton::clicked, this, &CEngineEditDlg::OnInsertRow);
    connect(m_Delete, &QPushButton::clicked, this, &CEngineEditDlg::OnDeleteRow);
    m_EngineGrid.SetValues(&m_Values);
    // A direct connection runs onGridNotify before the emitting call returns. commitOpenCell
    // relies on this when it reads m_bRefused right after CommitEdit.
    connect(&m_EngineGrid, &CGrid::GridNotify, this, &CEngineEditDlg::onGridNotify, Qt::DirectConnection);
}

CEngineEditDlg::~CEngineEditDlg() = default;

void CEngineEditDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A show event comes each time the dialog is shown, but the grid is created only once.
    if (!m_bInitialised)
        initDialog();
}

void CEngineEditDlg::initDialog()
{
    m_bInitialised = true;
    if (!m_Placeholder)
        return;
    // Read before Create, since the placeholder is given up afterwards and its pointer cleared.
    const QSize size = m_Placeholder->size();
    if (!m_GridCtl.Create(m_Placeholder))
        return;
    // As large as the placeholder was: every row and column shows, none more.
    m_GridCtl.setFixedSize(size);
    m_Placeholder = nullptr;
    m_EngineGrid.SetColumns(CEngineCurveValues::COLUMNS);
    m_EngineGrid.SetRows(CEngineCurveValues::ROWS);
    // Done before Reset, so that the grid starts with its final columns, rows and widths.
    for (int i = 0; i < CEngineCurveValues::COLUMNS; ++i)
        m_EngineGrid.SetColumnWidth(i, m_Headings[i]->width());
    m_EngineGrid.Reset();
}

void CEngineEditDlg::onGridNotify(int code, int row, int column)
{
    if (code == GRID_NOTIFY_COMMIT)
        commitCell(row, column);
}

void CEngineEditDlg::commitCell(int row, int column)
{
    const CEngineCurveValues::COMMIT_RESULT result =
        m_Values.CommitCell(row, column, m_EngineGrid.GetEditText().toStdString());
    switch (result.result) {
    case CEngineCurveValues::Commit::Unchanged:
    case CEngineCurveValues::Commit::Dropped:
        return;
    case CEngineCurveValues::Commit::Stored:
        // The row's power and torque follow each other.
        m_EngineGrid.Redraw();
        return;
    case CEngineCurveValues::Commit::Refused:
        break;
    }
    // Tells commitOpenCell that the entry failed, so the button that caused the commit does
    // nothing more.
    m_bRefused = true;
    // The message box must commit nothing while it holds the focus.
    m_GridCtl.SetEditText(QString::fromStdString(result.previousText));
    if (CTorvaneCell* editor = m_EngineGrid.GetEditor()) {
        editor->setModified(false);
        editor->m_bCommitAllowed = false;
    }
    ShowMessage(result.message);
    // Comes after the message, so the user returns to the refused cell, which again holds its
    // previous text.
    m_EngineGrid.EditCellAt(row, column, false);
}

int CEngineEditDlg::currentRow() const
{
    // A negative row from the grid becomes 0, so Insert and Delete then act on the first row.
    return std::max(m_EngineGrid.GetCurrentRow(), 0);
}

// A cell is committed on leaving it, and on losing the focus only while its
// text is being edited: a value typed after a click into the cell would be
// dropped without a word when the user goes straight to a button.
bool CEngineEditDlg::commitOpenCell()
{
    if (!m_EngineGrid.OpenEditor())
        return true;
    // Cleared first, because a refusal from an earlier commit would otherwise still be set and
    // block the button.
    m_bRefused = false;
    m_EngineGrid.CommitEdit();
    return !m_bRefused;
}

void CEngineEditDlg::OnInsertRow()
{
    // The commit comes before the rows shift, while the open cell's row still belongs to the point
    // it was typed for.
    if (!commitOpenCell())
        return;
    if (m_Values.InsertRow(currentRow()))
        m_EngineGrid.Redraw();
}

void CEngineEditDlg::OnDeleteRow()
{
    // The open cell is committed even when its own row is to go, so a refused entry also stops the
    // deletion.
    if (!commitOpenCell())
        return;
    if (m_Values.DeleteRow(currentRow()))
        m_EngineGrid.Redraw();
}

void CEngineEditDlg::accept()
{
    if (!commitOpenCell())
        return;
    // An empty message means that the curve passed; otherwise row and column name the cell to
    // correct, which is opened before the message appears.
    const CEngineCurveValues::CURVE_PROBLEM problem = m_Values.CheckCurve();
    if (problem.message.empty()) {
        QDialog::accept();
        return;
    }
    m_EngineGrid.EditCellAt(problem.row, problem.column, true);
    ShowMessage(problem.message);
}
