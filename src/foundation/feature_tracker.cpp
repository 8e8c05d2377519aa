/*
 * Counts how often each feature is used and keeps the count, an active flag and three times in the
 * settings store, one key per feature under a common root. Init must run first: it names the
 * features, then loads each key or creates it with starting values. UseFeature then updates one
 * feature in memory and writes it back. A failed read or write sets m_Disabled, which turns later
 * calls into no-ops until Init runs again.
 */
#include "foundation/feature_tracker.h"

#include "foundation/settings_store.h"
#include "foundation/string_ids.h"
#include "foundation/string_table.h"

#include <cassert>
#include <charconv>
#include <ctime>
#include <optional>

namespace {

unsigned featureNameId(int index)
{
    if (index == FEATURE_AFTER_TREATMENT)
        return IDS_FEATURE_AFTER_TREATMENT;
    if (index == FEATURE_GEARING_RECOMMENDATION)
        return IDS_FEATURE_GEARING_RECOMMENDATION;
    // The names of features 0 to 25 follow the first one's in order.
    return IDS_FEATURE_CONFIG_AND_ROUTE_TESTS + static_cast<unsigned>(index);
}

// What the registry kept as a 32-bit DWORD: a whole number 0 to 4294967295
// and nothing else. Anything else was a value "of another type".
[[nodiscard]] std::optional<std::uint32_t> readDword(const CSettingsStore& settings, const std::string& key,
                                                     unsigned nameId)
{
    const auto text = settings.GetString(key, LoadStringOrThrow(nameId));
    if (!text || text->empty())
        return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text->data() + text->size();
    // Parsing into an unsigned type refuses a minus sign and reports 4294967296 as out of range;
    // the check on stop refuses trailing characters, so "12x" gives no value rather than 12.
    const auto [stop, error] = std::from_chars(text->data(), end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

[[nodiscard]] bool writeDword(CSettingsStore& settings, const std::string& key, unsigned nameId,
                              std::uint32_t value)
{
    return settings.SetString(key, LoadStringOrThrow(nameId), std::to_string(value));
}

// The times are kept in 32 bits, as the registry's DWORDs held them; read
// back, the high half is 0 (good until 2106).
std::uint32_t lowHalf(std::int64_t time)
{
    return static_cast<std::uint32_t>(time);
}

} // namespace

CFeatureTracker::CFeatureTracker(CSettingsStore& settings) : m_Settings(settings) {}

CFeatureTracker::~CFeatureTracker() = default;

std::string CFeatureTracker::featureKey(const CFeature& feature) const
{
    return m_RootPath + "\\" + feature.m_Name;
}

void CFeatureTracker::Init()
{
    m_Disabled = false;
    m_RootPath = LoadStringOrThrow(IDS_FEATURES_KEY);
    for (int i = 0; i < FEATURE_COUNT; ++i) {
        CFeature& feature = m_Features[static_cast<std::size_t>(i)];
        // Starting from a fresh record drops what an earlier Init loaded, so a second call reads
        // the store anew.
        feature = CFeature();
        feature.m_Id = i;
        feature.m_Name = LoadStringOrThrow(featureNameId(i));
    }
    // One write for the whole start: the first run creates 28 keys.
    const bool saved = m_Settings.Change([this] {
        if (!m_Settings.CreateKey(m_RootPath)) {
            m_Disabled = true;
            return;
        }
        // Once one feature fails, ReadFeature returns at once for the rest, which keep their
        // default state with only id and name set.
        for (CFeature& feature : m_Features)
            ReadFeature(feature);
    });
    if (!saved)
        m_Disabled = true;
}

void CFeatureTracker::ReadFeature(CFeature& feature)
{
    if (m_Disabled)
        return;
    const std::string key = featureKey(feature);
    if (!m_Settings.HasKey(key)) {
        CreateFeatureKey(feature);
        return;
    }
    const auto active = readDword(m_Settings, key, IDS_FEATURE_VALUE_ACTIVE);
    if (!active) {
        m_Disabled = true;
        return;
    }
    // A stored number other than 1, such as 0 or 2, makes the feature inactive without disabling
    // the tracker; a value that is missing or not a number disables it.
    feature.m_Active = *active == 1;
    const auto count = readDword(m_Settings, key, IDS_FEATURE_VALUE_COUNT);
    if (!count) {
        m_Disabled = true;
        return;
    }
    // A stored 4294967295 becomes -1 here; UseFeature converts it back to unsigned, adds 1 and
    // stores 0.
    feature.m_Count = static_cast<int>(*count);
    std::int64_t* times[] = {&feature.m_Accessed, &feature.m_Installed, &feature.m_Reset};
    const unsigned timeNames[] = {IDS_FEATURE_VALUE_ACCESSED, IDS_FEATURE_VALUE_INSTALLED,
                                  IDS_FEATURE_VALUE_RESET};
    // The two arrays pair up by index, so an entry added to one needs its partner at the same
    // place in the other.
    for (std::size_t i = 0; i < std::size(times); ++i) {
        const auto time = readDword(m_Settings, key, timeNames[i]);
        if (!time) {
            m_Disabled = true;
            return;
        }
        *times[i] = *time;
    }
}

void CFeatureTracker::CreateFeatureKey(CFeature& feature)
{
    if (m_Disabled)
        return;
    const std::string key = featureKey(feature);
    if (!m_Settings.CreateKey(key)) {
        m_Disabled = true;
        return;
    }
    const std::int64_t now = std::time(nullptr);
    feature.m_Active = true;
    feature.m_Count = 0;
    feature.m_Accessed = feature.m_Installed = feature.m_Reset = now;
    // The chain stops at the first failed write. During Init these calls run inside Change, so a
    // failure to save shows in the result of Change instead.
    const bool written = writeDword(m_Settings, key, IDS_FEATURE_VALUE_ACTIVE, 1) &&
                         writeDword(m_Settings, key, IDS_FEATURE_VALUE_COUNT, 0) &&
                         writeDword(m_Settings, key, IDS_FEATURE_VALUE_ACCESSED, lowHalf(now)) &&
                         writeDword(m_Settings, key, IDS_FEATURE_VALUE_INSTALLED, lowHalf(now)) &&
                         writeDword(m_Settings, key, IDS_FEATURE_VALUE_RESET, lowHalf(now));
    if (!written)
        m_Disabled = true;
}

void CFeatureTracker::UseFeature(int index)
{
    assert(index >= 0 && index < FEATURE_COUNT && "a feature index is 0 to 27");
    if (index < 0 || index >= FEATURE_COUNT || m_Disabled)
        return;
    CFeature& feature = m_Features[static_cast<std::size_t>(index)];
    if (!feature.m_Active)
        return;
    const std::string key = featureKey(feature);
    // A key that has vanished since Init stops the tracking instead of being created again with a
    // fresh count.
    if (!m_Settings.HasKey(key)) {
        m_Disabled = true;
        return;
    }
    const std::int64_t now = std::time(nullptr);
    // Counted as the 32-bit value it is kept in, so a count that reaches its
    // limit wraps instead of overflowing.
    feature.m_Count = static_cast<int>(static_cast<std::uint32_t>(feature.m_Count) + 1u);
    feature.m_Accessed = now;
    const bool saved = m_Settings.Change([&] {
        // Inside Change the setters answer true; the one write is Change's.
        static_cast<void>(writeDword(m_Settings, key, IDS_FEATURE_VALUE_COUNT,
                                     static_cast<std::uint32_t>(feature.m_Count)));
        static_cast<void>(writeDword(m_Settings, key, IDS_FEATURE_VALUE_ACCESSED, lowHalf(now)));
    });
    // The count in memory is already raised when the save fails and is not rolled back, but later
    // calls change nothing more.
    if (!saved)
        m_Disabled = true;
}
