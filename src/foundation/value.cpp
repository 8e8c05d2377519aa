#include "foundation/value.h"

#include "foundation/format.h"

#include <algorithm>

namespace {

// Widths and precisions outside 0 to 255 would make printf left-align or
// misread the pattern; the table never asks for them.
int fieldLimit(int n)
{
    return std::clamp(n, 0, 255);
}

std::string padded(const std::string& text, int width)
{
    return FormatC("%*s", fieldLimit(width), text.c_str());
}

} // namespace

std::string CDoubleValue::Format(int width, int precision) const
{
    const std::string pattern = FormatC("%%%d.%df", fieldLimit(width), fieldLimit(precision));
    return FormatDouble(m_Value, pattern.c_str());
}

std::string CLongValue::Format(int width, int) const
{
    const std::string pattern = FormatC("%%%dd", fieldLimit(width));
    return FormatInt(m_Value, pattern.c_str());
}

std::string CStringValue::Format(int width, int) const
{
    return padded(m_Text, width);
}

std::string CTimeValue::Format(int width, int) const
{
    return padded(FormatElapsedTime(m_Seconds), width);
}
