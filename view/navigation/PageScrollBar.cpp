// The page scroll bar of the text and picture pages: made anew with each page, scrolled by
// lines of 1 and pages of 10 over 0..100.
#include "view/navigation/ViewNavigation.h"

#include "platform/ui/dialogs/Controls.h"
#include "platform/ui/WinConstants.h"
#include "view/common/ViewFrame.h"
#include "view/common/ViewState.h"
#include "view/pages/ViewPages.h"

#include <algorithm>

void ViewNavigation::CreatePageScrollBar(int left, int top, int right, int bottom)
{
    Retire(std::move(m_pPageScrollBar));
    m_pPageScrollBar = std::make_unique<vd::ScrollBar>();
    if (m_view.State().m_nPagePos < 0)
        return;
    if (m_pPageScrollBar->Create(vd::WS_CHILD | vd::WS_VISIBLE | vd::SBS_VERT, {left, top, right, bottom},
                                 &m_view.Window(), ID_PAGE_SCROLL_BAR)) {
        m_pPageScrollBar->SetScrollRange(0, 100);
        m_pPageScrollBar->SetScrollPos(m_view.State().m_nPagePos);
    }
}

void ViewNavigation::ResetPageScrollBar()
{
    Retire(std::move(m_pPageScrollBar));
    m_pPageScrollBar = std::make_unique<vd::ScrollBar>();
}

void ViewNavigation::OnVScroll(int code, int pos)
{
    if (m_view.State().m_nPagePos < 0 || !m_pPageScrollBar || !m_pPageScrollBar->IsWindow())
        return;
    int low = 0, high = 0;
    m_pPageScrollBar->GetScrollRange(&low, &high);
    // The position the view set last: the platform's bar may already have moved itself.
    int position = m_view.State().m_nPagePos;
    switch (code) {
    case vd::SB_LINEUP:
        position -= 1;
        break;
    case vd::SB_LINEDOWN:
        position += 1;
        break;
    case vd::SB_PAGEUP:
        position -= 10;
        break;
    case vd::SB_PAGEDOWN:
        position += 10;
        break;
    case vd::SB_THUMBPOSITION:
        position = pos;
        break;
    default:
        return;
    }
    position = std::clamp(position, low, high);
    m_view.State().m_nPagePos = position;
    m_pPageScrollBar->SetScrollPos(position);
    m_view.Pages().ScrollPicturePage(position);
}
