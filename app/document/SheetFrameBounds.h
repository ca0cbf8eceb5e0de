#pragma once
// The frame texts of the map drawn: the current sheet, the block around its origin sheet, or the
// bounds given in arc-seconds, as the map position's frame says.
struct MapPosition;
struct SheetDrawState;

void SetFrameBounds(const MapPosition& position, SheetDrawState& draw, int north, int west, int south, int east);
