#pragma once
// The access levels a login gives. The numbers are the ones the levels are
// known by, in the guide's table and the login's feature counts: there is no
// level 2.
enum class AccessLevel : int { Sales = 0, Engineering = 1, Administrator = 3 };

// The level a stored number stands for. A number that is none of the three
// opens no more than the lowest level does.
constexpr AccessLevel AccessLevelFromNumber(int number)
{
    switch (number) {
    case static_cast<int>(AccessLevel::Engineering):
        return AccessLevel::Engineering;
    case static_cast<int>(AccessLevel::Administrator):
        return AccessLevel::Administrator;
    default:
        return AccessLevel::Sales;
    }
}
