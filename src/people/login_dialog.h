#pragma once
// "Login": the disclaimer, a user name of at most 30 characters and an access
// code of at most 10, typed unseen. The login (people/accounts/user_login.h) presets it
// with the attempt before and reads both back after OK.
#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;

class CLoginDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int MAX_NAME_LENGTH = 30;
    static constexpr int DISCLAIMER_LINE_COUNT = 10;

    explicit CLoginDialog(QWidget* parent = nullptr);

    // UTF-8 both ways; a preset longer than its field's limit is cut to it.
    void SetName(const std::string& name);
    std::string GetName() const;
    void SetPassword(const std::string& password);
    std::string GetPassword() const;

    // The ten lines of the disclaimer, in order.
    static const char* const* DisclaimerLines();

    QLineEdit* NameEdit() const { return m_Name; }
    QLineEdit* PasswordEdit() const { return m_Password; }
    QLabel* Disclaimer() const { return m_Disclaimer; }

private:
    QLabel* m_Disclaimer;
    QLineEdit* m_Name;
    QLineEdit* m_Password;
};
