/*
 * Lets the user pick which open configuration the commands act on, then brings that
 * configuration's window forward. The constructor walks the open configurations once, giving their
 * paths to m_Choice and keeping guarded pointers in the same order, so that a position in the list
 * also finds the document. The combo box reports each change to m_Choice, and accept turns the
 * position taken there into a document. SelectConfiguration hands that document to the finders.
 */
#include "app/select_config_dialog.h"

#include "uikit/window_helpers.h"

#include "app/torvane_app.h"
#include "documents/config_doc.h"
#include "documents/document_finders.h"
#include "uikit/doc_template.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Wide enough for a shortened path (85 characters) in most fonts without
// making the dialog fill the screen; the list itself opens as wide as its
// longest entry.
constexpr int SHOWN_CHARACTERS = 64;

} // namespace

CSelectConfigDialog::CSelectConfigDialog(CTorvaneApp& app, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Select Configuration"));

    std::vector<std::string> paths;
    int current = -1;
    const CConfigDoc* currentDoc = app.Finders().GetCurrentConfigDoc();
    for (CTorvaneDoc* document : app.GetTemplate(DocTemplateId::Config).GetDocuments()) {
        auto* config = qobject_cast<CConfigDoc*>(document);
        if (!config)
            continue;
        // The size before the append is the position this document is about to get: with two
        // already listed, the current one is 2. Without a match, current stays -1.
        if (config == currentDoc)
            current = static_cast<int>(m_Documents.size());
        m_Documents.emplace_back(config);
        paths.push_back(config->GetPathName());
    }
    m_Choice.Fill(paths, current);

    m_List = new QComboBox(this);
    m_List->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_List->setMinimumContentsLength(SHOWN_CHARACTERS);
    for (const std::string& entry : m_Choice.Entries())
        m_List->addItem(QString::fromStdString(entry));
    m_List->setCurrentIndex(m_Choice.GetSelection());
    m_List->view()->setMinimumWidth(m_List->view()->sizeHintForColumn(0));
    // Connected only after the list is filled and its index set: the first item added to an empty
    // combo box makes index 0 current, which would overwrite the selection held in m_Choice.
    connect(m_List, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_Choice.SetSelection(index); });

    QDialogButtonBox* buttons = MakeOkCancelButtons(this);
    // A label, so that the list has a key and a name for those who cannot
    // see the window.
    auto* label = new QLabel(tr("&Configuration:"), this);
    label->setBuddy(m_List);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_List);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_List->setFocus();
}

void CSelectConfigDialog::accept()
{
    m_Choice.TakeChoice();
    const int chosen = m_Choice.GetChoice();
    // The sign is tested before the cast, since -1 as an unsigned index would lie far outside
    // m_Documents.
    m_pChosen = chosen >= 0 ? m_Documents[static_cast<std::size_t>(chosen)] : nullptr;
    QDialog::accept();
}

bool SelectConfiguration(CTorvaneApp& app, QWidget* parent)
{
    bool chosen = false;
    {
        CSelectConfigDialog dialog(app, parent);
        // Accepted alone is not enough, because OK with nothing selected also closes the dialog as
        // accepted.
        if (dialog.exec() == QDialog::Accepted && dialog.GetChosenDoc()) {
            app.Finders().SetSelectedConfig(dialog.GetChosenDoc());
            chosen = true;
        }
    }
    // The configuration the commands now act on comes to the front.
    const CConfigDoc* current = app.Finders().GetCurrentConfigDoc();
    if (current && !current->GetViews().empty()) {
        if (QMdiSubWindow* frame = current->GetViews().front()->GetParentFrame()) {
            if (QMdiArea* area = frame->mdiArea())
                area->setActiveSubWindow(frame);
        }
    }
    if (parent)
        parent->activateWindow();
    return chosen;
}
