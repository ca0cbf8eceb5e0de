#pragma once
// The map view: the one view of the main window. It keeps no model of what is on screen; the
// document's map display mode says what the next repaint does, in two stages (PrepareRepaint,
// then DrawByMapMode). A drawn map leaves the mode at 10, and later repaints copy the picture
// back from the off-screen copy instead of drawing it again. The view also runs the album and
// slide-show timers, hears the end of its modeless dialogs and swaps the menu bars.
#include "app/document/SheetDrawState.h"
#include "platform/dc/Bitmap.h"
#include "platform/dc/GdiObjects.h"
#include "platform/ui/windows/View.h"
#include "view/common/ViewCommandIds.h"
#include "view/common/ViewFrame.h"
#include "view/common/ViewState.h"
#include "view/common/ViewTools.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class CVeldoranDoc;
class CDlgFindPlace;
class CDlgSheetSelect;
class ViewBaseMap;
class ViewNavigation;
class ViewPages;
class PointerActions;
class PointRegistration;
class RouteAreaMaps;
struct CursorTexts;
struct LayerCommandDocument;
namespace vd {
class ImageDc;
}

// The page counter of the album play and the slide show: page / pages, and the seconds left when
// the seconds are shown ("on").
std::string PageCounterText(int page, int pageCount, int secondsLeft, const std::string& showSeconds);

// The view's state and tools are private bases: its own code names their fields plainly, and a
// piece reaches them only through ViewFrame.
class CVeldoranView : public vd::View, public ViewFrame, private ViewState, private ViewTools {
public:
    explicit CVeldoranView(CVeldoranDoc& document);
    ~CVeldoranView() override;

    CVeldoranDoc* GetDocument() const override { return m_pDoc; }

    // What the pieces see of the view (ViewFrame).
    vd::View& Window() override { return *this; }
    ViewState& State() override { return *this; }
    const ViewTools& Tools() const override { return *this; }
    SheetDrawState& DrawFrame() override { return m_drawFrame; }
    ViewTools& Tools() { return *this; } // a test sets the text font in place of the font dialog
    ViewNavigation& Navigation() override { return *m_pNavigation; }
    ViewPages& Pages() override { return *m_pPages; }
    MenuDocument& MenuParts() override { return *m_pMenuParts; }
    CDlgFindPlace& FindPlaceDialog() override { return *m_pDlgFindPlace; }
    CDlgSheetSelect& SheetDialog() override { return *m_pDlgSheetSelect; }
    PointerActions& Pointer() { return *m_pPointer; }
    PointRegistration& Registration() { return *m_pRegistration; }
    RouteAreaMaps& RouteMaps() { return *m_pRouteMaps; }
    // The whole map's off-screen copy (a test drops it to see a repaint with nothing saved).
    vd::Bitmap& MapCopy() { return m_pMapSaveBitmap; }

    // The framework's calls.
    void OnInitialUpdate() override;
    void OnUpdate(vd::View* sender, std::intptr_t hint) override;
    void OnDraw(vd::Dc& dc) override;
    void OnSize(int cx, int cy) override;
    void OnTimer(int id) override;
    std::intptr_t OnMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;
    // Printing (the framework's print and preview commands of vd::View drive them).
    void OnBeginPrinting() override;
    void OnEndPrinting() override;

    // Window events (where Qt raises them: ViewEvents.cpp and docs/architecture.md).
    void OnMove();
    void OnActivateView(bool activate);
    void OnActivateWindow(bool active) override; // ViewActivation.cpp's OnViewWindowActivation
    // The background erase before a repaint: puts the saved map mode back after a library dialog
    // of a document command, then fills the window with white.
    void OnEraseBkgnd(vd::Dc& window);
    // Invalidates the view; with erase the next repaint erases the background first.
    void InvalidateView(bool erase = true) override;

