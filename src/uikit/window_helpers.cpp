/*
 * Gathers helpers that dialogs use to place windows, switch controls and set up file dialogs.
 * CenterWindowOver measures both sides in screen coordinates, leaves the arithmetic to
 * CenteredPosition and converts back for child widgets. AppendDocFilter writes the null-separated
 * pairs that ToQtFilter later reads, so the two must agree on the layout.
 */
#include "uikit/window_helpers.h"

#include "foundation/file_folders.h"
#include "foundation/services.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>
#include <QWidget>

void EnableDlgItem(QWidget* window, int controlId, bool enable)
{
    if (!window)
        return;
    // The search includes nested children and stops at the first match, so an id should occur once
    // in a window.
    for (QWidget* child : window->findChildren<QWidget*>()) {
        const QVariant id = child->property(kControlIdProperty);
        // A widget without the property yields an invalid QVariant, whose toInt is 0. Without the
        // isValid test, id 0 would match such widgets.
        if (id.isValid() && id.toInt() == controlId) {
            child->setEnabled(enable);
            return;
        }
    }
}

QPoint CenteredPosition(const QRect& w, const QRect& r)
{
    // Right and bottom edges are exclusive (one past the last pixel): the offset is half
    // the difference of the sizes, an odd pixel left to the right and bottom.
    const int wRight = w.x() + w.width();
    const int wBottom = w.y() + w.height();
    const int rRight = r.x() + r.width();
    const int rBottom = r.y() + r.height();
    // For a reference at x 100 and 800 wide, a window 301 wide gets 499 / 2 + 100 = 349. One 1000
    // wide gets -100 + 100 = 0, which the check below raises to 100.
    int x = (rRight + w.x() - r.x() - wRight) / 2 + r.x();
    int y = (rBottom + w.y() - r.y() - wBottom) / 2 + r.y();
    if (x < r.x())
        x = r.x();
    if (y < r.y())
        y = r.y();
    return {x, y};
}

namespace {

// The widget's rectangle on the screen: the frame of a top-level window, the
// widget itself for a child.
QRect screenRect(const QWidget* widget)
{
    // The frame includes title bar and borders, and move() places a top-level window by that same
    // frame corner.
    if (widget->isWindow())
        return widget->frameGeometry();
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

} // namespace

bool CenterWindowOver(QWidget* window, QWidget* reference)
{
    if (!window)
        return false;
    QRect r;
    if (reference) {
        r = screenRect(reference);
    } else {
        const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return false;
        // The room the screen leaves to windows, wherever the screen stands
        // among the others.
        r = screen->availableGeometry();
    }
    QPoint position = CenteredPosition(screenRect(window), r);
    // A child is placed in its parent's coordinates.
    if (!window->isWindow() && window->parentWidget())
        position = window->parentWidget()->mapFromGlobal(position);
    window->move(position);
    return true;
}

QString CDocFilterList::ToQtFilter() const
{
    QStringList names;
    std::size_t at = 0;
    // Each round reads one name and steps over its pattern. For "Config (*.cfg)\0*.cfg\0" the name
    // ends at 14 and the pattern at 20, so the next round would start at 21, the end. The patterns
    // are dropped because Qt takes them from the parentheses in the name. A name without its
    // closing null is left out.
    while (at < filter.size()) {
        const std::size_t nameEnd = filter.find('\0', at);
        if (nameEnd == std::string::npos)
            break;
        names << QString::fromStdString(filter.substr(at, nameEnd - at));
        const std::size_t patternEnd = filter.find('\0', nameEnd + 1);
        if (patternEnd == std::string::npos)
            break;
        at = patternEnd + 1;
    }
    return names.join(QStringLiteral(";;"));
}

void AppendDocFilter(CDocFilterList& list, const std::string& filterName, const std::string& extension,
                     std::string* defaultExtension)
{
    if (filterName.empty() || extension.empty())
        return;
    // The index is taken before the count grows: the first entry gets 0 + 1 = 1. The list keeps
    // the caller's pointer, so that string must outlive it. A later call with a default extension
    // moves the selection to its own entry.
    if (defaultExtension) {
        *defaultExtension = extension.substr(1);
        list.defaultExtension = defaultExtension;
        list.filterIndex = list.maxCustomFilter + 1;
    }
    list.filter += filterName;
    // The null is appended as a single character; as part of a C string literal it would end the
    // text and be lost.
    list.filter += '\0';
    list.filter += "*" + extension;
    list.filter += '\0';
    ++list.maxCustomFilter;
}

QLabel* BuddyLabel(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

QDialogButtonBox* MakeOkCancelButtons(QDialog* dialog)
{
    // The dialog is the parent and so deletes the box and its buttons.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setText(QCoreApplication::translate("WindowHelpers", "OK"));
    ok->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)
        ->setText(QCoreApplication::translate("WindowHelpers", "Cancel"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

QString FileDialogFolder(const std::string& openExtension)
{
    // Only gathers the candidate folders; InitialFileFolder makes the choice from them and the
    // extension.
    FILE_DIALOG_PLACES places;
    places.lastFolder = GetLastSaveFolder();
    places.documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
    places.home = QDir::homePath().toStdString();
    places.samples = GetSamplesFolder();
    return QString::fromStdString(InitialFileFolder(places, openExtension).string());
}
