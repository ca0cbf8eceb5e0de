/*
 * Replaces each drawing, menu and slide routine of CVeldoranView with a test-supplied callable, or
 * falls back to the view's own routine when none is set. Every override checks its matching field
 * in standIns at call time. If the field is set, the override calls it with the same arguments; if
 * not, it forwards them unchanged to the base class. A test can therefore assign or clear a field
 * between repaints without rebuilding the view. The constructors are inherited, so the view is
 * built exactly as a CVeldoranView is.
 */
#pragma once
// The program's map view with stand-ins for its drawing: each routine a test gives a stand-in runs
// that instead of the view's own, so the test sees which routines a repaint or the mouse calls and
// can draw a known picture in their place. Routines without a stand-in draw as the program does.
#include "view/window/VeldoranView.h"

#include <functional>
#include <string>

namespace viewtest {

class StandInView : public CVeldoranView {
public:
    using CVeldoranView::CVeldoranView;

    // Each field matches the override of the same name, lower camel case. A default-constructed
    // (empty) std::function means the base routine runs.
    struct StandIns {
        std::function<void(vd::Dc&)> drawRouteAreaMaster;
        std::function<void(vd::Dc&)> drawSheetIndexMap;
        // The string this callable returns becomes DrawLayeredMap's result, replacing the one the
        // view's own routine would give.
        std::function<std::string(vd::Dc&)> drawLayeredMap;
        std::function<void(vd::Dc&, int flag)> drawPlaceNameLayer;
        // As with drawLayeredMap, the returned string becomes DrawJapanMap's result.
        std::function<std::string(vd::Dc&)> drawJapanMap;
        std::function<void(vd::Dc&)> drawPrefectureMap;
        std::function<void(vd::Dc&)> drawTracks;
        std::function<void(vd::Dc&)> drawDragOverview;
        std::function<void(vd::Dc&)> drawAlbum;
        // The second argument receives DrawMemo's kind value unchanged, whatever this field's
        // parameter name suggests.
        std::function<void(vd::Dc&, int withText)> drawMemo;
        std::function<void()> drawPicture;
        std::function<void(vd::Dc&)> showTextPage;
        std::function<void(vd::Dc&)> drawTextPage;
        std::function<void(vd::Dc&)> drawSubmarineMeshMap;
        std::function<void(vd::Dc&)> makeSubmarineMeshFile;
        // Returns nothing, although DrawSheetPicture returns bool; the override supplies the
        // result.
        std::function<void(vd::Dc&)> drawSheetPicture;
        std::function<void(vd::Dc&, int x, int y)> drawDragCircle;
        std::function<void(vd::Dc&, int x, int y, int size, int shape)> drawPointSymbol;
        std::function<void()> showRouteAreaSheets;
        std::function<void()> appendMapFileMenu;
        std::function<void()> appendGuideMapMenu;
        std::function<void()> appendItemMenus;
        std::function<void()> endSlideProgram;
    };
    // Public, so a test assigns fields directly, for example standIns.drawTracks = [&](vd::Dc&) {
    // ++calls; };
    StandIns standIns;

