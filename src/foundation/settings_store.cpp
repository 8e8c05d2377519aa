#include "foundation/settings_store.h"

#include "foundation/atomic_file.h"
#include "foundation/damaged_file.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace {

// Values and names may hold any text: backslash, line ends and '=' are escaped
// so that one line holds one value, and so is a name's first character when
// it would make the line read as a comment or a key.
std::string escape(const std::string& text, bool isName)
{
    std::string out;
    if (isName && !text.empty() && (text[0] == '[' || text[0] == ';'))
        out += '\\';
    for (char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '=':
            if (isName) {
                out += "\\e";
                break;
            }
            out += c;
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string unescape(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[++i];
        switch (next) {
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 'e':
            out += '=';
            break;
        default:
            out += next;
        }
    }
    return out;
}

// Finds the first '=' that is not escaped.
std::size_t findSeparator(const std::string& line)
{
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\')
            ++i;
        else if (line[i] == '=')
            return i;
    }
    return std::string::npos;
}

bool isBelow(const std::string& candidate, const std::string& key)
{
    return candidate.size() > key.size() + 1 && candidate.compare(0, key.size(), key) == 0 &&
           candidate[key.size()] == '\\';
}

} // namespace

// A file that cannot be read leaves the store empty, and a damaged one is
// moved aside; FoundDamage tells the callers that care.
CSettingsStore::CSettingsStore(std::filesystem::path file) : m_File(std::move(file))
{
    static_cast<void>(Load());
}

std::filesystem::path CSettingsStore::DefaultPath()
{
    if (const char* dir = std::getenv("TORVANE_CONFIG_HOME"); dir && *dir)
        return std::filesystem::path(dir) / "settings.ini";
    if (const char* dir = std::getenv("XDG_CONFIG_HOME"); dir && *dir)
        return std::filesystem::path(dir) / "torvane" / "settings.ini";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".config" / "torvane" / "settings.ini";
    return std::filesystem::path("torvane-settings.ini");
}

bool CSettingsStore::Load()
{
    m_Keys.clear();
    m_Writable = true;
    m_Damaged = false;
    std::error_code ec;
    const auto status = std::filesystem::status(m_File, ec);
    if (status.type() == std::filesystem::file_type::not_found)
        return true;
    if (!ec && status.type() == std::filesystem::file_type::regular) {
        std::ifstream in(m_File, std::ios::binary);
        if (in && parse(in))
            return true;
    }
    // Saving now would replace what we could not understand with nothing but
    // our defaults; keep it for the user, or else write nothing this run.
    m_Keys.clear();
    m_Damaged = true;
    m_Writable = SetDamagedFileAside(m_File, ec);
    return false;
}

std::filesystem::path CSettingsStore::BadFile() const
{
    return BadFileFor(m_File);
}

bool CSettingsStore::parse(std::istream& in)
{
    // Every line is one the store writes: blank, a comment, a key or a value.
    // Anything else is damage, and so is a key or a value met twice, which the
    // store never writes: a key line joined to the line after it, or a value
    // joined to the key line below, would otherwise hand one key's values to
    // the key before it (in the access codes' file, one level's salt and key
    // to another level).
    std::string line;
    std::map<std::string, std::string>* values = nullptr;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.find('\0') != std::string::npos)
            return false;
        if (line.find_first_not_of(" \t") == std::string::npos || line[0] == ';')
            continue;
        if (line.front() == '[') {
            // A name that starts with '[' is written escaped, so this is a key.
            if (line.size() < 2 || line.back() != ']')
                return false;
            const auto [entry, isNew] = m_Keys.try_emplace(unescape(line.substr(1, line.size() - 2)));
            if (!isNew)
                return false;
            values = &entry->second;
            continue;
        }
        const auto eq = findSeparator(line);
        if (eq == std::string::npos || !values)
            return false;
        if (!values->try_emplace(unescape(line.substr(0, eq)), unescape(line.substr(eq + 1))).second)
            return false;
    }
    return !in.bad();
}

