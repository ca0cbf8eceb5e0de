/*
 * Turns arc-second positions into pixels of the shown sheet map. The constructor fixes the bounds
 * once: on map frame 3 they are the position's range; otherwise they form a square block of
 * sheets_ by sheets_ meshes from the draw state's south-west corner. Contains tests a half-open
 * box, and Position scales offsets from the west and the north, through the sheet units on a
 * block, and then adds the origin.
 */
#include "view/placenames/PlaceNameBlock.h"

#include "app/document/MapPosition.h"
#include "app/document/SheetDrawState.h"
#include "basemap/projection/PixelCoordinate.h"
#include "basemap/projection/SheetGrid.h"

namespace {

constexpr int kFreeExtentFrame = 3;

// Frame 1 is a single sheet. Otherwise map mode 25 gives 5 across and mode 49 gives 7, so 25 or 49
// sheets; any other mode gives 3.
int SheetsAcross(const MapPosition& position)
{
    if (position.m_nMapFrame == 1)
        return 1;
    switch (position.m_nMapMode) {
    case 25: return 5;
    case 49: return 7;
    default: return 3;
    }
}

} // namespace

PlaceNameBlock::PlaceNameBlock(const MapPosition& position, const SheetDrawState& draw, int originX, int originY)
    : freeExtent_(position.m_nMapFrame == kFreeExtentFrame), sheets_(SheetsAcross(position)), originX_(originX),
      originY_(originY), zoomX_(draw.m_fWhiteZoomX), zoomY_(draw.m_fWhiteZoomY)
{
    if (freeExtent_) {
        west_ = position.m_nRangeWestSec;
        south_ = position.m_nRangeSouthSec;
        east_ = position.m_nRangeEastSec;
        north_ = position.m_nRangeNorthSec;
    } else {
        west_ = draw.m_nBlockWestSec;
        south_ = draw.m_nBlockSouthSec;
        // With sheets_ 3 the block reaches three mesh widths east and three mesh heights north of
        // its corner.
        east_ = west_ + sheets_ * kMeshWidthSeconds;
        north_ = south_ + sheets_ * kMeshHeightSeconds;
    }
}

bool PlaceNameBlock::Contains(double latitudeSec, double longitudeSec) const
{
    // The box is half-open, so a point exactly on the east or north edge is outside this block.
    return longitudeSec >= west_ && longitudeSec < east_ && latitudeSec >= south_ && latitudeSec < north_;
}

vd::Point PlaceNameBlock::Position(double latitudeSec, double longitudeSec) const
{
    if (freeExtent_)
        return {originX_ + TruncatedPixel((longitudeSec - west_) * double(zoomX_)),
                originY_ + TruncatedPixel((north_ - latitudeSec) * double(zoomY_))};
    const double x = (longitudeSec - west_) * double(zoomX_) * 0.08888889;
    // y counts down from the block's top edge, sheets_ * zoomY_ * kSheetUnits, which is computed
    // in float before it is widened to double.
    const double y = double(float(sheets_) * zoomY_ * float(kSheetUnits)) -
                     (latitudeSec - south_) * double(zoomY_) * 0.13333334;
    return {originX_ + TruncatedPixel(x), originY_ + TruncatedPixel(y)};
}
