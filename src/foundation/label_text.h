#pragma once
// The texts of labels and buttons as the windows write them: "&Ratio:" shows
// "Ratio:" with R underlined, and Alt+R reaches it; "&&" is one "&" shown.
// The message of a field that the program words itself begins with its
// label, so that the user knows which field it is about.
#include <cstdint>
#include <string>
#include <string_view>

// The character after the single "&" of text, as lower case when it is an
// ASCII letter; 0 when text has no mnemonic (none, a trailing "&", or only
// "&&").
std::uint32_t MnemonicOf(std::string_view text);

// text as it is shown: each single "&" dropped, "&&" shown as "&".
std::string WithoutMnemonic(std::string_view text);

// "<label> <prompt>" for a label ending in ":", else "<label>: <prompt>";
// the label as it is shown. The prompt alone when the label is empty.
std::string NamedFieldPrompt(std::string_view label, const std::string& prompt);