    void DrawRouteAreaMaster(vd::Dc& dc) override
    {
        // Both branches of the conditional are void calls, which C++ allows. The expression only
        // chooses which routine runs.
        standIns.drawRouteAreaMaster ? standIns.drawRouteAreaMaster(dc) : CVeldoranView::DrawRouteAreaMaster(dc);
    }
    void DrawSheetIndexMap(vd::Dc& dc) override
    {
        standIns.drawSheetIndexMap ? standIns.drawSheetIndexMap(dc) : CVeldoranView::DrawSheetIndexMap(dc);
    }
    std::string DrawLayeredMap(vd::Dc& dc) override
    {
        return standIns.drawLayeredMap ? standIns.drawLayeredMap(dc) : CVeldoranView::DrawLayeredMap(dc);
    }
    void DrawPlaceNameLayer(vd::Dc& dc, int flag) override
    {
        standIns.drawPlaceNameLayer ? standIns.drawPlaceNameLayer(dc, flag) : CVeldoranView::DrawPlaceNameLayer(dc, flag);
    }
    std::string DrawJapanMap(vd::Dc& dc) override
    {
        return standIns.drawJapanMap ? standIns.drawJapanMap(dc) : CVeldoranView::DrawJapanMap(dc);
    }
    void DrawPrefectureMap(vd::Dc& dc) override
    {
        standIns.drawPrefectureMap ? standIns.drawPrefectureMap(dc) : CVeldoranView::DrawPrefectureMap(dc);
    }
    void DrawTracks(vd::Dc& dc) override
    {
        standIns.drawTracks ? standIns.drawTracks(dc) : CVeldoranView::DrawTracks(dc);
    }
    void DrawDragOverview(vd::Dc& dc) override
    {
        standIns.drawDragOverview ? standIns.drawDragOverview(dc) : CVeldoranView::DrawDragOverview(dc);
    }
    void DrawAlbum(vd::Dc& dc) override
    {
        standIns.drawAlbum ? standIns.drawAlbum(dc) : CVeldoranView::DrawAlbum(dc);
    }
    void DrawMemo(vd::Dc& dc, int kind) override
    {
        standIns.drawMemo ? standIns.drawMemo(dc, kind) : CVeldoranView::DrawMemo(dc, kind);
    }
    void DrawPicture() override
    {
        standIns.drawPicture ? standIns.drawPicture() : CVeldoranView::DrawPicture();
    }
    void ShowTextPage(vd::Dc& dc) override
    {
        standIns.showTextPage ? standIns.showTextPage(dc) : CVeldoranView::ShowTextPage(dc);
    }
    void DrawTextPage(vd::Dc& dc) override
    {
        standIns.drawTextPage ? standIns.drawTextPage(dc) : CVeldoranView::DrawTextPage(dc);
    }
    void DrawSubmarineMeshMap(vd::Dc& dc) override
    {
        standIns.drawSubmarineMeshMap ? standIns.drawSubmarineMeshMap(dc) : CVeldoranView::DrawSubmarineMeshMap(dc);
    }
    void MakeSubmarineMeshFile(vd::Dc& dc) override
    {
        standIns.makeSubmarineMeshFile ? standIns.makeSubmarineMeshFile(dc) : CVeldoranView::MakeSubmarineMeshFile(dc);
    }
    bool DrawSheetPicture(vd::Dc& dc) override
    {
        if (!standIns.drawSheetPicture)
            return CVeldoranView::DrawSheetPicture(dc);
        standIns.drawSheetPicture(dc);
        return true;
    }
    void DrawDragCircle(vd::Dc& dc, int x, int y) override
    {
        standIns.drawDragCircle ? standIns.drawDragCircle(dc, x, y) : CVeldoranView::DrawDragCircle(dc, x, y);
    }
    void DrawPointSymbol(vd::Dc& dc, int x, int y, int size, int shape) override
    {
        standIns.drawPointSymbol ? standIns.drawPointSymbol(dc, x, y, size, shape) : CVeldoranView::DrawPointSymbol(dc, x, y, size, shape);
    }
    void ShowRouteAreaSheets() override
    {
        standIns.showRouteAreaSheets ? standIns.showRouteAreaSheets() : CVeldoranView::ShowRouteAreaSheets();
    }
    void AppendMapFileMenu() override
    {
        standIns.appendMapFileMenu ? standIns.appendMapFileMenu() : CVeldoranView::AppendMapFileMenu();
    }
    void AppendGuideMapMenu() override
    {
        standIns.appendGuideMapMenu ? standIns.appendGuideMapMenu() : CVeldoranView::AppendGuideMapMenu();
    }
    void AppendItemMenus() override
    {
        standIns.appendItemMenus ? standIns.appendItemMenus() : CVeldoranView::AppendItemMenus();
    }
    void EndSlideProgram() override
    {
        standIns.endSlideProgram ? standIns.endSlideProgram() : CVeldoranView::EndSlideProgram();
    }
};

} // namespace viewtest
