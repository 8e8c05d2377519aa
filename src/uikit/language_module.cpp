#include "uikit/language_module.h"

#include "foundation/string_table.h"

#include <QCoreApplication>
#include <QFile>

#include <string>

namespace {

// Far above any translation of the program's texts (the template's some two
// thousand texts compile to well under a megabyte), and below what the
// translator can address: a larger file is no language module.
constexpr qint64 MAX_FILE_BYTES = 64 * 1024 * 1024;

} // namespace

CLanguageModule::~CLanguageModule() { unload(); }

void CLanguageModule::unload()
{
    if (!m_Installed)
        return;
    QCoreApplication::removeTranslator(&m_Translator);
    SetStringTranslation(nullptr);
    m_Texts.clear();
    m_Refused.clear();
    m_Installed = false;
}

bool CLanguageModule::Load(const std::filesystem::path& file)
{
    unload();
    QFile in(QString::fromStdString(file.string()));
    if (!in.open(QIODevice::ReadOnly) || in.size() > MAX_FILE_BYTES)
        return false;
    // Read from memory, not by name: QTranslator would try the name with ".qm"
    // added first and so could take another file than the one found.
    m_Data = in.readAll();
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
        if (!translated.isEmpty())
            m_Texts.emplace(id, translated.toStdString());
    });
    m_Refused = SetStringTranslation(&m_Texts);
    m_Installed = true;
    return true;
}
