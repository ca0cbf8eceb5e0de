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

// None where the map cannot tell a place: an overview that places no points, or a pixel off its
// projection.
std::optional<CursorTexts> ClickedPlace(const MapPosition& position, const SheetDrawState& draw,
                                        const ViewNavigation& nav, int x, int y);
