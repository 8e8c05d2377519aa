/*
 * Plans how a user's records combine with shipped or cached ones, working on key texts alone and
 * returning indexes, so the caller moves the records itself. OverlayUserPart queues the shipped
 * records by key, lets each deletion take one, matches user records against those set aside before
 * the untouched ones, and then writes out the order. MergeCachedUserRecords places records lost
 * from a CSV by their surviving neighbours in the cache. Neither keeps state between calls.
 */
#include "datafiles/user_part_overlay.h"

#include <deque>
#include <unordered_map>
#include <unordered_set>

namespace {

// Indexes by key, first first; each taken once.
class CIndexQueues {
public:
    void Add(const std::string& key, int index) { m_Queues[key].push_back(index); }
    // The first index of key not taken yet, taken; -1 when none.
    int Take(const std::string& key)
    {
        const auto found = m_Queues.find(key);
        // A queue stays in the map after its last index is taken, so emptiness is tested too:
        // front() on an empty deque is undefined.
        if (found == m_Queues.end() || found->second.empty())
            return -1;
        const int index = found->second.front();
        found->second.pop_front();
        return index;
    }

private:
    std::unordered_map<std::string, std::deque<int>> m_Queues;
};

} // namespace

USER_PART_OVERLAY OverlayUserPart(const std::vector<std::string>& shippedKeys,
                                  const std::vector<std::string>& userKeys,
                                  const std::vector<std::string>& deletedKeys)
{
    USER_PART_OVERLAY plan;
    const int shipped = static_cast<int>(shippedKeys.size());
    CIndexQueues open;
    for (int i = 0; i < shipped; ++i)
        open.Add(shippedKeys[static_cast<std::size_t>(i)], i);

    constexpr int KEPT = -1;
    constexpr int SET_ASIDE = -2;
    std::vector<int> standIn(shippedKeys.size(), KEPT);
    CIndexQueues setAside;
    for (const std::string& key : deletedKeys) {
        // With shipped keys A, A and one deletion of A, only index 0 is set aside; a deletion that
        // matches nothing is ignored.
        if (const int index = open.Take(key); index >= 0) {
            standIn[static_cast<std::size_t>(index)] = SET_ASIDE;
            setAside.Add(key, index);
        }
    }
    std::unordered_set<std::string> userKeysSeen;
    std::vector<int> ownRecords;
    for (int u = 0; u < static_cast<int>(userKeys.size()); ++u) {
        const std::string& key = userKeys[static_cast<std::size_t>(u)];
        if (!userKeysSeen.insert(key).second) {
            plan.repeated.push_back(u);
            continue;
        }
        // Shipped A, B with A deleted and a user record A: standIn[0] becomes 2 + 0, and the order
        // comes out as 2, 1.
        if (const int index = setAside.Take(key); index >= 0) {
            standIn[static_cast<std::size_t>(index)] = shipped + u;
        } else if (const int unlisted = open.Take(key); unlisted >= 0) {
            standIn[static_cast<std::size_t>(unlisted)] = shipped + u;
            plan.standIns.push_back(unlisted);
        } else {
            ownRecords.push_back(shipped + u);
        }
    }

    plan.order.reserve(shippedKeys.size() + userKeys.size());
    for (int i = 0; i < shipped; ++i) {
        const int by = standIn[static_cast<std::size_t>(i)];
        if (by == KEPT)
            plan.order.emplace_back(i, RecordPart::Base);
        else if (by != SET_ASIDE)
            plan.order.emplace_back(by, RecordPart::UserOverBase);
    }
    for (const int u : ownRecords)
        plan.order.emplace_back(u, RecordPart::User);
    return plan;
}

std::vector<int> MergeCachedUserRecords(const std::vector<std::string>& csvKeys,
                                        const std::vector<std::string>& cacheKeys)
{
    const int fromCsv = static_cast<int>(csvKeys.size());
    std::unordered_map<std::string, int> csvIndex; // the first CSV record of each key
    // Runs backwards so that the first of several equal keys is written last and wins.
    for (int i = fromCsv - 1; i >= 0; --i)
        csvIndex[csvKeys[static_cast<std::size_t>(i)]] = i;

    // after[i + 1]: the cache records put back after CSV record i; after[0]
    // those put first.
    std::vector<std::vector<int>> after(csvKeys.size() + 1);
    std::unordered_set<std::string> putBack;
    // -1 selects after[0], for lost records that precede every survivor.
    int anchor = -1;
    for (int j = 0; j < static_cast<int>(cacheKeys.size()); ++j) {
        const std::string& key = cacheKeys[static_cast<std::size_t>(j)];
        if (const auto found = csvIndex.find(key); found != csvIndex.end()) {
            anchor = found->second;
            continue;
        }
        // CSV A, C and cache A, B, C: B follows anchor 0, goes into after[1] as 2 + 1, and the
        // result is 0, 3, 1.
        if (putBack.insert(key).second)
            after[static_cast<std::size_t>(anchor + 1)].push_back(fromCsv + j);
    }

    std::vector<int> merged;
    merged.reserve(csvKeys.size() + putBack.size());
    merged.insert(merged.end(), after[0].begin(), after[0].end());
    for (int i = 0; i < fromCsv; ++i) {
        merged.push_back(i);
        const auto& following = after[static_cast<std::size_t>(i + 1)];
        merged.insert(merged.end(), following.begin(), following.end());
    }
    return merged;
}
