/*
 * Builds, fills and reads the name lists of the people's dialogs. Filling and reading use the same
 * row numbers, counted from 0.
 */
#include "people/name_list.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>

QListWidget* NewNameList(QDialog& dialog, const QString& text, QLabel*& label)
{
    auto* list = new QListWidget(&dialog);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    label = new QLabel(text, &dialog);
    label->setBuddy(list);
    return list;
}

void ShowNameListRows(QListWidget& list, const std::vector<std::string>& rows, int selected)
{
    // Clearing and selecting would otherwise emit itemSelectionChanged, and a listening dialog
    // would take over the selection of a half-filled list.
    const QSignalBlocker quiet(&list);
    list.clear();
    for (const std::string& row : rows)
        list.addItem(QString::fromStdString(row));
    list.setCurrentRow(selected);
}

int SelectedNameRow(const QListWidget& list)
{
    // Asks for the selection, not the current row, because an item can be current without being
    // selected.
    const QList<QListWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? -1 : list.row(selected.front());
}

void LayOutNameList(QDialog& dialog, QBoxLayout* listColumn, QBoxLayout* buttonColumn)
{
    auto* layout = new QHBoxLayout(&dialog);
    layout->addLayout(listColumn, 1);
    layout->addLayout(buttonColumn);
}