bool CSettingsStore::changed()
{
    if (m_ChangeDepth > 0) {
        m_Pending = true;
        return true;
    }
    return save();
}

bool CSettingsStore::Change(const std::function<void()>& change)
{
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    };
    {
        Depth depth(m_ChangeDepth);
        change();
    }
    if (m_ChangeDepth > 0 || !m_Pending)
        return true;
    m_Pending = false;
    return save();
}

bool CSettingsStore::save() const
{
    if (!m_Writable)
        return false;
    std::ostringstream out;
    out << "; Torvane settings. Written by the program; edit only while it is closed.\n";
    for (const auto& [key, values] : m_Keys) {
        out << '[' << escape(key, false) << "]\n";
        for (const auto& [name, value] : values)
            out << escape(name, true) << '=' << escape(value, false) << '\n';
    }
    std::error_code ec;
    std::filesystem::create_directories(m_File.parent_path(), ec);
    return WriteFileAtomically(m_File, out.str());
}

std::optional<std::string> CSettingsStore::GetString(const std::string& key, const std::string& name) const
{
    const auto k = m_Keys.find(key);
    if (k == m_Keys.end())
        return std::nullopt;
    const auto v = k->second.find(name);
    if (v == k->second.end())
        return std::nullopt;
    return v->second;
}

std::string CSettingsStore::GetString(const std::string& key, const std::string& name,
                                      const std::string& fallback) const
{
    return GetString(key, name).value_or(fallback);
}

std::optional<long long> CSettingsStore::GetInt(const std::string& key, const std::string& name) const
{
    const auto text = GetString(key, name);
    if (!text)
        return std::nullopt;
    long long value = 0;
    const auto* end = text->data() + text->size();
    const auto [ptr, ec] = std::from_chars(text->data(), end, value);
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

long long CSettingsStore::GetInt(const std::string& key, const std::string& name, long long fallback) const
{
    return GetInt(key, name).value_or(fallback);
}

bool CSettingsStore::SetString(const std::string& key, const std::string& name, const std::string& value)
{
    // Writing the same value again would rewrite (and sync) the whole file
    // for nothing, as opening a document did for its recent-file entry.
    if (GetString(key, name) == value)
        return true;
    m_Keys[key][name] = value;
    return changed();
}

bool CSettingsStore::SetInt(const std::string& key, const std::string& name, long long value)
{
    return SetString(key, name, std::to_string(value));
}

bool CSettingsStore::DeleteValue(const std::string& key, const std::string& name)
{
    const auto k = m_Keys.find(key);
    if (k == m_Keys.end() || k->second.erase(name) == 0)
        return true;
    return changed();
}

bool CSettingsStore::DeleteKey(const std::string& key)
{
    bool removed = m_Keys.erase(key) > 0;
    for (auto it = m_Keys.begin(); it != m_Keys.end();) {
        if (isBelow(it->first, key)) {
            it = m_Keys.erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    return removed ? changed() : true;
}

bool CSettingsStore::CreateKey(const std::string& key)
{
    if (HasKey(key))
        return true;
    m_Keys[key];
    return changed();
}

bool CSettingsStore::HasKey(const std::string& key) const
{
    if (m_Keys.count(key))
        return true;
    for (const auto& [candidate, values] : m_Keys) {
        if (isBelow(candidate, key))
            return true;
    }
    return false;
}

std::vector<std::string> CSettingsStore::SubKeys(const std::string& key) const
{
    std::set<std::string> names;
    for (const auto& [candidate, values] : m_Keys) {
        if (!isBelow(candidate, key))
            continue;
        const std::string rest = candidate.substr(key.size() + 1);
        names.insert(rest.substr(0, rest.find('\\')));
    }
    return {names.begin(), names.end()};
}

std::vector<std::string> CSettingsStore::ValueNames(const std::string& key) const
{
    std::vector<std::string> names;
    if (const auto k = m_Keys.find(key); k != m_Keys.end()) {
        for (const auto& [name, value] : k->second)
            names.push_back(name);
    }
    return names;
}
