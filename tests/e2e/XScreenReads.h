#pragma once
// What the X server shows, read from the server itself rather than from Qt: a window's outer
// rectangle with the window manager's frame, and the work area the window manager leaves beside
// the desktop's panels.
#include <QMargins>
#include <QRect>

#include <optional>
#include <string>

struct _XDisplay;

// "x,y widthxheight", for the test's reports.
std::string rectText(const QRect& r);

class XScreenReads {
public:
    XScreenReads();
    ~XScreenReads();
    XScreenReads(const XScreenReads&) = delete;
    XScreenReads& operator=(const XScreenReads&) = delete;

    bool connected() const { return display_ != nullptr; }
    // The window's outer rectangle on the screen, its frame's extents counted, once it is mapped
    // and viewable; none before (or when the window is gone).
    std::optional<QRect> outerRect(unsigned long window) const;
    // The title bar and borders the window manager put around the window (_NET_FRAME_EXTENTS).
    QMargins frameExtents(unsigned long window) const;
    // The work area of the first desktop (_NET_WORKAREA); the whole screen without one.
    QRect workArea() const;
    QRect screen() const;
    // Whether a window manager runs (it names itself on the root window).
    bool windowManagerRuns() const;

private:
    _XDisplay* display_;
};
