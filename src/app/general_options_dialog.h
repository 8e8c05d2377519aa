#pragma once
// "Options": whether the welcome dialog follows start-up and a login. It
// shows the user's welcome flag and sets it on OK; the logout writes it to
// the user's record.
#include <QDialog>

class CCurrentUser;
class QCheckBox;

class CGeneralOptionsDialog : public QDialog {
    Q_OBJECT
public:
    explicit CGeneralOptionsDialog(CCurrentUser& user, QWidget* parent = nullptr);

    QCheckBox* WelcomeCheck() const { return m_Welcome; }

    void accept() override;

private:
    CCurrentUser& m_User;
    QCheckBox* m_Welcome;
};
