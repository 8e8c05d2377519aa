/*
 * Sorts the positions that have a key so that equal keys stand side by side, then notes for each
 * position its place and where its run ends. A lookup is then a slice of the sorted list, with no
 * search. The spans it returns point into that list, so they must not outlive the object.
 */
#include "dataset/data_verification_support.h"

namespace verification {

CLaterTwins::CLaterTwins(std::size_t count, const std::function<bool(int)>& keyed,
                         const std::function<bool(int, int)>& less)
    : m_Rank(count, NO_KEY), m_GroupEnd(count, 0)
{
    for (std::size_t i = 0; i < count; ++i)
        if (keyed(static_cast<int>(i)))
            m_Order.push_back(static_cast<int>(i));
    std::sort(m_Order.begin(), m_Order.end(), [&](int a, int b) {
        if (less(a, b))
            return true;
        if (less(b, a))
            return false;
        // The tie-break keeps each run ascending, so whatever follows a position within its run is
        // also later in the table.
        return a < b;
    });
    for (std::size_t first = 0; first < m_Order.size();) {
        std::size_t end = first + 1;
        while (end < m_Order.size() && !less(m_Order[first], m_Order[end]))
            ++end;
        // Keys 5, 7, 5 sort as positions 0, 2, 1; positions 0 and 2 get the end 2, so Of(0) gives
        // {2} and Of(2) is empty.
        for (std::size_t k = first; k < end; ++k) {
            const auto position = static_cast<std::size_t>(m_Order[k]);
            m_Rank[position] = static_cast<int>(k);
            m_GroupEnd[position] = static_cast<int>(end);
        }
        first = end;
    }
}

std::span<const int> CLaterTwins::Of(int position) const
{
    const int rank = m_Rank[static_cast<std::size_t>(position)];
    if (rank == NO_KEY)
        return {};
    const int end = m_GroupEnd[static_cast<std::size_t>(position)];
    return {m_Order.data() + rank + 1, static_cast<std::size_t>(end - rank - 1)};
}

} // namespace verification
