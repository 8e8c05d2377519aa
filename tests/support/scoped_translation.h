#pragma once
// A translation of the string table for a test's length: taken away when the
// test ends, however it ends, so that no later test reads translated texts.
#include "foundation/string_table.h"

#include <string>
#include <unordered_map>
#include <vector>

class CScopedTranslation {
public:
    // texts must outlive this: the table reads them where they are.
    explicit CScopedTranslation(const std::unordered_map<unsigned, std::string>& texts)
        : m_Refused(SetStringTranslation(&texts))
    {
    }
    ~CScopedTranslation() { SetStringTranslation(nullptr); }
    CScopedTranslation(const CScopedTranslation&) = delete;
    CScopedTranslation& operator=(const CScopedTranslation&) = delete;

    // The texts the table refused, as SetStringTranslation gives them.
    const std::vector<unsigned>& Refused() const { return m_Refused; }

private:
    std::vector<unsigned> m_Refused;
};
