/*
 * Maps a pixel of the shown map to latitude and longitude texts. Guide maps use the picture's
 * offset and scales, and overview maps use the overview placement's inverse. Sheet maps use the
 * sheet placement or, failing that, the linear frame of SheetCursorTexts. ClickedPlace refuses
 * overviews that draw no points, and PlaceOnShownMap checks that a place lies in the window and
 * inside the picture or frame. Every function only reads the state passed in.
 */
#include "view/navigation/ClickedPlace.h"

#include "app/document/MapPosition.h"
#include "app/document/SheetDrawState.h"
#include "basemap/projection/CoordinateText.h"
#include "platform/text/Format.h"
#include "view/navigation/ViewNavigation.h"

namespace {

constexpr int kOverviewMap = 2;
constexpr int kGuideMap = 4;

} // namespace

std::optional<CursorTexts> PlaceAtPixel(const MapPosition& position, const SheetDrawState& draw,
                                        const ViewNavigation& nav, int x, int y)
{
    if (position.m_nMapType == kGuideMap) {
        // Thousandths of the picture across and up, as the guide map draws its points: a picture
        // that is not square has a scale of its own each way.
        const float scale = nav.m_fPictureScale > 0 ? nav.m_fPictureScale : 1;
        const float scaleY = nav.m_fPictureScaleY > 0 ? nav.m_fPictureScaleY : 1;
        // The latitude field carries the "up" value and the longitude field the "across" value.
        // With top 50, scaleY 0.5 and y 300: (300-50)/0.5 = 500, giving 1000-500 = 500. With left
        // 50, scale 0.5 and x 250, the across value is 400.
        return CursorTexts{vd::format("%d", static_cast<int>(1000 - (y - nav.m_nPictureTop) / scaleY)),
                           vd::format("%d", static_cast<int>((x - nav.m_nPictureLeft) / scale))};
    }
    // An absent place stays absent, so a pixel off the projection gives no texts.
    const auto texts = [](std::optional<ArcSeconds> place) -> std::optional<CursorTexts> {
        if (!place)
            return std::nullopt;
        return CursorTexts{SecondsToDms(place->latitude), SecondsToDms(place->longitude)};
    };
    if (position.m_nMapType == kOverviewMap) {
        // An overview without a placement has no fallback, unlike a sheet map.
        if (!draw.m_overviewPointPlacement)
            return std::nullopt;
        return texts(draw.m_overviewPointPlacement->SecondsAt(x, y));
    }
    // If the sheet placement returns none, the code falls through to the linear read-out instead
    // of returning none.
    if (draw.m_sheetPointPlacement)
        if (const std::optional<CursorTexts> place = texts(draw.m_sheetPointPlacement->SecondsAt(x, y)))
            return place;
    // A sheet map that has placed no point yet: the pointer's read-out.
    return SheetCursorTexts(x, y, draw.m_nFrameNorthSec, draw.m_nFrameSouthSec, draw.m_nFrameEastSec,
                            draw.m_nFrameWestSec, draw.m_nMapPixelWidth, draw.m_nMapPixelHeight);
}

std::optional<CursorTexts> ClickedPlace(const MapPosition& position, const SheetDrawState& draw,
                                        const ViewNavigation& nav, int x, int y)
{
    // Only overviews are gated here; guide and sheet maps always go on to PlaceAtPixel.
    if (position.m_nMapType == kOverviewMap && !draw.m_bOverviewDrawsPoints)
        return std::nullopt;
    return PlaceAtPixel(position, draw, nav, x, y);
}

bool PlaceOnShownMap(const MapPosition& position, const SheetDrawState& draw, const ViewNavigation& nav,
                     const CursorTexts& place, int x, int y, int clientWidth, int clientHeight)
{
    // A pixel outside the client area is rejected before the map type is looked at.
    if (x < 0 || y < 0 || x >= clientWidth || y >= clientHeight)
        return false;
    // The bounds are half-open, so the pixel just past the picture's right or bottom edge is
    // outside.
    if (position.m_nMapType == kGuideMap)
        return x >= nav.m_nPictureLeft && x < nav.m_nPictureLeft + nav.m_nPictureWidth && y >= nav.m_nPictureTop &&
               y < nav.m_nPictureTop + nav.m_nPictureHeight;
    // The place must be in the same fixed-width text form as the frame strings, or the text
    // comparison is meaningless.
    return CursorInsideFrame(place, draw.m_strFrameSouth, draw.m_strFrameNorth, draw.m_strFrameWest,
                             draw.m_strFrameEast);
}
