#include "people/accounts/user_login.h"

#include "datafiles/address_data_file.h"
#include "datafiles/data_file_results.h"
#include "datafiles/user_data_file.h"
#include "foundation/current_user.h"
#include "foundation/feature_tracker.h"
#include "foundation/message_sink.h"
#include "foundation/messages.h"
#include "foundation/string_table.h"
#include "people/accounts/access_codes.h"
#include "people/string_ids.h"

#include <optional>

namespace {

int loginFeature(AccessLevel level)
{
    switch (level) {
    case AccessLevel::Sales:
        return FEATURE_LOGIN_SALES;
    case AccessLevel::Engineering:
        return FEATURE_LOGIN_ENGG;
    case AccessLevel::Administrator:
        return FEATURE_LOGIN_ADMIN;
    }
    return FEATURE_LOGIN_ADMIN;
}

// The level of the typed code. When there is none the person is told why:
// while the installation has no usable codes, every code is refused, and
// "Invalid password." would send them guessing; codes that are there but
// cannot be used are told as such, with the file and the reason, since
// setting them anew would not do.
[[nodiscard]] std::optional<AccessLevel> levelOfCode(const CAccessCodeCheck& codes,
                                                     const std::string& password)
{
    if (!codes.AreSet()) {
        if (const std::string problem = codes.KeyFileProblem(); !problem.empty())
            ShowMessage(FormatText(IDS_ACCESS_CODES_UNUSABLE, problem.c_str()), MB_OK | MB_ICONWARNING,
                        IDS_ACCESS_CODES_UNUSABLE.id);
        else
            ShowMessage(LoadStringOrThrow(IDS_NO_ACCESS_CODES), MB_OK | MB_ICONWARNING, IDS_NO_ACCESS_CODES);
        return std::nullopt;
    }
    if (const std::optional<AccessLevel> level = codes.LevelFor(password))
        return level;
    ShowMessageBox(IDS_INVALID_PASSWORD);
    return std::nullopt;
}

void takeOver(CCurrentUser& current, const CUserData& user, const CAddressData& address, AccessLevel level)
{
    current.m_Name = user.m_Name;
    current.m_Title = user.m_Title;
    current.m_Units = user.m_Units;
    current.m_ShowWelcome = user.m_EnableWelcome;
    current.m_Address.SetFromAddressData(address);
    current.SetAccessLevel(level);
}

} // namespace

CUserLogin::CUserLogin(CCurrentUser& user, CUserDataFile& users, CAddressDataFile& addresses,
                       CFeatureTracker& features, const CAccessCodeCheck& codes, CLoginPrompts& prompts)
    : m_User(user), m_Users(users), m_Addresses(addresses), m_Features(features), m_Codes(codes),
      m_Prompts(prompts)
{
}

bool CUserLogin::Login()
{
    // Kept across the attempts, so that the box shows the last one again;
    // the code is wiped once the login is over, either way.
    std::string name;
    struct TYPED_CODE {
        std::string text;
        ~TYPED_CODE() { ForgetSecret(text); }
    } password;
    for (;;) {
        if (!m_Prompts.ShowLoginDialog(name, password.text))
            return false;
        int result = LoginExistingUser(name, password.text);
        if (result == INVALID_CODE)
            continue;
        if (result != 0)
            result = LoginNewUser(name, password.text);
        if (result == 0) {
            m_Features.UseFeature(loginFeature(m_User.GetAccessLevel()));
            return true;
        }
    }
}

int CUserLogin::LoginExistingUser(const std::string& name, const std::string& password)
{
    const std::optional<AccessLevel> level = levelOfCode(m_Codes, password);
    if (!level)
        return INVALID_CODE;
    CUserData user;
    if (const int found = m_Users.GetUser(user, name); found != DF_SUCCESS)
        return found;
    CAddressData address;
    if (const int found = m_Addresses.GetAddress(address, user.m_AddressId); found != DF_SUCCESS)
        return found;

    Logout();
    // Logging in again as the same user: the logout has just written the
    // units and welcome flag of this session to the record, and the copy
    // read above would take them back.
    if (CUserData written; m_Users.GetUser(written, name) == DF_SUCCESS)
        user = written;
    takeOver(m_User, user, address, *level);
    return 0;
}

int CUserLogin::LoginNewUser(const std::string& name, const std::string& password)
{
    const std::optional<AccessLevel> level = levelOfCode(m_Codes, password);
    if (!level)
        return NOT_CREATED;
    if (ShowMessage(LoadStringOrThrow(IDS_CREATE_NEW_USER), MB_YESNO | MB_ICONQUESTION,
                    IDS_CREATE_NEW_USER) != IDYES)
        return NOT_CREATED;

    std::string newName = name;
    std::string title;
    CAddress block;
    if (!m_Prompts.ShowUserDetails(newName, title, block)) {
        ShowMessageBox(IDS_NEW_USER_FAILED);
        return NOT_CREATED;
    }
    CUserData user;
    user.m_Name = newName;
    user.m_Title = title;
    user.m_EnableWelcome = true; // and English units, as constructed
    // Checks the name before anything is added and takes the address back
    // when the user cannot be added; the tables say what went wrong. A save
    // refused is told once, by the table that refused it, naming the file.
    if (const int added = m_Users.AddUserWithAddress(user, block, m_Addresses, true); added != DF_SUCCESS) {
        if (added != ADD_SAVE_FAILED)
            ShowMessageBox(IDS_NEW_USER_FAILED);
        return added;
    }
    // The user takes the stored form (commas as blanks) of both records.
    CAddressData address;
    if (m_Addresses.GetAddress(address, user.m_AddressId) != DF_SUCCESS)
        block.CopyToAddressData(address);

    Logout();
    takeOver(m_User, user, address, *level);
    return 0;
}

void CUserLogin::Logout()
{
    if (!m_User.IsLoggedIn())
        return;
    if (CUserData user; m_Users.GetUser(user, m_User.m_Name) == DF_SUCCESS) {
        user.m_EnableWelcome = m_User.m_ShowWelcome;
        user.m_Units = m_User.m_Units;
        // Not reported: it happens on the way out of the program or to
        // another user, and costs no more than this session's choices.
        static_cast<void>(m_Users.ModifyUser(m_User.m_Name, user, true));
    }
    m_User.m_Name.clear();
}

bool CUserLogin::EditUnits()
{
    CUnitSettings units = m_User.m_Units;
    if (!m_Prompts.ShowUnits(units))
        return false;
    m_User.m_Units = units;
    return true;
}
