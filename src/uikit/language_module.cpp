/*
 * Takes a compiled translation into the running program and back out again. Loading checks the
 * bytes, hands them to Qt's translator, then asks that translator for each built-in string and
 * gives the string table the resulting map. Both the translator and the map belong to the object,
 * so unloading detaches them before it ends.
 */
#include "uikit/language_module.h"

#include "foundation/compiled_translation.h"
#include "foundation/language_file.h"
#include "foundation/string_table.h"

#include <QCoreApplication>

#include <string>

CLanguageModule::~CLanguageModule()
{
    unload();
}

void CLanguageModule::unload()
{
    // The flag is set last in Load, so a refused load leaves nothing to undo here and a repeated
    // call does nothing.
    if (!m_Installed)
        return;
    QCoreApplication::removeTranslator(&m_Translator);
    // The string table was given a pointer to m_Texts, so it lets go before the map is emptied.
    SetStringTranslation(nullptr);
    m_Texts.clear();
    m_Refused.clear();
    m_Installed = false;
}

bool CLanguageModule::Load(const std::string& contents)
{
    // The earlier module goes even if the new contents are then refused.
    unload();
    if (contents.size() > MAX_LANGUAGE_FILE_BYTES)
        return false;
    const COMPILED_TRANSLATION checked = CheckCompiledTranslation(contents);
    if (!checked.problem.empty())
        return false;
    // Copied into the member because checked ends with this call.
    m_Data = QByteArray(checked.bytes.data(), static_cast<qsizetype>(checked.bytes.size()));
    if (m_Data.isEmpty() || !m_Translator.load(reinterpret_cast<const uchar*>(m_Data.constData()),
                                               static_cast<int>(m_Data.size()))) {
        m_Data.clear();
        return false;
    }
    QCoreApplication::installTranslator(&m_Translator);

    ForEachBuiltInString([this](unsigned id, const std::string& text) {
        if (text.empty())
            return;
        const std::string disambiguation = std::to_string(id);
        const QString translated =
            m_Translator.translate(STRING_TABLE_CONTEXT, text.c_str(), disambiguation.c_str());
        // An empty result means no translation was found; without an entry the built-in text
        // stays.
        if (!translated.isEmpty())
            m_Texts.emplace(id, translated.toStdString());
    });
    m_Refused = SetStringTranslation(&m_Texts);
    m_Installed = true;
    return true;
}
