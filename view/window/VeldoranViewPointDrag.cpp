// A registered point dragged in update mode. The dragged symbol is drawn over a copy of the
// window taken when the drag began (the name tip taken away first): each move puts back what the
// last symbol covered, so that the drag leaves no trace. Once the update has answered, the copy
// is put back whole; when the data file changed, the map is then drawn anew from it, so that it
// shows the point once, where the file has it, with its label.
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
    // The point's own symbol is erased where the map drew it: the press may lie a pixel or two
    // beside it.
    const ViewNavigation& nav = *m_pNavigation;
    const int item = nav.m_nHoverItem;
    const bool drawn = item >= 0 && item < int(m_drawFrame.m_anHitX.size());
    m_nDragOriginX = drawn ? m_drawFrame.m_anHitX[std::size_t(item)] : nav.m_nDragX;
    m_nDragOriginY = drawn ? m_drawFrame.m_anHitY[std::size_t(item)] : nav.m_nDragY;
}

void CVeldoranView::MovePointDrag(vd::Dc& window, int x, int y)
{
    ViewWindowDcScope onWindow(*this, &window);
    const int size = m_pDoc->spec.m_nSymbolSize;
    if (m_strMouseButtonState == "MK_LBUTTON") {
        // What the last symbol covered comes back: its box, the erase's circle a pixel right and
        // down of it, and the pen.
        const ViewNavigation& nav = *m_pNavigation;
        const int reach = size + 2;
        const int left = std::max(nav.m_nDragX - reach, 0), top = std::max(nav.m_nDragY - reach, 0);
        const int right = nav.m_nDragX + reach + 1, bottom = nav.m_nDragY + reach + 1;
        if (right > left && bottom > top)
            CopyOffScreen(m_pointDragBackdrop, 1, left, top, left, top, right - left, bottom - top);
    }
    const int scheme = m_nSymbolScheme;
    m_nSymbolScheme = 2;
    DrawPointSymbol(window, m_nDragOriginX, m_nDragOriginY, size, 5);
    m_nSymbolScheme = 4;
    DrawPointSymbol(window, x, y, size, 4);
    m_nSymbolScheme = scheme;
}

void CVeldoranView::EndPointDrag(bool fileChanged)
{
    CopyOffScreen(m_pointDragBackdrop, 1, 0, 0, 0, 0, m_nSavedWidth, m_nSavedHeight);
    m_pointDragBackdrop.DeleteObject();
    if (!fileChanged)
        return;
    CVeldoranDoc& doc = *m_pDoc;
    doc.repaint.m_nMapDisplayMode =
        doc.position.m_nMapType == 4 ? map_display::kSheetPicture : map_display::kMainMap;
    doc.UpdateAllViews();
}