    // The two stages of a repaint.
    int PrepareRepaint();
    int DrawByMapMode(vd::Dc& dc, int result);
    // What DrawByMapMode returns when the repaint drew a page or picture in place of the map.
    static constexpr int kPageDrawn = 2;
    static bool DrawsAPage(int mode, int mapOnScreen, const std::string& entryParam);
    // Screens that paint only their own frames, boxes and lines and leave the rest to the erase
    // before them; they are drawn on a white window however the view was invalidated.
    static bool DrawnOnErasedWindow(int mode, const std::string& entryParam);
    void EraseWindow(vd::Dc& window);
    std::intptr_t OnViewDialogDone();
    void EndFindPlaceSearch(); // the find-place window destroyed and its search kind reset

    // The off-screen copies: flag 0 saves the window's w x h at (x, y) into the copy at (a, b),
    // flag 1 puts it back; w = right - a, h = bottom - b.
    void SaveRestoreMap(int flag, int x, int y, int a, int b, int right, int bottom) override;
    void SaveRestorePatch(int flag, int x, int y, int a, int b, int right, int bottom) override;

    // Commands.
    void OnRedisplayMap() override;
    void ShowStartSheetStandIn(); // the start sheet missing from the index: its first sheet, and a message
    void OnEnlargeSheet();
    void OnCreateRouteMap();
    void OnTextFont();
    void OnElevationLegend();
    void OnTracks();
    void OnSlideShowSettings() override;
    void OnCopyMap();
    void OnArrowKey(int commandId);
    // The arrows move only a sheet map on screen; elsewhere their keys are greyed.
    bool ArrowKeysMove() const;
    void OnAlbumStop();
    void OnHidePlaceNames();
    // The parts the libraries answer (VeldoranViewLibraryParts.cpp): the geology composition
    // table of command 32782 and the prefecture statistics' data display and data list.
    bool DrawGeologyTable(vd::Dc& dc);
    void SetPrefectureDataDisplay() override;
    void ShowDataListDialog(int kind) override;
    // Map-type, data-check, block-size and tint-sheet commands (VeldoranViewMapCommands.cpp).
    void OnPrefectureData();
    void OnSheetMapType();
    void OnJapanMap();
    void OnDataCheck();
    void OnFewerSheets();
    void OnMoreSheets();
    // The block-size button Page Down and Page Up press, 0 where the block cannot change that way
    // (their keys are then greyed).
    int FewerSheetsButton() const;
    int MoreSheetsButton() const;
    void OnTintMap();
    // Makes the greyscale tint bitmaps from the mesh files whose path begins with file.
    void MakeGrayscaleMap(const std::string& file);

    // The modeless dialogs filled and shown (VeldoranViewFindPlace.cpp).
    void OnFindPlace();
    void OnFindSearchResult();
    void OnFindMunicipality();
    void OpenFindPlaceDialog() override;
    void OpenSheetDialog() override;

    // Registered items and album play (VeldoranViewAlbumPlay.cpp, ...RegisteredItems.cpp, ...PictureViewer.cpp,
    // ...MemoButton.cpp): opening an item of the hit list's kind, the route, area or album dialog and its play, the
    // page forms of map mode 13, the pictures of modes 15-17, the viewer or program of an item, web pages, 33150 and
    // button 303.
    void OpenRegisteredItem(const std::string& record) override;
    void StartAlbumPlayback(const std::string& title, const std::string& item, const std::string& kind,
                            const std::string& latitude, const std::string& longitude) override;
    void OnAlbumStart() override;
    void BeginTourPages() override;
    void DrawAlbumItemPage(vd::Dc& dc, int page);
    void ShowAlbumPicture(const std::string& entry);
    void DrawManualAlbumPage(vd::Dc& dc);
    void DrawAlbumLocation(vd::Dc& dc);
    // True when another map or page has been asked for or drawn since the play's page: the play
    // then gives way to it (its timers stop; the screen and its buttons are the other one's).
    bool PlayGivesWayToAnotherScreen();
    void RunPictureViewer() override;
    void OpenWebItem();
    void OnButtonMemo();

