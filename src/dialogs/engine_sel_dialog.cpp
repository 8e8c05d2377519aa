/*
 * Wires the engine rating lists and buttons to one CEngineDataEditing object, which both public
 * constructors create and hand to the private one. That constructor builds the widgets, then
 * registers the rating list listener, then fills the lists, and this order has to stay. After an
 * edit or a successful delete the lists are shown again from the editing object, and updateButtons
 * then asks it which actions are possible. CEngineDataEditorTool opens the dialog on the program's
 * own tables.
 */
#include "dialogs/engine_sel_dialog.h"

#include "dataset/data_file_manager.h"
#include "dialogs/component_dialog.h"
#include "dialogs/eng_rating_ed_dialog.h"
#include "documents/config_doc.h"
#include "foundation/services.h"
#include "uikit/engine_select_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

CEngineSelDialog::CEngineSelDialog(CEngineDataFile& engines, CCPEngineDataFile& pairs, const CEngine& engine,
                                   QWidget* parent)
    : CEngineSelDialog(std::make_unique<CEngineDataEditing>(engines, pairs, engine, CurrentDialogUnits()),
                       parent)
{
}

CEngineSelDialog::CEngineSelDialog(CEngineDataFile& engines, CCPEngineDataFile& pairs, std::uint16_t ratingId,
                                   QWidget* parent)
    : CEngineSelDialog(std::make_unique<CEngineDataEditing>(engines, pairs, ratingId, CurrentDialogUnits()),
                       parent)
{
}

CEngineSelDialog::CEngineSelDialog(std::unique_ptr<CEngineDataEditing> editing, QWidget* parent)
    : QDialog(parent), m_Editing(std::move(editing))
{
    setWindowTitle(tr("Engine Data Selection"));
    build();
    // updateButtons dereferences the buttons, so the listener can be set only after build(). It is
    // set before Init so that list changes made while filling can already reach it.
    m_Editing->SetRatingListListener([this] { updateButtons(); });
    m_Controls->Init(CEngineDataEditing::ALL_VEHICLE_TYPES);
    updateButtons();
}

CEngineSelDialog::~CEngineSelDialog() = default;

void CEngineSelDialog::build()
{
    // The buddy makes the caption's mnemonic move the focus to the field, so Alt+Y reaches the
    // year list.
    const auto labelled = [this](const QString& caption, QWidget* field, QVBoxLayout* column) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(field);
        column->addWidget(label);
        column->addWidget(field);
    };
    auto* left = new QVBoxLayout;
    m_RatingType = new QComboBox(this);
    m_RatingType->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    labelled(tr("Rating &Type:"), m_RatingType, left);
    m_Year = new QComboBox(this);
    m_Year->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    labelled(tr("&Year:"), m_Year, left);
    m_EngineType = new QListWidget(this);
    labelled(tr("&Engine Type:"), m_EngineType, left);

    auto* right = new QVBoxLayout;
    m_RatingList = new QListWidget(this);
    labelled(tr("&Rating:"), m_RatingList, right);
    const QFontMetrics metrics = m_RatingList->fontMetrics();
    // The scroll bar and both frame edges are added to the text width, so the widest rating still
    // fits when the list scrolls.
    m_RatingList->setMinimumWidth(CEngineSelectControls::RatingListWidth(metrics) +
                                  m_RatingList->verticalScrollBar()->sizeHint().width() +
                                  2 * m_RatingList->frameWidth());
    m_RatingList->setMinimumHeight(metrics.height() * 14);
    m_CruiseRatings = new QCheckBox(tr("&Cruise Power Ratings"), this);
    right->addWidget(m_CruiseRatings);

    auto* userEntered = new QGroupBox(tr("User-Entered"), this);
    auto* buttons = new QHBoxLayout(userEntered);
    m_Add = new QPushButton(tr("&Add"), userEntered);
    m_View = new QPushButton(tr("&View"), userEntered);
    m_Modify = new QPushButton(tr("&Modify"), userEntered);
    m_Delete = new QPushButton(tr("&Delete"), userEntered);
    for (QPushButton* button : {m_Add, m_View, m_Modify, m_Delete}) {
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then
        // press whichever had the focus. Turning it off leaves Close as the default button.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }

    auto* closeBox = new QDialogButtonBox(this);
    // The reject role makes the box emit rejected, which is connected below to QDialog::reject.
    m_Close = closeBox->addButton(tr("C&lose"), QDialogButtonBox::RejectRole);
    m_Close->setDefault(true);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(userEntered);
    bottom->addStretch(1);
    bottom->addWidget(closeBox, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(bottom);

    // The chooser receives the four lists as pointers, so they must all have been created by this
    // point.
    m_Controls =
        new CEngineSelectControls(*m_Editing, m_RatingType, m_Year, m_EngineType, m_RatingList, this);
    // After the chooser has taken the new selection.
    connect(m_RatingList, &QListWidget::itemSelectionChanged, this, &CEngineSelDialog::updateButtons);
    connect(m_Add, &QPushButton::clicked, this, [this] { EditRating(RatingEditMode::Add); });
    connect(m_View, &QPushButton::clicked, this, [this] { EditRating(RatingEditMode::View); });
    connect(m_Modify, &QPushButton::clicked, this, [this] { EditRating(RatingEditMode::Modify); });
    connect(m_Delete, &QPushButton::clicked, this, &CEngineSelDialog::onDelete);
    connect(closeBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Add is left out because it needs no selected rating and stays enabled.
void CEngineSelDialog::updateButtons()
{
    m_View->setEnabled(m_Editing->CanView());
    m_Modify->setEnabled(m_Editing->CanModify());
    m_Delete->setEnabled(m_Editing->CanDelete());
}

// This method is public and can be called without a button, so View and Modify test their
// conditions again here. Add passes without a test.
void CEngineSelDialog::EditRating(RatingEditMode mode)
{
    if ((mode == RatingEditMode::View && !m_Editing->CanView()) ||
        (mode == RatingEditMode::Modify && !m_Editing->CanModify()))
        return;
    // The id is read before the editor opens and captured by value, so Store gets the rating that
    // was selected at the start.
    const std::uint16_t id = m_Editing->SelectedId();
    CEngineDataEditing& editing = *m_Editing;
    // The callback holds a reference to the editing object. That works because the editor is a
    // local that ends with this call, while m_Editing lives as long as the dialog.
    CEngRatingEdDlg editor(
        mode, m_Editing->SelectedEngineId(), editing.Engines(),
        [&editing, mode, id](CEngineRating& rating) { return editing.Store(mode, id, rating); }, this);
    // The result is not looked at, so the reload below also happens after a cancelled edit.
    editor.exec();
    // Reload must come before Show, which would otherwise fill the lists from the ratings as they
    // were before the edit.
    m_Editing->Reload();
    m_Controls->Show();
    updateButtons();
}

void CEngineSelDialog::onDelete()
{
    // When Delete returns false the lists are left as they are, and only the buttons are brought
    // up to date.
    if (m_Editing->Delete())
        m_Controls->Show();
    updateButtons();
}

void CEngineDataEditorTool::Run(CConfigDoc* current)
{
    CDataFileManager* data = GetDataFileManager();
    if (!current || !data)
        return;
    // The configuration supplies just the starting engine. Nothing is read back from the dialog
    // after it closes.
    CEngineSelDialog dialog(data->GetEngineDataFile(), data->GetCPEngineDataFile(), current->GetEngine(),
                            m_Parent);
    dialog.exec();
}
