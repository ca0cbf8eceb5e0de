#pragma once
// What the view's pieces (navigation, pages, pointer, registration, routes, menus, menu bars,
// sheet pictures, layer commands) see of the view: its window (device context, client rectangle,
// frame, messages, commands, timers), the draw frame, the screen state they share, the pens and fonts they draw
// with, the off-screen copies, a redraw request, the other pieces they call, the modeless dialogs
// and the few view operations a button or a menu starts. The view implements it; a piece
// includes this header and never the view's own.
#include "platform/ui/windows/View.h"

#include <string>

class CVeldoranDoc;
class CDlgFindPlace;
class CDlgSheetSelect;
struct MenuDocument;
class ViewNavigation;
class ViewPages;
struct SheetDrawState;
struct ViewState;
struct ViewTools;

class ViewFrame {
public:
    virtual CVeldoranDoc* GetDocument() const = 0;
    virtual vd::View& Window() = 0;
    virtual ViewState& State() = 0;
    virtual const ViewTools& Tools() const = 0;
    // The draw frame the view owns: what the last draw left, read and written by the pieces
    // between draws and lent to a drawer for a draw.
    virtual SheetDrawState& DrawFrame() = 0;
    // The document's parts and commands the menu bars and their menus reach.
    virtual MenuDocument& MenuParts() = 0;

    // Invalidates the view; with erase the next repaint erases the background first.
    virtual void InvalidateView(bool erase = true) = 0;
    // The off-screen copies: flag 0 saves the window's w x h at (x, y) into the copy at (a, b),
    // flag 1 puts it back; w = right - a, h = bottom - b.
    virtual void SaveRestoreMap(int flag, int x, int y, int a, int b, int right, int bottom) = 0;
    virtual void SaveRestorePatch(int flag, int x, int y, int a, int b, int right, int bottom) = 0;

    // The pieces the others call, and the modeless dialogs (alive as long as the view).
    virtual ViewNavigation& Navigation() = 0;
    virtual ViewPages& Pages() = 0;
    virtual CDlgFindPlace& FindPlaceDialog() = 0;
    virtual CDlgSheetSelect& SheetDialog() = 0;

    // The view's operations a button, a menu or a click starts.
    virtual void OnRedisplayMap() = 0;
    virtual void OnAlbumStart() = 0;
    // The first page of a tour (an album, a route or an area played), however it was started:
    // the map's buttons give way to the tour's, the page counters start again.
    virtual void BeginTourPages() = 0;
    virtual void OnSlideShowSettings() = 0;
    virtual void OpenFindPlaceDialog() = 0;
    virtual void OpenSheetDialog() = 0;
    virtual void SetPrefectureDataDisplay() = 0;
    virtual void ShowDataListDialog(int kind) = 0;
    virtual void OpenRegisteredItem(const std::string& record) = 0;
    virtual void RunPictureViewer() = 0;
    virtual void StartAlbumPlayback(const std::string& title, const std::string& item, const std::string& kind,
                                    const std::string& latitude, const std::string& longitude) = 0;

protected:
    ViewFrame() = default;
    ~ViewFrame() = default;
    ViewFrame(const ViewFrame&) = delete;
    ViewFrame& operator=(const ViewFrame&) = delete;
};
