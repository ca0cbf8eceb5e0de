#include "app/settings/KeywordSettings.h"

#include "platform/sys/ProfileStore.h"
#include "platform/text/Format.h"

#include <vector>

void WriteKeywordSettings(const KeywordSettings& settings, const KeywordSettings& shown)
{
    // A value as the dialog showed it is written as read: another window's change of it stays.
    std::vector<vd::ProfileEntry> entries;
    const auto add = [&](std::string key, std::string value, const std::string& before) {
        const bool asRead = value == before;
        entries.push_back({"System", std::move(key), std::move(value), asRead});
    };
    for (int k = 0; k < 3; ++k)
        add(vd::format("Key%d", k + 1), settings.keys[k], shown.keys[k]);
    for (int c = 0; c < 4; ++c)
        add(vd::format("Ctgry%d", c), settings.categories[c], shown.categories[c]);
    for (int n = 0; n < 6; ++n)
        add(vd::format("KeyCount%d", n + 1), std::to_string(settings.counts[n]), std::to_string(shown.counts[n]));
    vd::ProfileStore().writeAll(entries);
}
