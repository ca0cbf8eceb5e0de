#pragma once
// The counts the status line reads of the registered points a map shows: texts, pictures and the
// other items, albums, web pages. What one point adds follows the rule of the map it is drawn on,
// so that the drawers and a registration that puts a point on the map on screen count alike.
#include <array>
#include <string>

using PointTally = std::array<int, 4>;

// On the overviews and the guide maps: one count, by the point's kind (GetFileKind).
void TallyPointOfKind(PointTally& tally, int kind);

// On the sheet map: an album, a web page and a picture or other item once; a text once for a file
// named with its drive (":\") and once for one in the application folder ("@:").
void TallySheetPoint(PointTally& tally, const std::string& record);
