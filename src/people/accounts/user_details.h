#pragma once
// The values and checks of the "Details" dialog: a name, a title and an
// eight-line address, for a new user at login, for the logged-in user's own
// details and for a customer. The dialog (user_details_dialog.h) only binds
// its fields to this.
#include "foundation/address.h"

#include <string>

class CUserDataFile;

class CUserDetails {
public:
    // The fields the dialog shows, top to bottom. The fifth address line has
    // none; it is kept as it was preset.
    enum class Field { None, Name, Title, Company, Address1, Address2, City, State, Zip, Phone };
    static constexpr Field FIELDS[] = {Field::Name,     Field::Title,    Field::Company,
                                       Field::Address1, Field::Address2, Field::City,
                                       Field::State,    Field::Zip,      Field::Phone};

    // The longest text a field takes, in characters (not bytes: the texts are
    // UTF-8).
    static int MaxLength(Field field);
    // The text a field edits.
    std::string& Text(Field field);
    const std::string& Text(Field field) const;

    // Presets name, title and the eight lines; the name is also the one the
    // user may keep (in any letter case) although it is taken.
    void SetDetails(const std::string& name, const std::string& title, const CAddress& address);
    const CAddress& GetAddress() const { return m_Address; }

    // The checks of OK, in order: an empty name ("Please enter a name."), an
    // empty company name ("Please enter a company name."), a name other than
    // the preset one (in any letter case) that a user of users already has
    // ("This name has already been used."; customers may not take a user's
    // name either). Shows the first failure's message and returns the field
    // that takes the focus; Field::None when all pass. Without a user table
    // no name counts as taken.
    Field Validate(const CUserDataFile* users) const;

    // Whether a character typed into the zip code box, whose text is
    // textNow, goes in: digits, backspace, blank, and '-' only when the text
    // has exactly five characters.
    static bool ZipCodeTakes(const std::string& textNow, char32_t typed);
    // Whether a character typed into the phone number box goes in: digits,
    // '-', backspace, blank, '(', ')' and '+'.
    static bool PhoneNumberTakes(char32_t typed);

    std::string m_Name;
    std::string m_Title;
    CAddress m_Address;
    std::string m_PresetName;
};

// Shows the Details dialog for details and keeps it open until its checks
// pass: true when the user pressed OK, details then holding what was entered.
// The dialogs show the real one; tests script the answers.
class CDetailsEditor {
public:
    virtual ~CDetailsEditor() = default;
    virtual bool Edit(CUserDetails& details) = 0;
};