    // What the repaint draws by map mode, and the mouse with, each done by the piece of the view
    // that draws it. Virtual so that a test can see which ones a repaint calls, or stand in for one.
    virtual void DrawRouteAreaMaster(vd::Dc& dc);   // 1 (view/routes/)
    virtual void DrawSheetIndexMap(vd::Dc& dc);     // 4 (m_pBaseMap)
    virtual std::string DrawLayeredMap(vd::Dc& dc); // 5 on sheets: returns the track word
    // The place-name layer of the sheet map (5): flag 0 searches and draws, 1 draws the kept
    // results (VeldoranViewPlaceNames.cpp).
    virtual void DrawPlaceNameLayer(vd::Dc& dc, int flag);
    virtual std::string DrawJapanMap(vd::Dc& dc);     // 5, country or region: the track word
    virtual void DrawPrefectureMap(vd::Dc& dc);       // 5, prefecture statistics
    virtual void DrawTracks(vd::Dc& dc);              // 5, tracks on demand
    virtual void DrawDragOverview(vd::Dc& dc);        // 6, 7, 8
    virtual void DrawAlbum(vd::Dc& dc);               // 13 (VeldoranViewAlbumPlay.cpp)
    virtual void DrawMemo(vd::Dc& dc, int kind);      // 15, 16 (VeldoranViewPictureViewer.cpp)
    virtual void DrawPicture();                       // 17
    virtual void ShowTextPage(vd::Dc& dc);            // 20 (m_pPages)
    virtual void DrawTextPage(vd::Dc& dc);            // a text page while printing
    virtual void DrawSubmarineMeshMap(vd::Dc& dc);    // 22 (view/sheetpicture/)
    virtual void MakeSubmarineMeshFile(vd::Dc& dc);   // 23
    virtual bool DrawSheetPicture(vd::Dc& dc);        // 24; false when its picture could not be shown
    virtual void ShowRouteAreaSheets();               // 3, the first stage of a repaint
    // The drag overview's 3-degree circle at the cursor, and a registered point's symbol.
    virtual void DrawDragCircle(vd::Dc& dc, int x, int y);
    virtual void DrawPointSymbol(vd::Dc& dc, int x, int y, int size, int shape);
    // The menu lists appended after a menu-bar swap (view/menubars/), and the end of the program
    // that showed the previous slide (VeldoranViewPictureViewer.cpp).
    virtual void AppendMapFileMenu();
    virtual void AppendGuideMapMenu();
    virtual void AppendItemMenus();
    virtual void EndSlideProgram();

    // The mouse (VeldoranViewMouse.cpp) and the page scroll bar (view/navigation/PageScrollBar.cpp).
    void OnMouseMove(unsigned flags, vd::ui::Point point) override;
    void OnLButtonDown(unsigned flags, vd::ui::Point point) override;
    void OnLButtonUp(unsigned flags, vd::ui::Point point) override;
    void OnLButtonDblClk(unsigned flags, vd::ui::Point point) override;
    void OnRButtonDown(unsigned flags, vd::ui::Point point) override;
    void OnVScroll(int code, int pos, vd::ScrollBar* bar) override;

private:
    CVeldoranDoc* m_pDoc;
    // What the last draw left (the frame, block, record, hit and tip lists, the DIB): the view's
    // own, lent to a drawer for a draw and to the document's commands that read it.
    SheetDrawState m_drawFrame;
    std::unique_ptr<CDlgSheetSelect> m_pDlgSheetSelect;
    std::unique_ptr<CDlgFindPlace> m_pDlgFindPlace;
    std::unique_ptr<vd::ImageDc> m_pMemDC;
    vd::Bitmap m_pMapSaveBitmap;
    vd::Bitmap m_pPatchSaveBitmap;
    std::string m_strPageText;
    int m_nScreenX = 0; // the window's screen position (+2) kept for the page drawing
    int m_nScreenY = 0;
    // The pieces: the on-screen buttons, the page scroll bar, their commands and the mouse's
    // state; the base-map routines of the map modes; the picture and text pages; the pointer's
    // tips, range drag and index-map sheet choice; registration and update of points and albums
    // at a click; route and area maps and the area search.
    std::unique_ptr<ViewNavigation> m_pNavigation;
    std::unique_ptr<ViewBaseMap> m_pBaseMap;
    std::unique_ptr<ViewPages> m_pPages;
    std::unique_ptr<MenuDocument> m_pMenuParts;
    std::unique_ptr<LayerCommandDocument> m_pLayerCommands;
    std::unique_ptr<PointerActions> m_pPointer;
    std::unique_ptr<PointRegistration> m_pRegistration;
    std::unique_ptr<RouteAreaMaps> m_pRouteMaps;
    // The window as it stood when a registered point's drag began, its tip taken away, and its
    // size then: the dragged symbol is drawn over it, and it is put back whole when the update has
    // answered, unless the window was resized meanwhile.
    vd::Bitmap m_pointDragBackdrop;
    vd::ui::Rect m_pointDragClient;
    // A registered point is pressed in update mode, from the press to the release: no slide show
    // starts into its drag.
    bool m_bPointPressed = false;
    // Where a point dragged on a guide map is held at its picture's edge since the pointer went
    // past it (a drop there is off the picture); none while the pointer moves on the picture.
    std::optional<vd::Point> m_pictureEdgeHold;
    // Where the pointer's read-out was written last, cleared before the next.
    vd::Rect m_readOutCell;
    // The device context of "the window" while OnDraw runs (the back buffer's).
    vd::Dc* m_pWindowDc = nullptr;
    bool m_bErasePending = false;

