#include "app/registration/RecordPlacement.h"

#include "app/document/MapPosition.h"
#include "app/document/SheetDrawState.h"
#include "app/placenames/PlaceNameKinds.h"
#include "app/settings/MapDisplaySettings.h"
#include "basemap/projection/CoordinateText.h"
#include "userdata/PointThinning.h"
#include "userdata/RecordLines.h"

#include "platform/text/Numbers.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

namespace {

constexpr int kNoValue = -999;
// The sheet layouts' far limits of a position, before the frame's own size is counted.
constexpr int kFarLimitX = 1000;
constexpr int kFarLimitY = 700;

// A value truncated toward zero, held within int (an infinite or huge value would not fit).
int Truncate(double value)
{
    if (std::isnan(value) || value <= INT_MIN)
        return INT_MIN;
    if (value >= INT_MAX)
        return INT_MAX;
    return static_cast<int>(value);
}

int AddOffset(int position, int offset)
{
    const long long sum = static_cast<long long>(position) + offset;
    return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}

struct RecordPosition {
    int value;
    int latitudeSeconds;
    int longitudeSeconds;
};

// The parse both placements share. nullopt when the record is not drawn (m_nPointX is -1 then
// and *answer the value to give back).
std::optional<RecordPosition> ParseRecordForPlacement(const MapDisplaySettings& spec, SheetDrawState& draw,
                                                      const std::string& record, int* answer)
{
    draw.m_strPlacedState.clear();
    RecordFields fields;
    const bool complete = SplitRecordFields(record, fields);
    draw.m_strPlacedTitle = std::string(FirstWord(record));
    if (draw.m_nPointDrawKind == 1 && spec.m_anPlaceNameKind[0] == 0 &&
        FilterPlaceName(spec, draw.m_strPlacedTitle) == -1) {
        draw.m_nPointX = -1;
        *answer = -1;
        return std::nullopt;
    }
    // A record without a latitude and a longitude cannot be placed.
    if (!complete) {
        draw.m_nPointX = -1;
        *answer = kNoValue;
        return std::nullopt;
    }
    draw.m_strRecordLat = std::string(fields.latitude);
    draw.m_strRecordLon = std::string(fields.longitude);
    draw.m_strPlacedState = std::string(FirstWord(fields.rest));
    draw.m_strPlacedValue = draw.m_strPlacedState;
    int value = 0;
    if (draw.m_nPointDrawKind == 1 || draw.m_nPointDrawKind == 2) {
        // A record without a fourth field has no elevation, which is not 0 m.
        value = draw.m_strPlacedState.empty() ? kNoValue : Truncate(vd::parseDouble(draw.m_strPlacedState));
        draw.m_strPlacedState.clear();
    } else if (draw.m_nPointDrawKind == 6) {
        value = 1;
    }
    return RecordPosition{value, DmsToSeconds(draw.m_strRecordLat), DmsToSeconds(draw.m_strRecordLon)};
}

// Hides a position off the drawing area (the value negated) and thins the list.
int FinishPlacement(SheetDrawState& draw, int value, int index)
{
    if (draw.m_nPointX < 1 || draw.m_nPointY < 1) {
        draw.m_nPointX = -1;
        return -value;
    }
    if (!IsDrawnAtLevel(draw.m_nPointLevel, index))
        draw.m_nPointX = -1;
    return value;
}

} // namespace

std::optional<SheetPointPlacement> SheetPlacementOf(const MapPosition& position, const SheetDrawState& draw,
                                                    int offsetX, int offsetY, int westSeconds, int southSeconds)
{
    SheetPointPlacement placement{.originX = offsetX,
                                  .originY = offsetY,
                                  .westSeconds = westSeconds,
                                  .southSeconds = southSeconds,
                                  .scaleX = draw.m_fPointScaleX,
                                  .scaleY = draw.m_fPointScaleY,
                                  .mapPixelHeight = draw.m_nMapPixelHeight};
    switch (position.m_nMapFrame) {
    case 1: // one sheet: 320 units for 3600 seconds of longitude and 2400 of latitude
        placement.layout = SheetPointPlacement::Layout::OneSheet;
        return placement;
    case 2: // a block, measured from 7200 seconds below its north edge
        placement.layout = SheetPointPlacement::Layout::Block;
        return placement;
    case 3: // explicit bounds, scales in pixels per second
        placement.layout = SheetPointPlacement::Layout::Range;
        return placement;
    default:
        return std::nullopt;
    }
}

int ProjectRecordToSheet(const MapPosition& position, const MapDisplaySettings& spec, SheetDrawState& draw,
                         const std::string& record, int offsetX, int offsetY, int westSeconds, int southSeconds,
                         int index)
{
    int answer = 0;
    const std::optional<RecordPosition> at = ParseRecordForPlacement(spec, draw, record, &answer);
    if (!at)
        return answer;
    const std::optional<SheetPointPlacement> placement =
        SheetPlacementOf(position, draw, offsetX, offsetY, westSeconds, southSeconds);
    if (!placement) { // no sheet layout: nothing can be placed
        draw.m_nPointX = -1;
        return at->value;
    }
    const SheetMapPixel offset = placement->Offset({at->latitudeSeconds, at->longitudeSeconds});
    float x = offset.x;
    float y = offset.y;
    // A point a hair north or west of the frame is held at its edge. The far limits were made
    // for a 1024 x 768 screen; a wider window's map reaches past them, and a point beyond the
    // map's far edge is not on it: it is hidden, never moved to the opposite edge.
    if (x < 0)
        x = 0;
    if (y < 0)
        y = 0;
    if (x > static_cast<float>(std::max(kFarLimitX, draw.m_nMapPixelWidth)) ||
        y > static_cast<float>(std::max(kFarLimitY, draw.m_nMapPixelHeight))) {
        draw.m_nPointX = -1;
        return -at->value;
    }
    draw.m_nPointX = AddOffset(Truncate(x), offsetX);
    draw.m_nPointY = AddOffset(Truncate(y), offsetY);
    return FinishPlacement(draw, at->value, index);
}

int ProjectRecordToRegion(const MapDisplaySettings& spec, const OverviewPointPlacement& placement, SheetDrawState& draw,
                          const std::string& record, int index)
{
    int answer = 0;
    const std::optional<RecordPosition> at = ParseRecordForPlacement(spec, draw, record, &answer);
    if (!at)
        return answer;
    // A map without a scale places nothing instead of dividing by it.
    if (!(placement.scale > 0) ||
        (placement.rule == OverviewPointPlacement::Rule::GivenRatio && !(placement.givenRatio > 0))) {
        draw.m_nPointX = -1;
        return at->value;
    }
    // As the map places its registered points: the record's place in 1/10000 degree.
    const PixelPoint pixel = placement.Project(SecondsToTenThousandthDegrees(at->latitudeSeconds),
                                               SecondsToTenThousandthDegrees(at->longitudeSeconds));
    draw.m_nPointX = pixel.x;
    draw.m_nPointY = pixel.y;
    return FinishPlacement(draw, at->value, index);
}
