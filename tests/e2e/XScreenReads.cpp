/*
 * Reads geometry straight from the X server over a connection of its own, apart from Qt's.
 * outerRect finds a window's origin on the root window, takes its size from its attributes, and
 * grows that rectangle by frameExtents. frameExtents and workArea both read four CARDINALs through
 * cardinals, which gives zeros when the property is absent or short. workArea then falls back to
 * screen. The constructor installs a process-wide error handler that ignores X errors, so reads of
 * vanished windows return failure codes instead of exiting.
 */
#include "XScreenReads.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <array>

namespace {

// The first four CARDINALs of a window's property; zeros when it has none.
std::array<long, 4> cardinals(Display* display, Window window, const char* name)
{
    // Zero-initialised so that a missing, short or wrongly formatted property reads as four zeros.
    std::array<long, 4> values{};
    Atom type = None;
    int format = 0;
    unsigned long items = 0, left = 0;
    unsigned char* data = nullptr;
    const Atom property = XInternAtom(display, name, False);
    // The length is counted in 32-bit units, so this asks for exactly four values; fewer than four
    // items leaves all four zeros.
    if (XGetWindowProperty(display, window, property, 0, 4, False, XA_CARDINAL, &type, &format, &items, &left, &data) ==
            Success &&
        data && format == 32 && items >= 4) {
        // Xlib hands format-32 data back as an array of C longs, whatever the size of long.
        const long* read = reinterpret_cast<const long*>(data);
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = read[i];
    }
    // Freed even when the checks above fail, since the server may still have returned data.
    if (data)
        XFree(data);
    return values;
}

// Reads of a window that is gone fail quietly instead of ending the program.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

} // namespace

std::string rectText(const QRect& r)
{
    // For example, a QRect at 100,100 of 402 by 557 gives "100,100 402x557".
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

XScreenReads::XScreenReads() : display_(XOpenDisplay(nullptr)) { XSetErrorHandler(ignoreErrors); }

XScreenReads::~XScreenReads()
{
    if (display_)
        XCloseDisplay(display_);
}

std::optional<QRect> XScreenReads::outerRect(unsigned long window) const
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, window, &attributes) || attributes.map_state != IsViewable)
        return std::nullopt;
    int x = 0, y = 0;
    Window child = 0;
    // Translates the window's own 0,0 into root coordinates, which gives the client area's corner
    // whatever parent the window manager gave it.
    if (!XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child))
        return std::nullopt;
    // With extents left 1, right 1, top 56 and bottom 1, a client at 101,156 of 400 by 500 becomes
    // 100,100 of 402 by 557.
    return QRect(x, y, attributes.width, attributes.height).marginsAdded(frameExtents(window));
}

QMargins XScreenReads::frameExtents(unsigned long window) const
{
    // left, right, top, bottom
    const auto frame = cardinals(display_, window, "_NET_FRAME_EXTENTS");
    // The property's order is left, right, top, bottom, but QMargins takes left, top, right,
    // bottom, hence indices 0, 2, 1, 3.
    return QMargins(int(frame[0]), int(frame[2]), int(frame[1]), int(frame[3]));
}

QRect XScreenReads::workArea() const
{
    const auto area = cardinals(display_, DefaultRootWindow(display_), "_NET_WORKAREA");
    // A missing property reads as zeros, so it lands here too.
    if (area[2] <= 0 || area[3] <= 0)
        return screen();
    return QRect(int(area[0]), int(area[1]), int(area[2]), int(area[3]));
}

QRect XScreenReads::screen() const
{
    const int number = DefaultScreen(display_);
    return QRect(0, 0, DisplayWidth(display_, number), DisplayHeight(display_, number));
}

bool XScreenReads::windowManagerRuns() const
{
    Atom type = None;
    int format = 0;
    unsigned long items = 0, left = 0;
    unsigned char* data = nullptr;
    const Atom property = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
    // Only the root's property is read; the window it names is not checked.
    const bool named = XGetWindowProperty(display_, DefaultRootWindow(display_), property, 0, 1, False, XA_WINDOW,
                                          &type, &format, &items, &left, &data) == Success &&
                       data && items == 1;
    if (data)
        XFree(data);
    return named;
}
