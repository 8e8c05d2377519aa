#pragma once
// "Welcome to Torvane": greets the user after start-up and after a login,
// with shortcuts to the customers and to opening a configuration; it stays
// open behind them. "Continue" sets the user's welcome flag from "Don't
// display this welcome screen again"; closing it any other way leaves the
// flag as it was.
#include <QDialog>

#include <functional>

class CCurrentUser;
class QCheckBox;
class QShowEvent;
class QPushButton;

class CWelcome : public QDialog {
    Q_OBJECT
public:
    explicit CWelcome(CCurrentUser& user, QWidget* parent = nullptr);

    // What the two ">" buttons run: the Customer and the Open Configuration
    // commands. A button whose command is not set does nothing.
    void SetCustomerCommand(std::function<void()> command) { m_Customer = std::move(command); }
    void SetOpenConfigurationCommand(std::function<void()> command)
    {
        m_OpenConfiguration = std::move(command);
    }

    QPushButton* CustomerButton() const { return m_CustomerButton; }
    QPushButton* OpenConfigurationButton() const { return m_OpenButton; }
    QCheckBox* DontShowAgainCheck() const { return m_DontShowAgain; }
    QPushButton* ContinueButton() const { return m_Continue; }

    void accept() override;

protected:
    // Centred on the screen each time it shows: at start-up the main window
    // behind it is still taking its maximised size, so centring on it would
    // put the dialog off the middle.
    void showEvent(QShowEvent* event) override;

private:
    CCurrentUser& m_User;
    std::function<void()> m_Customer;
    std::function<void()> m_OpenConfiguration;
    QPushButton* m_CustomerButton = nullptr;
    QPushButton* m_OpenButton = nullptr;
    QCheckBox* m_DontShowAgain = nullptr;
    QPushButton* m_Continue = nullptr;
};
