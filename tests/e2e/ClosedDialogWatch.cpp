#include "ClosedDialogWatch.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <set>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// The program puts its windows on the screen again every few tens of milliseconds while it waits:
// the screen is read about as often, and the dialog's window looked at more often than that.
constexpr auto kSampleEvery = std::chrono::milliseconds(20);
constexpr auto kLookEvery = std::chrono::milliseconds(5);

volatile std::sig_atomic_t g_stopAsked = 0;
void askToStop(int) { g_stopAsked = 1; }

// Reads of a window that is gone fail quietly instead of ending the watch.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

int msSince(Clock::time_point start)
{
    return int(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

bool isViewable(Display* display, Window window)
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// The windows of one process on the screen, as its toolkit names them (_NET_WM_PID): top-level
// windows, or a window manager's frames' clients.
class ProcessWindows {
public:
    ProcessWindows(Display* display, unsigned long pid)
        : display_(display), pid_(pid), pidAtom_(XInternAtom(display, "_NET_WM_PID", False))
    {
    }

    std::set<Window> viewable() const
    {
        std::set<Window> found;
        collect(DefaultRootWindow(display_), 0, found);
        return found;
    }

private:
    bool ofProcess(Window window) const
    {
        Atom type = None;
        int format = 0;
        unsigned long items = 0, left = 0;
        unsigned char* data = nullptr;
        const bool named = XGetWindowProperty(display_, window, pidAtom_, 0, 1, False, XA_CARDINAL, &type, &format,
                                              &items, &left, &data) == Success &&
                           data && format == 32 && items == 1 && *reinterpret_cast<const unsigned long*>(data) == pid_;
        if (data)
            XFree(data);
        return named;
    }

    // A frame holds its client a level or two down.
    void collect(Window parent, int depth, std::set<Window>& found) const
    {
        Window root = 0, parentOfParent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display_, parent, &root, &parentOfParent, &children, &count))
            return;
        for (unsigned i = 0; i < count; ++i) {
            if (ofProcess(children[i])) {
                if (isViewable(display_, children[i]))
                    found.insert(children[i]);
            } else if (depth < 2) {
                collect(children[i], depth + 1, found);
            }
        }
        if (children)
            XFree(children);
    }

    Display* display_;
    unsigned long pid_;
    Atom pidAtom_;
};

// The colour of a pixel the server gives as 0xRRGGBB, whatever its visual's masks.
QRgb colourOf(const XImage& image, unsigned long pixel)
{
    const auto channel = [pixel](unsigned long mask) {
        if (mask == 0)
            return 0u;
        const int shift = std::countr_zero(mask);
        const unsigned long top = mask >> shift;
        return unsigned(((pixel & mask) >> shift) * 255 / top);
    };
    return (channel(image.red_mask) << 16) | (channel(image.green_mask) << 8) | channel(image.blue_mask);
}

// Whether the read holds 0xRRGGBB pixels in this machine's order, as a 24-bit screen gives them:
// they are then compared as they lie, which keeps a sample short on a busy machine.
bool plainRgb32(const XImage& image)
{
    const int nativeOrder = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    return image.bits_per_pixel == 32 && image.byte_order == nativeOrder && image.red_mask == 0xFF0000 &&
           image.green_mask == 0xFF00 && image.blue_mask == 0xFF;
}

// The pixels of the read that differ from the same place of `map` (the whole screen).
int differing(XImage& read, const QImage& map, const QRect& area)
{
    const bool plain = plainRgb32(read);
    int count = 0;
    for (int y = 0; y < area.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(map.constScanLine(area.y() + y)) + area.x();
        const auto* readRow =
            reinterpret_cast<const std::uint32_t*>(read.data + std::ptrdiff_t(y) * read.bytes_per_line);
        for (int x = 0; x < area.width(); ++x) {
            const QRgb shown = plain ? readRow[x] & 0xFFFFFF : colourOf(read, XGetPixel(&read, x, y));
            if (shown != (row[x] & 0xFFFFFF))
                ++count;
        }
    }
    return count;
}

// The window's place on the screen, its frame left out.
QRect placeOnScreen(Display* display, Window window)
{
    XWindowAttributes attributes;
    int x = 0, y = 0;
    Window child = 0;
    if (!XGetWindowAttributes(display, window, &attributes) ||
        !XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child))
        return {};
    return QRect(x, y, attributes.width, attributes.height);
}

struct DisplayConnection {
    Display* display = XOpenDisplay(nullptr);
    ~DisplayConnection()
    {
        if (display)
            XCloseDisplay(display);
    }
};

} // namespace

int strayPixels(const QRect& area) { return area.width() * area.height() / 100; }

bool watchClosedDialog(unsigned long pid, unsigned long dialog, const QImage& before, int seconds,
                       ClosedDialogSamples& result)
{
    const DisplayConnection connection;
    Display* const display = connection.display;
    if (!display)
        return false;
    XSetErrorHandler(ignoreErrors);
    std::signal(SIGTERM, askToStop);
    const QImage map = before.convertToFormat(QImage::Format_RGB32);
    result.area = placeOnScreen(display, dialog) & map.rect();
    if (!isViewable(display, dialog) || result.area.isEmpty())
        return false;
    const ProcessWindows windows(display, pid);
    const std::set<Window> shownBefore = windows.viewable();
    const auto nextWindowShown = [&] {
        const std::set<Window> shown = windows.viewable();
        return std::any_of(shown.begin(), shown.end(), [&](Window w) { return !shownBefore.contains(w); });
    };
    std::printf("ready\n");
    std::fflush(stdout);

    const auto giveUp = Clock::now() + std::chrono::seconds(seconds);
    const auto over = [&] {
        if (g_stopAsked)
            result.end = "stopped";
        else if (Clock::now() >= giveUp)
            result.end = "timeout";
        return !result.end.empty();
    };
    while (isViewable(display, dialog)) {
        if (over())
            return true;
        std::this_thread::sleep_for(kLookEvery);
    }
    const auto closed = Clock::now();
    const int stray = strayPixels(result.area);
    for (;;) {
        XImage* read = XGetImage(display, DefaultRootWindow(display), result.area.x(), result.area.y(),
                                 unsigned(result.area.width()), unsigned(result.area.height()), AllPlanes, ZPixmap);
        const int at = msSince(closed);
        // Looked at after the read: a window shown before it could be in the read, one shown
        // after it is not.
        const bool next = nextWindowShown();
        if (read && !next) {
            const int count = differing(*read, map, result.area);
            if (result.samples++ == 0)
                result.firstDiffering = count;
            if (result.mapBackAfter >= 0)
                result.worstAfterBack = std::max(result.worstAfterBack, count);
            else if (count <= stray)
                result.mapBackAfter = at;
        }
        if (read)
            XDestroyImage(read);
        if (next) {
            result.waited = msSince(closed);
            result.end = "window";
            return true;
        }
        if (over())
            return true;
        std::this_thread::sleep_for(kSampleEvery);
    }
}
