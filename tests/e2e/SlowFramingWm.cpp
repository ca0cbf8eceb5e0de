// A window manager that frames each window the way openbox does on a busy machine, its steps far
// apart: the window is first put at the top of a frame already as large as the finished one,
// where the window stands, so that for a while it seems to have the title bar's height below it;
// only after a pause does the frame move up and the window under its title bar, and the frame's
// extents are told. Requests to move or resize a window
// wait while the manager is busy framing. A position asked for is the frame's corner or the
// window's own, as the window's gravity says (ICCCM). Its title bar is 56 pixels high, its border
// 1 pixel. Runs until killed.
//   veldoran-e2e-slow-framing-wm
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <thread>

namespace {

constexpr int kBorder = 1, kTitle = 56;
constexpr auto kPause = std::chrono::milliseconds(800);

struct Framed {
    Window frame = 0;
};

Display* display = nullptr;
Window root = 0;
std::map<Window, Framed> framed; // by client

Atom atom(const char* name) { return XInternAtom(display, name, False); }

int ignoreErrors(Display*, XErrorEvent*) { return 0; }

void setCardinals(Window window, const char* name, const long* values, int count)
{
    XChangeProperty(display, window, atom(name), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(values), count);
}

// Tells the client where it stands on the root window, as a window manager does after moving it.
void tellPlace(Window client, int x, int y, int width, int height)
{
    XEvent notify{};
    notify.xconfigure.type = ConfigureNotify;
    notify.xconfigure.event = client;
    notify.xconfigure.window = client;
    notify.xconfigure.x = x;
    notify.xconfigure.y = y;
    notify.xconfigure.width = width;
    notify.xconfigure.height = height;
    XSendEvent(display, client, False, StructureNotifyMask, &notify);
}

// Whether a position the client asks for is its own corner (static gravity) rather than its
// frame's (north-west, the default).
bool staticGravity(Window client)
{
    XSizeHints hints{};
    long supplied = 0;
    return XGetWMNormalHints(display, client, &hints, &supplied) && (hints.flags & PWinGravity) &&
           hints.win_gravity == StaticGravity;
}

void manage(Window client)
{
    XWindowAttributes at;
    if (!XGetWindowAttributes(display, client, &at))
        return;
    if (!staticGravity(client)) {
        at.x += kBorder;
        at.y += kTitle;
    }
    const int frameWidth = at.width + 2 * kBorder, frameHeight = at.height + kTitle + kBorder;
    // The first step: a frame as large as the finished one where the client stands, the client
    // at its top.
    const Window frame = XCreateSimpleWindow(display, root, at.x - kBorder, at.y, unsigned(frameWidth),
                                             unsigned(frameHeight), 0, 0, 0x808080);
    XSelectInput(display, frame, SubstructureRedirectMask | SubstructureNotifyMask);
    XAddToSaveSet(display, client);
    XReparentWindow(display, client, frame, kBorder, 0);
    XMapWindow(display, frame);
    XMapWindow(display, client);
    XSync(display, False);
    framed[client].frame = frame;
    // Busy: nothing else is done meanwhile.
    std::this_thread::sleep_for(kPause);
    // The second step: the frame moved up, the client under its title bar, and the extents told.
    XMoveWindow(display, frame, at.x - kBorder, at.y - kTitle);
    XMoveWindow(display, client, kBorder, kTitle);
    const long extents[4] = {kBorder, kBorder, kTitle, kBorder}; // left, right, top, bottom
    setCardinals(client, "_NET_FRAME_EXTENTS", extents, 4);
    tellPlace(client, at.x, at.y, at.width, at.height);
    XSync(display, False);
}

void configure(const XConfigureRequestEvent& request)
{
    const auto found = framed.find(request.window);
    if (found == framed.end()) {
        XWindowChanges changes{};
        changes.x = request.x;
        changes.y = request.y;
        changes.width = request.width;
        changes.height = request.height;
        changes.border_width = request.border_width;
        changes.sibling = request.above;
        changes.stack_mode = request.detail;
        XConfigureWindow(display, request.window, unsigned(request.value_mask), &changes);
        return;
    }
    XWindowAttributes client, frame;
    if (!XGetWindowAttributes(display, request.window, &client) ||
        !XGetWindowAttributes(display, found->second.frame, &frame))
        return;
    int x = frame.x + kBorder, y = frame.y + kTitle;
    int width = client.width, height = client.height;
    const bool own = staticGravity(request.window);
    if (request.value_mask & CWX)
        x = request.x + (own ? 0 : kBorder);
    if (request.value_mask & CWY)
        y = request.y + (own ? 0 : kTitle);
    if (request.value_mask & CWWidth)
        width = request.width;
    if (request.value_mask & CWHeight)
        height = request.height;
    XMoveResizeWindow(display, found->second.frame, x - kBorder, y - kTitle, unsigned(width + 2 * kBorder),
                      unsigned(height + kTitle + kBorder));
    XMoveResizeWindow(display, request.window, kBorder, kTitle, unsigned(width), unsigned(height));
    tellPlace(request.window, x, y, width, height);
}

// The client withdrawn (given back to the root window) or gone: its frame goes.
void unmanage(Window client, bool destroyed)
{
    const auto found = framed.find(client);
    if (found == framed.end())
        return;
    if (!destroyed) {
        XWindowAttributes frame;
        if (XGetWindowAttributes(display, found->second.frame, &frame))
            XReparentWindow(display, client, root, frame.x + kBorder, frame.y + kTitle);
    }
    XDestroyWindow(display, found->second.frame);
    framed.erase(found);
}

} // namespace

int main()
{
    display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureRedirectMask | SubstructureNotifyMask);
    // Named as a window manager that tells frame extents.
    const Window check = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
    const long checkId = long(check);
    XChangeProperty(display, root, atom("_NET_SUPPORTING_WM_CHECK"), XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&checkId), 1);
    XChangeProperty(display, check, atom("_NET_SUPPORTING_WM_CHECK"), XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&checkId), 1);
    const long supported[] = {long(atom("_NET_FRAME_EXTENTS")), long(atom("_NET_WORKAREA"))};
    XChangeProperty(display, root, atom("_NET_SUPPORTED"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(supported), 2);
    XSync(display, False);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        switch (event.type) {
        case MapRequest:
            if (!framed.count(event.xmaprequest.window))
                manage(event.xmaprequest.window);
            else
                XMapWindow(display, event.xmaprequest.window);
            break;
        case ConfigureRequest:
            configure(event.xconfigurerequest);
            break;
        case UnmapNotify:
            if (event.xunmap.event != root)
                unmanage(event.xunmap.window, false);
            break;
        case DestroyNotify:
            unmanage(event.xdestroywindow.window, true);
            break;
        default:
            break;
        }
    }
}
