#pragma once
// The access levels a login gives. The numbers are the ones the levels are
// known by, in the guide's table and the login's feature counts: there is no
// level 2.
enum class AccessLevel : int { Sales = 0, Engineering = 1, Administrator = 3 };
