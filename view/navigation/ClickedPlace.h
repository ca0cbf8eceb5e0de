#pragma once
// The place a click on the map stands for, as the map on screen places its points: on a guide map
// the thousandths of its picture across and up, on a sheet map and on the whole country's, a
// region's or a prefecture's map the inverse of its point placement. A point written there is
// drawn on the clicked pixel again.
#include "view/navigation/CursorReadout.h"

#include <optional>

struct MapPosition;
struct SheetDrawState;
class ViewNavigation;

// The place pixel (x, y) of the shown map stands for, one rule for the pointer's read-out and a
// click. None where the map cannot tell a place: an overview drawn by no placement, or a pixel off
// its projection.
std::optional<CursorTexts> PlaceAtPixel(const MapPosition& position, const SheetDrawState& draw,
                                        const ViewNavigation& nav, int x, int y);

// The place a click registers or drops a point at: the pixel's place on a map that draws the
// registered points (none on an overview that draws other marks, such as the route index).
std::optional<CursorTexts> ClickedPlace(const MapPosition& position, const SheetDrawState& draw,
                                        const ViewNavigation& nav, int x, int y);

// Whether a place the pointer reads or a click takes is one of the shown map's: inside the window
// and, on a guide map, inside its picture, elsewhere inside the map's frame (the texts compared as
// texts of fixed width), where the map draws its points. The read-out shows no place outside it,
// and a registration or a drop there is refused.
bool PlaceOnShownMap(const MapPosition& position, const SheetDrawState& draw, const ViewNavigation& nav,
                     const CursorTexts& place, int x, int y, int clientWidth, int clientHeight);

// What a registration or a drop off the shown map tells, keeping the data file as it was.
inline constexpr const char* kRegistrationOffTheMapMessage =
    "ｸﾘｯｸした場所は地図の枠の外です。地点は登録されていません。";
inline constexpr const char* kDropOffTheMapMessage = "地図の枠の外には地点を移せません。地点は元の場所のままです。";
