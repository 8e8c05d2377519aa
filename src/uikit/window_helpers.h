#pragma once
// Small window chores shared by the dialogs.
#include <QRect>
#include <QString>

#include <string>

class QDialog;
class QDialogButtonBox;
class QLabel;
class QWidget;

// Dialog controls are found by the integer "controlId" property that each
// dialog gives its controls.
inline constexpr const char* kControlIdProperty = "controlId";

// Enables or disables the child with that control id; does nothing when the
// window has none.
void EnableDlgItem(QWidget* window, int controlId, bool enable);

// Where a window of rectangle window lands when centred over reference:
// never left of or above the reference's top-left corner.
QPoint CenteredPosition(const QRect& window, const QRect& reference);

// Moves window (keeping its size) to the centre of reference, or of the room
// its screen leaves to windows when reference is null. Returns false when there is nothing to centre on.
bool CenterWindowOver(QWidget* window, QWidget* reference);

// The "OK" (default) and "Cancel" buttons of a dialog, connected to its
// accept and reject; the caller places the box in its layout.
QDialogButtonBox* MakeOkCancelButtons(QDialog* dialog);

// A label whose mnemonic moves the focus to buddy.
QLabel* BuddyLabel(const QString& text, QWidget* buddy, QWidget* parent);

// The filter list of a file dialog being built one document type at a time.
struct CDocFilterList {
    std::string filter;      // entries "name\0*ext\0", in the order added
    int maxCustomFilter = 0; // number of entries added so far
    int filterIndex = 0;     // 1-based entry that the dialog selects
    std::string* defaultExtension = nullptr;

    // The same list in the form of a Qt file dialog ("name;;name").
    QString ToQtFilter() const;
};

// Adds one document type (filter name such as "Configuration Files (*.cfg)",
// extension ".cfg"); nothing when either is empty. With defaultExtension, that
// string takes the extension without its dot and the new entry becomes selected.
void AppendDocFilter(CDocFilterList& list, const std::string& filterName, const std::string& extension,
                     std::string* defaultExtension);

// The folder a file dialog opens in (foundation/file_folders.h): the user's
// own folder (the last one saved to or opened from, else documents, else
// home). An open dialog names the extension of its files (".cfg"), and then
// starts at the shipped examples while the user's folder holds no such file.
QString FileDialogFolder(const std::string& openExtension = {});
