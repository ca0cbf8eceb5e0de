// A registered point dragged in update mode. The moving symbol is drawn over a copy of the window
// taken when the drag began (the name tip taken away first): each move puts back what the last
// symbol covered, so that the drag leaves no trace, and the point's own symbol stays where the
// file has it until the update is written. Once the update has answered, the copy is put back
// whole; when the data file changed, the map is then drawn anew from it, so that it shows the
// point once, where the file has it, with its label. A window resized while the update dialog
// was open has drawn its map anew at its new size: the copy is then left, and the map drawn
// again from the file. An update chosen by a click changes the map the same way.
#include "view/window/VeldoranView.h"

#include "app/document/MapDisplayMode.h"
#include "app/document/VeldoranDoc.h"
#include "platform/dc/Dc.h"
#include "view/navigation/ViewNavigation.h"
#include "view/pointer/PointerActions.h"

#include <algorithm>

void CVeldoranView::BeginPointDrag(vd::Dc& window)
{
    ViewWindowDcScope onWindow(*this, &window);
    m_pPointer->RemoveTip();
    CopyOffScreen(m_pointDragBackdrop, 0, 0, 0, 0, 0, m_nSavedWidth, m_nSavedHeight);
    m_pointDragClient = GetClientRect();
}

void CVeldoranView::MovePointDrag(vd::Dc& window, int x, int y)
{
    ViewWindowDcScope onWindow(*this, &window);
    const int size = m_pDoc->spec.m_nSymbolSize;
    if (m_strMouseButtonState == "MK_LBUTTON") {
        // What the last symbol covered comes back: its box and its pen.
        const ViewNavigation& nav = *m_pNavigation;
        const int reach = size + 1;
        const int left = std::max(nav.m_nDragX - reach, 0), top = std::max(nav.m_nDragY - reach, 0);
        const int right = nav.m_nDragX + reach + 1, bottom = nav.m_nDragY + reach + 1;
        if (right > left && bottom > top)
            CopyOffScreen(m_pointDragBackdrop, 1, left, top, left, top, right - left, bottom - top);
    }
    // The scheme's pen and brush are selected into this device context afresh, and the next one
    // selects them again.
    const int scheme = m_nSymbolScheme;
    m_nSymbolScheme = 4;
    m_nSelectedSymbolScheme = -1;
    DrawPointSymbol(window, x, y, size, 4);
    m_nSelectedSymbolScheme = -1;
    m_nSymbolScheme = scheme;
}

void CVeldoranView::EndPointDrag(bool fileChanged)
{
    const bool resized = GetClientRect() != m_pointDragClient;
    if (!resized)
        CopyOffScreen(m_pointDragBackdrop, 1, 0, 0, 0, 0, m_nSavedWidth, m_nSavedHeight);
    m_pointDragBackdrop.DeleteObject();
    if (fileChanged || resized)
        DrawPointFileAnew();
}

void CVeldoranView::DrawPointFileAnew()
{
    if (vd::ClientDc window = GetDC()) {
        ViewWindowDcScope onWindow(*this, &*window);
        m_pPointer->RemoveTip();
    }
    CVeldoranDoc& doc = *m_pDoc;
    doc.repaint.m_nMapDisplayMode = doc.position.m_nMapType == 4 ? map_display::kSheetPicture : map_display::kMainMap;
    doc.UpdateAllViews();
}
