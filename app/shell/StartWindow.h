#pragma once
// The main frame's place on the screen and the map view's client inside it as the program opens,
// as plain arithmetic: the frame places itself by it, and what models the first maps a user sees
// (the sample-data tool's label placement, the place-name label tests) takes the view's size from
// it, so that both measure the window the program opens with. The frame is placed by its outer
// rectangle; the window manager's frame and the menu bar take their part of it, and the rest is
// the view's.
#include "platform/dc/Geometry.h"

namespace startwindow {

// The frame's place for a System/Screen value on a full-screen client area of that size, with a
// title bar that high: the whole width at (0, 0), or 721 pixels wide at (5, 0) (no wider than the
// area); as tall as the area and the title bar.
vd::Rect FramePlacement(int screenSetting, vd::Size fullScreen, int titleBar);

// What stands between the frame's outer rectangle and the view: the window manager's frame on each
// side and the menu bar under it.
struct FrameDecoration {
    int left = 0, top = 0, right = 0, bottom = 0;
    int menuBar = 0;
};

// The view's client in a frame placed at `frame` and so decorated.
vd::Size ViewClientSize(const vd::Rect& frame, const FrameDecoration& decoration);

// A desktop the program opens on: its screen, the caption the platform leaves out of the
// full-screen client area (Qt's title bar height), and the decoration of the main frame.
struct Desktop {
    vd::Size screen;
    int caption = 0;
    FrameDecoration decoration;
};

// The full-screen client area of the desktop: its screen less the caption.
vd::Size FullScreenSize(const Desktop& desktop);
// The view's client as the program opens on the desktop with no System/Screen in its profile.
vd::Size StartViewClientSize(const Desktop& desktop);

// The desktops the first maps are judged on: Xvfb screens of 1280 x 1024 and 1024 x 768 under
// openbox's default theme (a frame of 1 pixel at the sides, a 20-pixel title bar with its border, a
// 5-pixel handle at the bottom), with Qt's Fusion title bar (24) and menu bar (19). The main window
// is 719 pixels wide on both, 975 and 719 pixels high with its menu bar.
inline constexpr FrameDecoration kOpenboxDecoration{1, 20, 1, 5, 19};
inline constexpr Desktop kStartDesktops[] = {{{1280, 1024}, 24, kOpenboxDecoration},
                                             {{1024, 768}, 24, kOpenboxDecoration}};

} // namespace startwindow
