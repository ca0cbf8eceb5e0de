#pragma once
// What the pointer does on the map beyond the read-out: the name tip and the status line of a
// registered point under the pointer, the raised tip of a site name, the rubber band that chooses
// a range to enlarge and its confirmation, and the sheet chosen on the index map. The view owns
// one (m_pPointer), which its mouse calls.
#include <functional>
#include <string>

class ViewFrame;
class CVeldoranDoc;
class ViewNavigation;
struct MapPosition;
struct PointerState;
struct RepaintState;
namespace vd {
class Dc;
}

// The tip styles of DrawNameTip (4 to 9 draw with what the device context holds).
enum TipStyle { kTipText = 0, kTipPicture = 1, kTipRaised = 2, kTipAlbum = 3, kTipWeb = 10 };

// The box width of a tip: 8 pixels a CP932 byte of the shown text (at least 6 counted) and 8.
// Texts of 30 bytes or more are shown cut to 29 (never half a character).
std::string TipText(const std::string& text);
int TipWidth(const std::string& shownText);

// The longitude and latitude texts ("139.0000", "35.2000") of the index-map cell under (x, y),
// false outside the grid.
bool IndexCellTexts(int x, int y, int clientWidth, std::string& longitude, std::string& latitude);

class PointerActions {
public:
    explicit PointerActions(ViewFrame& view);

    // Mouse moves: the registered point the pointer is on (the nearest within the pick radius,
    // DrawnPointAt) shows its status line and name tip; else a site name its tip.
    void HoverRegisteredPoint(vd::Dc& dc, int x, int y);
    void ShowPointTip(vd::Dc& dc, int x, int y);
    // The status line of drawn item `item` (its box, title and item text); answers the tip style.
    int DrawItemStatusLine(vd::Dc& dc, int item, int radius);
    void DrawNameTip(vd::Dc& dc, int x, int y, const std::string& text, int style);
    // A tip on screen goes: the map patch under it is put back.
    void RemoveTip();
    // The drawn point a click at (x, y) is on, the one its tip and status line name (the hover runs
    // there first, so the entry in hand is that point's); -1 on an empty place.
    int PointAt(int x, int y);
    // The drawn point under the pointer at (x, y), as PointAt finds it but with no hover (a double
    // click, whose clicks ran it); -1 on an empty place.
    int PointUnder(int x, int y) const;

    // The range enlargement of mouse modes 3 and 8.
    void DrawDragRectangle(vd::Dc& dc, int x, int y);
    void FinishRangeDrag(vd::Dc& dc, int x, int y);

    // Double click on the index map.
    void OpenSheetAtPoint(int x, int y);

    // The box in which the pointer keeps the tip shown (inclusive).
    struct HitBox {
        int left = -9999, right = -9999, top = -9999, bottom = -9999;
        bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    };
    HitBox m_rcTipHit;

private:
    ViewFrame& m_view;
    CVeldoranDoc& m_doc;
    PointerState& m_pointer; // the document's mouse mode and drag
    MapPosition& m_position; // the free extent a range drag chooses, the sheet shown
    RepaintState& m_repaint;
    // The document's command that shows the sheet whose south-west corner is at the index texts
    // (longitude, latitude); it leaves the sheet's name empty when the index has none there.
    std::function<void(const std::string&, const std::string&)> m_showSheetAt;
    ViewNavigation& m_nav;

    // Drawn point `item` is under the pointer at (x, y): its status line, its tip and the entry.
    void HoverPoint(vd::Dc& dc, int x, int y, int item, int radius);
    // Saves the 270 x 40 patch under a tip at (x - 10, y - 30), or puts it back.
    void SaveTipPatch(int x, int y);
    void RestoreTipPatch();
    void DrawBand(vd::Dc& dc, int pen) const;
};
