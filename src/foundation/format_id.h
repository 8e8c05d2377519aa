#pragma once
// The identifier of a text of the string table that the program fills with
// printf arguments: one declared FORMAT(name, identifier, "text") in its
// strings*.inc, where the other texts, labels that nothing formats, are
// declared TEXT and named by a plain unsigned. FormatText and
// LoadFormatOrThrow take only this, so a label cannot be handed to them, and
// the string table checks the conversions of a translation for these texts
// only.
struct FormatId {
    constexpr explicit FormatId(unsigned identifier) : id(identifier) {}
    friend constexpr bool operator==(FormatId, FormatId) = default;

    unsigned id;
};
