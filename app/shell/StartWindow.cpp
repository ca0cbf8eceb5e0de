#include "app/shell/StartWindow.h"

#include <algorithm>

namespace startwindow {

namespace {
constexpr int kPortraitLeft = 5;
constexpr int kPortraitWidth = 721;
} // namespace

vd::Rect FramePlacement(int screenSetting, vd::Size fullScreen, int titleBar)
{
    // The full-screen client area leaves a title bar out; the frame takes it back, so it fills the
    // free area from top to bottom.
    const int cx = fullScreen.cx;
    const int cy = fullScreen.cy - titleBar;
    if (screenSetting != 0)
        return {0, 0, cx, cy + titleBar};
    // The portrait window keeps its width where the screen has room for it.
    return {kPortraitLeft, 0, std::min(kPortraitLeft + kPortraitWidth, cx), cy + titleBar};
}

vd::Size ViewClientSize(const vd::Rect& frame, const FrameDecoration& decoration)
{
    return {frame.Width() - decoration.left - decoration.right,
            frame.Height() - decoration.top - decoration.bottom - decoration.menuBar};
}

vd::Size FullScreenSize(const Desktop& desktop) { return {desktop.screen.cx, desktop.screen.cy - desktop.caption}; }

vd::Size StartViewClientSize(const Desktop& desktop)
{
    return ViewClientSize(FramePlacement(0, FullScreenSize(desktop), desktop.caption), desktop.decoration);
}

} // namespace startwindow
