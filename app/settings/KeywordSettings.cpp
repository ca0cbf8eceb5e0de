/*
 * Reads and writes the keyword settings in the profile's System section, with one key per array
 * slot. Reading refreshes the store first, so a value saved by another window is seen. Writing
 * gathers all thirteen entries and saves them in one call, and it marks each entry whose value
 * equals what the dialog showed.
 */
#include "app/settings/KeywordSettings.h"

#include "platform/sys/ProfileStore.h"
#include "platform/text/Format.h"

#include <vector>

namespace {

constexpr const char* kProfileSystemSection = "System";

// Key and count names are numbered from 1 but category names from 0: keys[0] is Key1, counts[0] is
// KeyCount1 and categories[0] is Ctgry0.
std::string KeyName(int k) { return vd::format("Key%d", k + 1); }
std::string CategoryName(int c) { return vd::format("Ctgry%d", c); }
std::string CountName(int n) { return vd::format("KeyCount%d", n + 1); }

} // namespace

KeywordSettings ReadKeywordSettings(const KeywordSettings& absent)
{
    const vd::ProfileStore profile;
    profile.refresh();
    KeywordSettings settings;
    for (int k = 0; k < 3; ++k)
        settings.keys[k] = profile.getString(kProfileSystemSection, KeyName(k), absent.keys[k]);
    for (int c = 0; c < 4; ++c)
        settings.categories[c] = profile.getString(kProfileSystemSection, CategoryName(c), absent.categories[c]);
    for (int n = 0; n < 6; ++n)
        settings.counts[n] = profile.getInt(kProfileSystemSection, CountName(n), absent.counts[n]);
    return settings;
}

void WriteKeywordSettings(const KeywordSettings& settings, const KeywordSettings& shown)
{
    // A value as the dialog showed it is written as read: another window's change of it stays.
    std::vector<vd::ProfileEntry> entries;
    const auto add = [&](std::string key, std::string value, const std::string& before) {
        const bool asRead = value == before;
        entries.push_back({kProfileSystemSection, std::move(key), std::move(value), asRead});
    };
    for (int k = 0; k < 3; ++k)
        add(KeyName(k), settings.keys[k], shown.keys[k]);
    for (int c = 0; c < 4; ++c)
        add(CategoryName(c), settings.categories[c], shown.categories[c]);
    for (int n = 0; n < 6; ++n)
        add(CountName(n), std::to_string(settings.counts[n]), std::to_string(shown.counts[n]));
    vd::ProfileStore().writeAll(entries);
}
