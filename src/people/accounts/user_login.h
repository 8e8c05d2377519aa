#pragma once
// Logging a user in and out. The logged-in user (CCurrentUser) is a plain
// record of the core; the steps that read and write it from the User and
// Address tables live here, with what they ask of the person behind an
// interface, so that they run without a window in the tests.
//
// A login needs a user name and one of the installation's three access codes;
// the code decides the access level (0, 1 or 3). A name not yet in the User
// table becomes a new user once the person confirms it and fills in the
// details. The current user, the access level included, changes only when a
// login succeeds: a failed or cancelled attempt leaves both as they were.
//
// A typed code is never put into a message or anywhere else it could be read
// back; it is only handed to the access-code check.
#include <string>

class CAccessCodeCheck;
class CAddress;
class CAddressDataFile;
class CCurrentUser;
class CFeatureTracker;
class CUnitSettings;
class CUserDataFile;

// What the login asks of the person; the program shows dialogs, tests script
// the answers. Each returns true for OK.
class CLoginPrompts {
public:
    virtual ~CLoginPrompts() = default;
    // The login box, showing name and password as the attempt before left them
    // (empty the first time); on OK both hold what was entered.
    virtual bool ShowLoginDialog(std::string& name, std::string& password) = 0;
    // The details of a new user, preset with the name typed at login, an empty
    // title and an empty address; on OK the three hold what was entered.
    virtual bool ShowUserDetails(std::string& name, std::string& title, CAddress& address) = 0;
    // The units dialog over a copy of the user's units; on OK units holds the
    // new choices.
    virtual bool ShowUnits(CUnitSettings& units) = 0;
};

class CUserLogin {
public:
    // LoginExistingUser: the typed code is none of the access codes (or none
    // is set).
    static constexpr int INVALID_CODE = -2;
    // LoginNewUser: the typed code is none of the access codes, or the person
    // declined or cancelled.
    static constexpr int NOT_CREATED = -1;

    // All referenced, none owned; they must outlive this object.
    CUserLogin(CCurrentUser& user, CUserDataFile& users, CAddressDataFile& addresses,
               CFeatureTracker& features, const CAccessCodeCheck& codes, CLoginPrompts& prompts);

    // Shows the login box until a user is logged in (true, the login's feature
    // counted) or the person cancels (false, the current user as before).
    // Each new showing keeps the name and password of the attempt before.
    [[nodiscard]] bool Login();

    // Logs in the user of that name (any letter case; the current user then
    // holds the name as stored): 0; INVALID_CODE, with "Invalid password."
    // shown (or, while no codes are set, how to set them, and while those
    // stored cannot be used, which file and why); any other non-zero
    // value when there is no such user or its address record is missing
    // (nothing shown).
    [[nodiscard]] int LoginExistingUser(const std::string& name, const std::string& password);

    // Asks whether to create a new user, takes the details and adds the user
    // with a new address (AddressId the largest plus one, English units, the
    // welcome screen on), then logs it in: 0; NOT_CREATED; or the non-zero
    // code of the failed add, which the tables have explained in a message
    // before "The attempt to create a new user has been unsuccessful.", or
    // alone for a save refused (ADD_SAVE_FAILED): the table's message names
    // the file and why.
    [[nodiscard]] int LoginNewUser(const std::string& name, const std::string& password);

    // Writes the user's units and welcome flag back to its record (saved) and
    // empties the name. Nothing is written while nobody is logged in, and a
    // failed write shows nothing. Access level, title, address and units stay.
    void Logout();

    // The units dialog over the user's units: true when OK put new units in
    // force. They reach the user record at the next logout.
    [[nodiscard]] bool EditUnits();

private:
    CCurrentUser& m_User;
    CUserDataFile& m_Users;
    CAddressDataFile& m_Addresses;
    CFeatureTracker& m_Features;
    const CAccessCodeCheck& m_Codes;
    CLoginPrompts& m_Prompts;
};
