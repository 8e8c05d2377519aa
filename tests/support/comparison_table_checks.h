#pragma once
// What the two comparison tables' edit dialogs share: the copy they edit
// shows four lines at most, deletes the selected lines, cuts the
// description at twelve characters, offers Add only with something to add,
// and binds the same widgets. Store is the comparison's store, Edit the
// copy's object, Dialog its window.
#include "dialog_checks.h"
#include "scripted_sink.h"
#include "shots.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>

#include <initializer_list>
#include <string>
#include <vector>

// A store of rows named names, each with its subject, under comment.
template <class Store> Store TableStoreOf(std::initializer_list<const char*> names, const char* comment)
{
    Store store;
    store.m_Comment = comment;
    for (const char* name : names) {
        auto& row = store.AddRow();
        row.m_Description = name;
        row.m_Subject = std::string("Subject of ") + name;
    }
    return store;
}

template <class Store> std::vector<std::string> Descriptions(const Store& store)
{
    std::vector<std::string> names;
    for (const auto& row : store.m_Rows)
        names.push_back(row->m_Description);
    return names;
}

template <class Store, class Edit, class Dialog> void CheckFourLinesAtMost(const char* comment)
{
    const Store store = TableStoreOf<Store>({"A", "B", "C", "D", "E"}, comment);
    Edit edit(store, nullptr);
    QCOMPARE(edit.Lines(), (std::vector<std::string>{"A\tSubject of A", "B\tSubject of B", "C\tSubject of C",
                                                     "D\tSubject of D"}));
    QCOMPARE(edit.GetComment(), std::string(comment));
    Dialog dialog(store, nullptr);
    QCOMPARE(dialog.List()->topLevelItemCount(), 4);
    QCOMPARE(dialog.List()->selectedItems().size(), 0);
}

// The k-th selected line in ascending order removes the row at its position
// less k: the right rows go whatever order the selection came in.
template <class Store, class Edit, class Dialog> void CheckDeletingSelectedLines()
{
    Edit edit(TableStoreOf<Store>({"A", "B", "C", "D"}, ""), nullptr);
    edit.DeleteLines({3, 0, 2});
    QCOMPARE(Descriptions(edit.Store()), std::vector<std::string>{"B"});
    edit.DeleteLines({5});
    QCOMPARE(Descriptions(edit.Store()), std::vector<std::string>{"B"});

    Dialog dialog(TableStoreOf<Store>({"A", "B", "C"}, ""), nullptr);
    dialog.List()->topLevelItem(0)->setSelected(true);
    dialog.List()->topLevelItem(2)->setSelected(true);
    QTest::mouseClick(dialog.DeleteButton(), Qt::LeftButton);
    QCOMPARE(Descriptions(dialog.Edit().Store()), std::vector<std::string>{"B"});
    QCOMPARE(dialog.List()->topLevelItemCount(), 1);
}

template <class Store, class Edit, class Dialog> void CheckDescriptionCountsCharacters()
{
    Edit edit(TableStoreOf<Store>({}, ""), nullptr);
    edit.SetDescription("ABCDEFGHIJKLMNOP");
    QCOMPARE(edit.GetDescription(), std::string("ABCDEFGHIJKL"));
    // Two bytes each: twelve characters are 24 bytes.
    std::string umlauts;
    for (int i = 0; i < 14; ++i)
        umlauts += "\xC3\x84";
    edit.SetDescription(umlauts);
    QCOMPARE(edit.GetDescription(), umlauts.substr(0, 24));

    Dialog dialog(TableStoreOf<Store>({}, ""), nullptr);
    QCOMPARE(dialog.Description()->maxLength(), 12);
}

// Without a current configuration or run there is nothing to describe or add.
template <class Store, class Dialog> void CheckAddIsOffWithNothingToAdd()
{
    Dialog dialog(TableStoreOf<Store>({"A"}, ""), nullptr);
    QVERIFY(!dialog.Description()->isEnabled());
    QVERIFY(!dialog.AddButton()->isEnabled());
    QVERIFY(dialog.DeleteButton()->isEnabled());
}

// The captions of one dialog, and what the widgets case types into it.
struct TABLE_DIALOG_TEXTS {
    QString title;
    QString listLabel;
    QString descriptionLabel;
    QString addButton;
    QString deleteButton;
    std::string noDescription; // the message of Add with an empty description
    const char* typed;         // the description of the added line
    QString comment;
    QString shot;
};

// The dialog is shown over a store of two lines, with something to add:
// labels and buddies, the default button, the selection mode, Add refused
// without a description (its box taking the focus) and then adding a third
// line, OK taking the comment. The caller checks what else the added line
// shows.
template <class Dialog> void CheckTheWidgets(Dialog& dialog, const TABLE_DIALOG_TEXTS& texts)
{
    CScriptedSink sink;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), texts.title);
    for (QWidget* field : {static_cast<QWidget*>(dialog.List()), static_cast<QWidget*>(dialog.Description()),
                           static_cast<QWidget*>(dialog.Comment())})
        QVERIFY(BuddyLabelOf(&dialog, field));
    QCOMPARE(BuddyLabelOf(&dialog, dialog.List())->text(), texts.listLabel);
    QCOMPARE(BuddyLabelOf(&dialog, dialog.Description())->text(), texts.descriptionLabel);
    QCOMPARE(BuddyLabelOf(&dialog, dialog.Comment())->text(), QStringLiteral("&Comment:"));
    QCOMPARE(dialog.AddButton()->text(), texts.addButton);
    QCOMPARE(dialog.DeleteButton()->text(), texts.deleteButton);
    QVERIFY(dialog.template findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isDefault());
    QCOMPARE(dialog.List()->selectionMode(), QAbstractItemView::ExtendedSelection);

    // Empty description: told, and the description box takes the focus.
    dialog.List()->setFocus();
    QTest::mouseClick(dialog.AddButton(), Qt::LeftButton);
    QCOMPARE(sink.Texts(), std::vector<std::string>{texts.noDescription});
    QCOMPARE(QApplication::focusWidget(), dialog.Description());

    QTest::keyClicks(dialog.Description(), texts.typed);
    QTest::mouseClick(dialog.AddButton(), Qt::LeftButton);
    QCOMPARE(dialog.List()->topLevelItemCount(), 3);
    QCOMPARE(dialog.List()->topLevelItem(2)->text(0), QString::fromUtf8(texts.typed));
    dialog.Comment()->setPlainText(texts.comment);
    SaveShot(&dialog, texts.shot);
    dialog.accept();
    QCOMPARE(dialog.Edit().GetComment(), texts.comment.toStdString());
}
