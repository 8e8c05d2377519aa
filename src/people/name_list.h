#pragma once
// What the people's list dialogs ("Customers", "User Administration") share:
// a list of names with one row selected, its label and buttons beside it.
#include <string>
#include <vector>

class QBoxLayout;
class QDialog;
class QLabel;
class QListWidget;
class QString;

// A list of one selection at most, and the label (text) that takes the focus
// to it.
QListWidget* NewNameList(QDialog& dialog, const QString& text, QLabel*& label);
// Shows rows with the row selected (-1: none) without telling the
// selection's listeners.
void ShowNameListRows(QListWidget& list, const std::vector<std::string>& rows, int selected);
// The row of the selection; -1 when none is selected.
int SelectedNameRow(const QListWidget& list);
// The list's column, widening with the dialog, and the buttons' column
// beside it.
void LayOutNameList(QDialog& dialog, QBoxLayout* listColumn, QBoxLayout* buttonColumn);
