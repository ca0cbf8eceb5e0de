#pragma once
// What a page asks of the view's on-screen controls while it is drawn: the text page puts up its
// ↑/↓ buttons in place of the screen before's and keeps its heading clear of the buttons shown,
// the picture page puts up or takes away its scroll bar. The view's navigation implements it, so
// that the pages know nothing of the navigation (it calls them: the scroll bar scrolls the
// picture, the arrows step the text).
#include "platform/ui/Geometry.h"

#include <initializer_list>
#include <string>
#include <vector>

class PageControls {
public:
    virtual void SetViewButton(int kind, const std::string& caption, int a, int b, int c, int d) = 0;
    virtual void AddViewButtons(int group) = 0;
    virtual void RemoveViewButtons(int group) = 0;
    // True while a button other than these kinds is shown: another screen's buttons are there.
    virtual bool ShowsButtonsBesides(std::initializer_list<int> kinds) const = 0;
    // The client rectangles of the buttons shown that reach into the rows top to bottom.
    virtual std::vector<vd::ui::Rect> ShownButtonsOnRows(int top, int bottom) const = 0;
    virtual void CreatePageScrollBar(int left, int top, int right, int bottom) = 0;
    virtual void ResetPageScrollBar() = 0;

protected:
    PageControls() = default;
    ~PageControls() = default;
    PageControls(const PageControls&) = delete;
    PageControls& operator=(const PageControls&) = delete;
};