    void CreateTools();
    void RebuildBackgroundTools();
    void ConnectCommands();
    void ConnectMapCommands();
    void DrawMainMap(vd::Dc& dc);
    void SetUpCityBoundaries(vd::Dc& dc);
    void AfterDraw(int result);
    void SwapMenuBar();
    void CopyOffScreen(vd::Bitmap& copy, int flag, int x, int y, int a, int b, int w, int h);
    void WriteCounter(int y, int page, int ticks);
    // A tool's prompt in its white box at the top (the range on a wide view) or on the bottom band.
    enum class PromptLine { Top, Bottom };
    void WritePrompt(const vd::Rect& box, int x, int y, const std::string& text, PromptLine line);
    // The pointer's read-out of a place of the shown map, or of none (off it), and the distance
    // from the departure city to the place.
    void ShowCursorPosition(vd::Dc& window, unsigned flags, const std::optional<CursorTexts>& place);
    void MouseModeAction(unsigned flags, int x, int y);
    void RegisterAtPoint(int x, int y);
    // Before a tool's item starts it: the tool on goes off, its prompt with it; true when that was
    // the tool itself, whose item chosen again leaves it off.
    bool EndToolBefore(int tool);
    // What the tool that went off put on the map goes: the range's or the route's prompt, the map
    // under it as it was drawn.
    void TakeToolPromptAway(int tool);
    // The prompt of a route traced by a drag goes with the drag: the bottom line comes back whole.
    void TakeRouteDragPromptAway();
    // A registered point's drag (VeldoranViewPointDrag.cpp): begun, followed to (x, y), ended
    // with or without the map drawn anew.
    void BeginPointDrag(vd::Dc& window);
    void MovePointDrag(vd::Dc& window, int x, int y);
    void EndPointDrag(bool fileChanged);
    // After an update or deletion that changed the data file: the tip goes and the map (a guide
    // map while one is shown) is drawn anew from the file.
    void DrawPointFileAnew();
    // The slide show (33150), which does not start while a point is pressed or dragged.
    void OnSlideShowStart();
    void HoldInsidePicture(int& x, int& y);
    void SetFrameTitle(const std::string& title);
    void ShowFindPlaceDialog();
    friend class ViewWindowDcScope;
};

// Makes the repaint's device context "the window" of the routines that draw into the window.
class ViewWindowDcScope {
public:
    // A null dc leaves "the window" the view's back buffer (a printer has no pixels to copy back).
    ViewWindowDcScope(CVeldoranView& view, vd::Dc* dc) : view_(view), previous_(view.m_pWindowDc)
    {
        view_.m_pWindowDc = dc;
    }
    ~ViewWindowDcScope() { view_.m_pWindowDc = previous_; }
    ViewWindowDcScope(const ViewWindowDcScope&) = delete;
    ViewWindowDcScope& operator=(const ViewWindowDcScope&) = delete;

private:
    CVeldoranView& view_;
    vd::Dc* previous_;
};
