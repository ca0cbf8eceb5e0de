/*
 * Reads and edits a numbered list of profile values in one section, the keys being the prefix plus
 * 1 to kNumberedListSize; every walk stops at the first empty value. values and add call refresh
 * on their store before walking the keys, and remove closes the gap it leaves by shifting later
 * entries down.
 */
#include "userdata/NumberedProfileList.h"

#include "platform/sys/ProfileStore.h"

#include <algorithm>

NumberedProfileList::NumberedProfileList(std::string section, std::string keyPrefix)
    : m_section(std::move(section)), m_prefix(std::move(keyPrefix))
{
}

std::string NumberedProfileList::value(int number) const
{
    return vd::ProfileStore().getString(m_section, key(number));
}

std::vector<std::string> NumberedProfileList::values() const
{
    const vd::ProfileStore profile;
    profile.refresh();
    std::vector<std::string> list;
    for (int number = 1; number <= kNumberedListSize; ++number) {
        std::string entry = profile.getString(m_section, key(number));
        if (entry.empty())
            break;
        list.push_back(std::move(entry));
    }
    return list;
}

bool NumberedProfileList::add(const std::string& path)
{
    vd::ProfileStore profile;
    profile.refresh();
    int number = 1;
    for (; number <= kNumberedListSize; ++number) {
        const std::string entry = profile.getString(m_section, key(number));
        if (entry.empty())
            break;
        if (entry == path)
            return false;
    }
    // When all 100 keys are full, the loop ends with number 101 and min makes it 100, so the last
    // entry is overwritten; a duplicate returns false before anything is written.
    return profile.writeString(m_section, key(std::min(number, kNumberedListSize)), path);
}

void NumberedProfileList::remove(int number)
{
    vd::ProfileStore profile;
    profile.writeString(m_section, key(number), "");
    // Removing 2 from [a, b, c] empties key 2, then moves c to key 2 and empties key 3, leaving
    // [a, c]; the shift stops at the first empty key.
    for (int next = number + 1; next <= kNumberedListSize; ++next) {
        const std::string entry = profile.getString(m_section, key(next));
        if (entry.empty())
            break;
        profile.writeString(m_section, key(next - 1), entry);
        profile.writeString(m_section, key(next), "");
    }
}
