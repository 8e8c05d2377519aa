#pragma once
// What the data editors' tests share: the user's files as bytes, to show
// that a refused change or a Cancel leaves them as they were, and typing into
// a field and leaving it as a user would.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

// Shows an editor over its owner and makes it the active window, as its
// modal run would.
inline void ShowEditor(QWidget* editor)
{
    editor->show();
    QApplication::setActiveWindow(editor);
    if (!QTest::qWaitForWindowActive(editor))
        qWarning("the editor did not become active");
}

// Every file under folder, by path, with its bytes.
inline std::map<std::string, std::string> FilesUnder(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> files;
    std::error_code error;
    if (!std::filesystem::exists(folder, error))
        return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            files[entry.path().string()] = std::string(std::istreambuf_iterator<char>(in), {});
        }
    return files;
}

// The field's text replaced by typing, as a user does.
inline void TypeInto(QLineEdit* field, const QString& text)
{
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, text);
}

// Typed, then left with Tab.
inline void TypeAndLeave(QLineEdit* field, const QString& text)
{
    TypeInto(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
}
