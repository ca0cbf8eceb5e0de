/*
 * Sorts points into four counters by kind; on the sheet map, a text point counts once for each
 * path form in its record.
 */
#include "view/common/PointTally.h"

#include "dialogs/files/FileKind.h"

namespace {

constexpr std::size_t kTexts = 0, kOthers = 1, kAlbums = 2, kWebPages = 3;
constexpr int kAlbumKind = 8, kTextKind = 9, kWebPageKind = 10;

} // namespace

void TallyPointOfKind(PointTally& tally, int kind)
{
    ++tally[kind == kTextKind ? kTexts : kind == kAlbumKind ? kAlbums : kind == kWebPageKind ? kWebPages : kOthers];
}

void TallySheetPoint(PointTally& tally, const std::string& record)
{
    const int kind = GetFileKind(record);
    if (kind != kTextKind) {
        TallyPointOfKind(tally, kind);
        return;
    }
    // A text record holding both forms counts twice, and one holding neither is not counted.
    if (record.find(":\\") != std::string::npos)
        ++tally[kTexts];
    if (record.find("@:") != std::string::npos)
        ++tally[kTexts];
}
