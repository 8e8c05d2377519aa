#pragma once
// What the checks of the data verification test share: tables read by
// position, exact keys, and the later records that repeat a record's key.
// Only the verification's own sources include this.
#include "dataset/data_file_manager.h"
#include "foundation/services.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

namespace verification {

inline constexpr const char* PASS_NONE = "pass, none\r\n";
inline constexpr const char* PASS_IGNORED = "pass, ignored\r\n";

inline CDataFileManager& Manager()
{
    CDataFileManager* manager = GetDataFileManager();
    assert(manager && "the application's data-file manager exists while the program runs");
    return *manager;
}

// An error count as the checks return it. The pairs of a key that tens of
// thousands of records share outnumber an int; held at the largest int, the
// count still says more than anyone reads.
inline int SaturatedCount(std::int64_t count)
{
    return static_cast<int>(std::min<std::int64_t>(count, std::numeric_limits<int>::max()));
}

// The records of a table from position 0 up to the first position that gives
// no record (the end, or an empty entry, which ends the table for the checks).
template <class Table> std::vector<typename Table::Record> ReadByPosition(const Table& table)
{
    std::vector<typename Table::Record> records;
    records.reserve(static_cast<std::size_t>(table.GetCount()));
    typename Table::Record record;
    for (int i = 0; table.GetRecord(record, i) == 0; ++i)
        records.push_back(record);
    return records;
}

// The values of one field over records, for "is there a record with ...".
template <class Record, class Value>
std::unordered_set<Value> ValuesOf(const std::vector<Record>& records, Value Record::*field)
{
    std::unordered_set<Value> values;
    values.reserve(records.size());
    for (const Record& record : records)
        values.insert(record.*field);
    return values;
}

// A real as a key part: equal exactly when the reals are equal (0 and -0
// alike), ordered so that equal keys sort together.
struct REAL_KEY {
    std::uint64_t bits = 0;
    auto operator<=>(const REAL_KEY&) const = default;
};

template <class T> auto KeyPart(const T& value)
{
    if constexpr (std::is_floating_point_v<T>)
        return REAL_KEY{std::bit_cast<std::uint64_t>(value == 0.0 ? 0.0 : static_cast<double>(value))};
    else
        return value;
}

template <class T> bool IsNotANumber(const T& value)
{
    if constexpr (std::is_floating_point_v<T>)
        return std::isnan(value);
    else
        return false;
}

// A record's key of the given fields, compared exactly; none when a real of it
// is not a number, for such a key equals no other, not even itself.
template <class... T>
auto ExactKey(const T&... parts) -> std::optional<std::tuple<decltype(KeyPart(parts))...>>
{
    if ((IsNotANumber(parts) || ...))
        return std::nullopt;
    return std::tuple(KeyPart(parts)...);
}

// For each position of a list of keys, the later positions with an equal key,
// in ascending order: what comparing every pair would find, in the order it
// would find it, after one sort. The sort and the grouping are compiled once
// for every kind of key (data_verification_support.cpp); a list of keys only
// says which positions have one and how two of them order.
class CLaterTwins {
public:
    template <class Key>
    explicit CLaterTwins(const std::vector<std::optional<Key>>& keys)
        : CLaterTwins(
              keys.size(), [&](int i) { return keys[static_cast<std::size_t>(i)].has_value(); },
              [&](int a, int b) {
                  return *keys[static_cast<std::size_t>(a)] < *keys[static_cast<std::size_t>(b)];
              })
    {
    }

    std::span<const int> Of(int position) const;

private:
    // count positions; keyed(i): whether position i has a key; less(a, b):
    // whether the key of a orders before that of b, both keyed, equal keys
    // being those that order before neither.
    CLaterTwins(std::size_t count, const std::function<bool(int)>& keyed,
                const std::function<bool(int, int)>& less);

    static constexpr int NO_KEY = -1;
    std::vector<int> m_Order;    // positions with a key, by key and then position
    std::vector<int> m_Rank;     // each position's place in m_Order
    std::vector<int> m_GroupEnd; // the end in m_Order of the positions sharing its key
};

// The keys of records, one per record, for CLaterTwins.
template <class Record, class KeyOf> auto KeysOf(const std::vector<Record>& records, KeyOf keyOf)
{
    std::vector<decltype(keyOf(records.front()))> keys;
    keys.reserve(records.size());
    for (const Record& record : records)
        keys.push_back(keyOf(record));
    return keys;
}

} // namespace verification
