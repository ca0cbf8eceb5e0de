#pragma once
// Where a record (registered point, place name, route point) falls on the map: on the sheet
// layouts (one sheet, a block of sheets, explicit bounds) and on the regional overview. The answer
// is the record's value; the position goes to the frame's m_nPointX, m_nPointY, with x -1 when it
// is not drawn, and the record's texts to its placed-record fields.
#include "basemap/projection/OverviewPointPlacement.h"
#include "basemap/projection/SheetPointPlacement.h"

#include <optional>
#include <string>

struct MapDisplaySettings;
struct MapPosition;
struct SheetDrawState;

// How the sheet layout of the position's frame places points, from the cell's corner (pixels) and
// its south-west corner (arc-seconds) at the frame's point scales; none without a sheet layout.
std::optional<SheetPointPlacement> SheetPlacementOf(const MapPosition& position, const SheetDrawState& draw,
                                                    int offsetX, int offsetY, int westSeconds, int southSeconds);
// A record placed so; a point a hair north or west of the map is held at its edge, one beyond its
// far edges hidden. `index` thins the list at the frame's point level.
int ProjectRecordToSheet(const MapPosition& position, const MapDisplaySettings& spec, SheetDrawState& draw,
                         const std::string& record, int offsetX, int offsetY, int westSeconds, int southSeconds,
                         int index);
// On an overview or a prefecture map by the placement that map gives its registered points, so
// that a name stands on the pixel of a point at its place.
int ProjectRecordToRegion(const MapDisplaySettings& spec, const OverviewPointPlacement& placement, SheetDrawState& draw,
                          const std::string& record, int index);
