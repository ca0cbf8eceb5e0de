/*
 * Hears the window manager's close message for one window on X while another modal window blocks
 * it. watchBlockedClose interns the WM_DELETE_WINDOW atom and installs an application-wide native
 * event filter. The filter picks out client messages for that window that carry the atom, and it
 * calls the callback only while some other widget is the active modal one. The filter is removed
 * and deleted when the window is destroyed; off X, or when the atom cannot be had, nothing is
 * installed.
 */
#include "platform/ui/windows/BlockedClose.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace vd {

namespace {

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    // The 0 asks the server to create the atom when it is absent; a failed request gives no reply,
    // which is read as XCB_ATOM_NONE.
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

class BlockedCloseFilter : public QAbstractNativeEventFilter {
public:
    BlockedCloseFilter(QWidget* window, std::function<void()> onClose, xcb_atom_t deleteWindow)
        : window_(window), onClose_(std::move(onClose)), deleteWindow_(deleteWindow)
    {
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t" || !window_ || !window_->windowHandle())
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event sent by another client, as the window manager's close message
        // is, so it is masked off before comparing.
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* client = static_cast<const xcb_client_message_event_t*>(message);
        // The first data word of a protocol message names the protocol; the message type itself is
        // not checked.
        if (client->window != window_->windowHandle()->winId() || client->data.data32[0] != deleteWindow_)
            return false;
        // Unblocked, Qt delivers the close event itself.
        if (QApplication::activeModalWidget() && QApplication::activeModalWidget() != window_)
            onClose_();
        // The event is never swallowed, so Qt still handles it in its usual way.
        return false;
    }

private:
    // A QPointer, so the filter sees null rather than a deleted window in the time before the
    // destroyed signal removes it.
    QPointer<QWidget> window_;
    std::function<void()> onClose_;
    xcb_atom_t deleteWindow_;
};

} // namespace

void watchBlockedClose(QWidget* window, std::function<void()> onClose)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    const xcb_atom_t deleteWindow = internAtom(x11->connection(), "WM_DELETE_WINDOW");
    if (deleteWindow == XCB_ATOM_NONE)
        return;
    auto* filter = new BlockedCloseFilter(window, std::move(onClose), deleteWindow);
    qApp->installNativeEventFilter(filter);
    QObject::connect(window, &QObject::destroyed, qApp, [filter] {
        qApp->removeNativeEventFilter(filter);
        delete filter;
    });
}

} // namespace vd
