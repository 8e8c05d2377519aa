#pragma once
// The language module while the program runs: a compiled Qt translation that
// replaces every text shown, the windows' through Qt's translator and the
// string table's through its translation map. Loaded before the first window
// is built; what it lacks, and what it cannot be read for, stays as built in.
#include <QByteArray>
#include <QTranslator>

#include <string>
#include <unordered_map>
#include <vector>

class CLanguageModule {
public:
    // The context under which the string table's texts are translated, each
    // with its identifier in decimal as the disambiguation, so that equal
    // English texts of different meaning are translated apart.
    static constexpr const char* STRING_TABLE_CONTEXT = "StringTable";

    CLanguageModule() = default;
    // Takes the translation back out of the program.
    ~CLanguageModule();
    CLanguageModule(const CLanguageModule&) = delete;
    CLanguageModule& operator=(const CLanguageModule&) = delete;

    // Installs the contents of a language module (FindLanguageFile) as a
    // compiled Qt translation: true when it did. Contents that do not pass
    // CheckCompiledTranslation, or that Qt does not take, install nothing
    // and the program keeps its own texts. One module at a time: a second
    // Load replaces the first.
    [[nodiscard]] bool Load(const std::string& contents);
    bool IsLoaded() const { return m_Installed; }

    // The string table's identifiers whose translation was refused because
    // its printf conversions differ from the built-in text's (ascending).
    const std::vector<unsigned>& RefusedTexts() const { return m_Refused; }

private:
    void unload();

    QByteArray m_Data; // the translator reads these bytes in place
    QTranslator m_Translator;
    std::unordered_map<unsigned, std::string> m_Texts;
    std::vector<unsigned> m_Refused;
    bool m_Installed = false;
};
