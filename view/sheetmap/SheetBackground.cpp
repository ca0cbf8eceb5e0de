// The background picture of one sheet of the detailed map (its tint sheet, or the relief made for
// it), the municipality surfaces over the block's last sheet, and the background colour around
// the block.
#include "view/sheetmap/SheetMapDrawing.h"

#include "app/document/AppFolders.h"
#include "app/document/ColourScheme.h"
#include "app/document/MapPosition.h"
#include "app/document/ReliefBitmap.h"
#include "app/document/SheetDrawState.h"
#include "app/settings/MapDisplaySettings.h"
#include "basemap/projection/SheetGrid.h"
#include "contracts/bindings/DovanneExports.h"
#include "contracts/bindings/SurrickExports.h"
#include "graphics/HillShading.h"
#include "platform/dc/Dc.h"
#include "platform/dc/GdiConstants.h"
#include "platform/text/Format.h"

#include <cstdlib>

void SheetMapDrawing::DrawSheetBackground(int sheet, int last, int left, int top, float zoomX, float zoomY, int n,
                                          const std::string& name)
{
    DovanneExports& dovanne = Dovanne();
    // Right and bottom sit one pixel past the truncated span of a single sheet, so the bitmap also
    // covers the sheet's closing column and row.
    const int right = left + static_cast<int>(SheetSpanSingle(1, zoomX)) + 1;
    const int bottom = top + static_cast<int>(SheetSpanSingle(1, zoomY)) + 1;
    // A non-zero colour step draws the sheet's own bitmap. A zero step builds a relief bitmap and
    // draws it as RELIEF, but only when the east-west unit length at the sheet's latitude is
    // positive and MakeReliefBitmap returns 1. Without the Dovanne hook the length is 0 and the
    // sheet gets no background.
    if (parts.colours.m_nColorStep != 0) {
        DrawBackgroundBitmap(name, left, top, right, bottom);
    } else {
        const std::string latitude = SheetLatitudeText(name);
        const float metres =
            dovanne.OnUnitLength.fn ? static_cast<float>(dovanne.OnUnitLength.fn("ew", latitude)) : 0.0f;
        // A zero zoomY gives an aspect of 1 instead of a division by zero.
        if (metres > 0 &&
            MakeReliefBitmap(parts.folders, parts.colours, draw, name, zoomY != 0 ? zoomX / zoomY : 1.0f, metres) == 1)
            DrawBackgroundBitmap("RELIEF", left, top, right, bottom);
    }

    // Drawn once per block, at the last sheet and after its bitmap. The centre code is entry last
    // / 2: for a 3×3 block last is 8 and entry 4 is the middle cell. A single sheet passes 0 and
    // no mode text.
    if (parts.spec.m_nCityBorder == 1 && sheet == last && Surrick().OnCitySurfaceWhite.fn) {
        const bool oneSheet = parts.position.m_nMapFrame == 1;
        const int centre = oneSheet ? 0 : std::atoi(draw.m_astrBlockMeshCode[last / 2].c_str());
        Surrick().OnCitySurfaceWhite.fn(
            &dc, -parts.spec.m_nCityBorderColour, originY, originX, oneSheet ? 1 : parts.position.m_nMapMode, centre,
            parts.colours.m_nCstlnColor, parts.position.m_nMapFrame, 0, 0, 0, draw.m_fWhiteZoomX, draw.m_fWhiteZoomY,
            "", name, oneSheet ? std::string() : vd::format("%d", parts.position.m_nMapMode), parts.folders.m_strAppDir,
            parts.folders.m_strCityBorderDir, parts.folders.m_strCoastlineDir);
    }

    // At the first sheet, four null-pen bands paint the background between the block and the
    // client edges and leave the block itself alone. The bands reach one past the client size, and
    // the entry pen and brush are put back.
    if (sheet == 0 && (parts.position.m_nMapFrame == 1 || parts.position.m_nMapFrame == 2)) {
        const int side = parts.position.m_nMapFrame == 1 ? 1 : n;
        const int blockRight =
            parts.position.m_nMapFrame == 1 ? right : originX + static_cast<int>(SheetSpanSingle(side, zoomX));
        const int blockBottom =
            parts.position.m_nMapFrame == 1 ? bottom : originY + static_cast<int>(SheetSpanSingle(side, zoomY));
        const int blockLeft = parts.position.m_nMapFrame == 1 ? left : originX;
        const int blockTop = parts.position.m_nMapFrame == 1 ? top : originY;
        const vd::Pen keptPen = dc.SelectObject(vd::StockPen(vd::NULL_PEN));
        const vd::Brush keptBrush = dc.SelectObject(backgroundBrush);
        dc.Rectangle(0, 0, clientWidth + 1, blockTop);
        dc.Rectangle(0, blockBottom, clientWidth + 1, clientHeight + 1);
        dc.Rectangle(blockRight, 0, clientWidth + 1, clientHeight + 1);
        dc.Rectangle(0, 0, blockLeft, clientHeight + 1);
        dc.SelectObject(keptPen);
        dc.SelectObject(keptBrush);
    }
}
