// The kind of a place name judged from the characters it holds, and the filter that hides the
// names of the classes the user switched off. Texts are searched as whole characters, so a
// character is never found across the bytes of two others.
#include "app/placenames/PlaceNameKinds.h"

#include "app/settings/MapDisplaySettings.h"

#include <initializer_list>
#include <string_view>

namespace {

constexpr std::string_view kFullWidthBlank = "　";

// True when any one of the parts occurs anywhere in the name. An empty list gives false.
bool HoldsAny(std::string_view name, std::initializer_list<std::string_view> parts)
{
    for (std::string_view part : parts)
        if (name.find(part) != std::string_view::npos)
            return true;
    return false;
}

// A name shorter than the blank gives false, because the prefix taken is then shorter than the
// blank.
bool StartsWithFullWidthBlank(std::string_view name)
{
    return name.substr(0, kFullWidthBlank.size()) == kFullWidthBlank;
}

// Indexes of m_anPlaceNameKind.
enum PlaceNameClass { kSeas = 1, kLakes, kIslands, kMountains, kValleys, kRivers, kTowns, kBays, kCapes };

// What FilterPlaceName returns for a name that no switched-on class accepts.
constexpr int kHidden = -1;

} // namespace

int PlaceNameKind(const std::string& name)
{
    // The checks run in order and the first match wins, so a name holding both 駅 and 山 is 3.
    if (HoldsAny(name, {"駅"}))
        return 3;
    const bool town = HoldsAny(name, {"市", "町"});
    // A town name that also holds 山 or 湖 stays 2 rather than becoming a natural feature.
    if (town && HoldsAny(name, {"山", "湖"}))
        return 2;
    // A name starting with a full-width blank also counts as a natural feature. Anything unmatched
    // falls through to 2.
    if (HoldsAny(name, {"湖", "山", "峰", "岳"}) || StartsWithFullWidthBlank(name) ||
        HoldsAny(name, {"嶺", "峠", "乗越", "嶽", "プリ"}))
        return 1;
    return 2;
}

// Classes are tried in a fixed order and the first rule that matches decides, so a later class
// never sees a name that an earlier one hid.
int FilterPlaceName(const MapDisplaySettings& spec, const std::string& name)
{
    const auto on = [&](PlaceNameClass kind) { return spec.m_anPlaceNameKind[kind] == 1; };
    // With towns off, every town or station name is hidden at once. With towns on, such names
    // return 2 or 3 before any other class is tried.
    if (spec.m_anPlaceNameKind[kTowns] == 0) {
        if (HoldsAny(name, {"市", "町", "村", "駅", "ＨＷ"}))
            return kHidden;
    } else {
        if (HoldsAny(name, {"市", "町", "村"}))
            return 2;
        if (HoldsAny(name, {"駅", "ＨＷ"}))
            return 3;
    }
    // While seas are on, a name with 山 is hidden here even when mountains are on: 海山 returns -1.
    if (on(kSeas)) {
        if (HoldsAny(name, {"山"}))
            return kHidden;
        if (HoldsAny(name, {"海", "洋"}))
            return 2;
    }
    if (on(kLakes)) {
        if (HoldsAny(name, {"山"}))
            return kHidden;
        if (HoldsAny(name, {"湖", "池"}))
            return 2;
    }
    if (on(kIslands)) {
        if (HoldsAny(name, {"山"}))
            return kHidden;
        if (HoldsAny(name, {"島"}))
            return 2;
    }
    if (on(kMountains) && (HoldsAny(name, {"山", "峰", "岳", "嶺", "峠", "乗越", "嶽", "プリ", "尾根"}) ||
                           StartsWithFullWidthBlank(name)))
        return 1;
    // Valleys reject river and mountain names first, so 谷川 is hidden even if rivers are on.
    if (on(kValleys)) {
        if (HoldsAny(name, {"川", "河", "山", "岳"}))
            return kHidden;
        if (HoldsAny(name, {"谷", "沢"}))
            return 2;
    }
    if (on(kRivers)) {
        if (HoldsAny(name, {"山"}))
            return kHidden;
        if (HoldsAny(name, {"川", "河"}))
            return 2;
    }
    if (on(kBays) && HoldsAny(name, {"湾", "潟"}))
        return 2;
    if (on(kCapes) && HoldsAny(name, {"岬"}))
        return 2;
    // A name that no enabled class claims is hidden.
    return kHidden;
}
