// The overview screens' frame: background, outline of Japan, then the points of the current data
// file, the data-source list of map mode 7 or the current file's markers; and the bevel box.
#include "app/document/AppFolders.h"
#include "app/document/MapDisplayMode.h"
#include "app/document/MapPosition.h"
#include "app/document/SheetDrawState.h"
#include "app/registration/RegisteredData.h"
#include "app/settings/MapDisplaySettings.h"
#include "contracts/bindings/DovanneExports.h"
#include "contracts/bindings/SurrickExports.h"
#include "platform/dc/Dc.h"
#include "view/common/MapPalette.h"
#include "view/common/PrefectureExtents.h"
#include "view/common/RenderContext.h"
#include "view/overview/BevelBox.h"
#include "view/overview/OverviewDrawer.h"

void OverviewDrawer::DrawFrame(int wholeCountry, int displayMode)
{
    const RenderDocumentParts& doc = context_.document;
    SheetDrawState& draw = draw_;
    vd::Dc& dc = dc_;
    DovanneExports& dovanne = Dovanne();
    const int width = context_.clientWidth;
    const int height = context_.clientHeight;

    const vd::Brush previousBrush = dc.SelectObject(backgroundBrush_);
    const vd::Pen previousPen = dc.SelectObject(RendererPen(17));
    if (wholeCountry != 0) {
        dc.SelectObject(backgroundShadePen_);
        dc.Rectangle(0, 0, width, height);
    } else {
        dc.Rectangle(4, 4, width - 4, height - 4);
        dc.Rectangle(4, 4, width - 5, height - 5);
    }
    dc.SelectObject(previousBrush);

    // The band frame is drawn in the plain projection whatever the overviews use.
    if (wholeCountry == 0)
        clipOverride_ = 0;
    const int projectionMode = ClipIndexMap();
    int bordersFlag = 0;
    if (wholeCountry != 0) {
        SetPrefectureExtent(draw, doc.position.m_nPrefectureSel + 100, ClipIndexMap());
        bordersFlag = 1;
    } else {
        draw.m_fRefLatitude = 470000;
        draw.m_fRefLongitude = 1350000;
        draw.m_fMapScaleY = 3.1f;
        draw.m_fMapScale = 1000 / 3.1f;
    }
    if (dovanne.OnJapanCoastLineDraw.fn)
        dovanne.OnJapanCoastLineDraw.fn(&dc, projectionMode, bordersFlag, 0, context_.originX, 0,
                                        doc.spec.m_nGraticuleFlag, draw.m_fRefLatitude, draw.m_fRefLongitude,
                                        draw.m_fMapScale, doc.folders.m_strCoastDir);
    dc.SelectObject(previousPen);
    // Every mark on the frame (the registered points, the markers, the route index's marks), the
    // pointer's read-out and a click place a place as the coast does.
    draw.m_overviewPointPlacement = PointPlacement(0, 0, 0);
    clipOverride_.reset();

    if (displayMode == map_display::kRouteAreaIndex)
        return;
    draw.m_bOverviewDrawsPoints = true;
    if (wholeCountry != 0) {
        if (doc.spec.m_nPrefectureLinesFlag == 1 && Surrick().OnPrectureLine.fn)
            Surrick().OnPrectureLine.fn(&dc, doc.folders.m_strCoastDir, context_.originX, projectionMode, 0,
                                        doc.spec.m_nPrefBorder, draw.m_fRefLatitude, draw.m_fRefLongitude,
                                        draw.m_fMapScale);
        DrawPoints(0);
    } else if (displayMode == map_display::kDataSourceOverview) {
        DrawDataSourceList();
    } else if (dovanne.OnCurrentFileCheck.fn) {
        dovanne.OnCurrentFileCheck.fn(&dc, width, draw.m_fRefLatitude, draw.m_fRefLongitude, draw.m_fMapScale,
                                      doc.registered.m_strDataFile, doc.registered.m_strDataFileTitle);
    }
}

void OverviewDrawer::DrawBevelBox(int left, int top, int right, int bottom)
{
    dc_.FillRect(vd::Rect{left + 1, top + 1, right, bottom}, RendererBrush(0));
    DrawBevelEdges(dc_, left, top, right, bottom, RendererPen(17));
}
