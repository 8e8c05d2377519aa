/*
 * Maps each field of the details to the string that stores it and decides which values and
 * keystrokes pass. Name and title have strings of their own; the other fields are lines of one
 * address, so an edit through Text shows up in GetAddress. SetDetails also records the name that
 * Validate later exempts from the duplicate check.
 */
#include "people/accounts/user_details.h"

#include "datafiles/user_data_file.h"
#include "foundation/messages.h"
#include "people/accounts/listed_names.h"
#include "people/string_ids.h"

#include <cassert>
#include <cstddef>

namespace {
// The address lines of the fields that edit one.
constexpr std::size_t COMPANY_LINE = 0;
constexpr std::size_t ADDRESS1_LINE = 1;
constexpr std::size_t ADDRESS2_LINE = 2;
constexpr std::size_t CITY_LINE = 3;
// Jumps from 3 to 5 because no field edits index 4; numbering on in sequence would put state, zip
// and phone one line too early.
constexpr std::size_t STATE_LINE = 5;
constexpr std::size_t ZIP_LINE = 6;
constexpr std::size_t PHONE_LINE = 7;

constexpr std::size_t ZIP_DIGITS_BEFORE_DASH = 5;

bool IsDigit(char32_t c)
{
    // ASCII digits only, whatever the locale; digits of other scripts are refused.
    return c >= U'0' && c <= U'9';
}
} // namespace

int CUserDetails::MaxLength(Field field)
{
    switch (field) {
    case Field::Name:
    case Field::Title:
        return 30;
    case Field::Company:
    case Field::Address1:
    case Field::Address2:
    case Field::City:
        return 40;
    case Field::State:
    case Field::Zip:
    case Field::Phone:
        return 20;
    case Field::None:
        break;
    }
    return 0;
}

std::string& CUserDetails::Text(Field field)
{
    // Casting the const away is allowed since this object is not const; the mapping of fields to
    // strings stays in one place.
    return const_cast<std::string&>(static_cast<const CUserDetails&>(*this).Text(field));
}

const std::string& CUserDetails::Text(Field field) const
{
    switch (field) {
    case Field::Name:
        return m_Name;
    case Field::Title:
        return m_Title;
    case Field::Company:
        return m_Address.m_Lines[COMPANY_LINE];
    case Field::Address1:
        return m_Address.m_Lines[ADDRESS1_LINE];
    case Field::Address2:
        return m_Address.m_Lines[ADDRESS2_LINE];
    case Field::City:
        return m_Address.m_Lines[CITY_LINE];
    case Field::State:
        return m_Address.m_Lines[STATE_LINE];
    case Field::Zip:
        return m_Address.m_Lines[ZIP_LINE];
    case Field::Phone:
        return m_Address.m_Lines[PHONE_LINE];
    case Field::None:
        break;
    }
    // Callers must not pass Field::None. A reference has to refer to something, so with asserts
    // compiled out the phone line is returned.
    assert(false && "Field::None edits no text");
    return m_Address.m_Lines[PHONE_LINE];
}

void CUserDetails::SetDetails(const std::string& name, const std::string& title, const CAddress& address)
{
    m_Name = name;
    // A copy apart from m_Name, which edits through Text change, so that Validate can still
    // recognise the name started with.
    m_PresetName = name;
    m_Title = title;
    m_Address = address;
}

CUserDetails::Field CUserDetails::Validate(const CUserDataFile* users) const
{
    if (m_Name.empty()) {
        ShowMessageBox(IDS_ENTER_NAME);
        return Field::Name;
    }
    if (m_Address.Company().empty()) {
        ShowMessageBox(IDS_ENTER_COMPANY_NAME);
        return Field::Company;
    }
    // With "Anna" preset, "ANNA" passes without a lookup, while "Bob" is refused if FindUser finds
    // it.
    if (users && !SameName(m_Name, m_PresetName) && users->FindUser(m_Name)) {
        ShowMessageBox(IDS_NAME_ALREADY_USED);
        return Field::Name;
    }
    return Field::None;
}

bool CUserDetails::ZipCodeTakes(const std::string& textNow, char32_t typed)
{
    // "12345" takes a dash; "1234" and "12345-", with four and six characters, do not.
    if (typed == U'-')
        return CharacterCount(textNow) == ZIP_DIGITS_BEFORE_DASH;
    return IsDigit(typed) || typed == U'\b' || typed == U' ';
}

bool CUserDetails::PhoneNumberTakes(char32_t typed)
{
    return IsDigit(typed) || typed == U'-' || typed == U'\b' || typed == U' ' || typed == U'(' ||
           typed == U')' || typed == U'+';
}
