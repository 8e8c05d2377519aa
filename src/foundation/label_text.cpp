/*
 * Handles the "&" marks in label texts: one function finds the mnemonic, another gives the text as
 * shown, and the field prompt is built on the latter.
 */
#include "foundation/label_text.h"

#include "foundation/utf8.h"

std::uint32_t MnemonicOf(std::string_view text)
{
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] == '&') {
            ++i; // a shown "&"
            continue;
        }
        // The first single "&" decides: "A&&&B" passes over the pair and gives 'b'.
        std::size_t next = i + 1;
        std::uint32_t codePoint = 0;
        if (!NextUtf8(text, next, codePoint))
            return 0;
        return codePoint >= 'A' && codePoint <= 'Z' ? codePoint - 'A' + 'a' : codePoint;
    }
    return 0;
}

std::string WithoutMnemonic(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size())
            ++i; // the next one shows, whatever it is
        else if (text[i] == '&')
            continue;
        shown += text[i];
    }
    return shown;
}

std::string NamedFieldPrompt(std::string_view label, const std::string& prompt)
{
    std::string name = WithoutMnemonic(label);
    // Trailing spaces go first, so that "&Ratio: " is still seen to end in ":" and gets no second
    // colon.
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    if (name.empty())
        return prompt;
    return name.back() == ':' ? name + " " + prompt : name + ": " + prompt;
}
