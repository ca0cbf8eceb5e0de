// What the end-to-end test needs to see of the X screen: a window's picture as the screen shows
// it, the comparison of two pictures, the count of drawn pixels in an area, a plain window that
// covers another for a while, and the screen where a closed dialog stood while the program waits.
//   veldoran-screen-probe grab <window id> <file.png>
//   veldoran-screen-probe same <a.png> <b.png>            exit 0 when the pictures are equal
//   veldoran-screen-probe drawn <file.png> <x> <y> <w> <h> prints the non-white pixels there
//   veldoran-screen-probe differ <a.png> <b.png> <x> <y> <w> <h>  prints the pixels there that differ
//   veldoran-screen-probe cover <x> <y> <w> <h> <ms>
//   veldoran-screen-probe close <window id>               asks the window to close, as a window manager does
//   veldoran-screen-probe panel <height>                   a desktop panel along the screen's bottom, reserving
//                                                          its height from the work area, until ended
//   veldoran-screen-probe watch-closed <pid> <dialog window id> <before.png> <seconds>
//                                 the screen where the dialog stood from its close to the program's
//                                 next window (ClosedDialogWatch.h): "ready", then watch_<name>=<value>
//                                 lines for a shell to read
#include "ClosedDialogWatch.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: veldoran-screen-probe grab|same|differ|drawn|cover|close|panel|watch-closed ...\n");
    return 2;
}

// The pixels of `area` (the whole picture by default) that differ; -1 for pictures of two sizes.
int differingPixels(const QImage& a, const QImage& b, QRect area = {})
{
    if (a.size() != b.size())
        return -1;
    area = area.isNull() ? a.rect() : area & a.rect();
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF))
                ++count;
    return count;
}

// The close box of a window manager: a WM_DELETE_WINDOW message to the window.
int askToClose(unsigned long window)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 1;
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
    XCloseDisplay(display);
    return sent ? 0 : 1;
}

// A desktop panel: a dock window along the bottom of the screen whose strut the window manager
// takes from the work area (_NET_WORKAREA), as a desktop's task bar does.
int showPanel(int height)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QWidget panel;
    panel.setWindowTitle("veldoran-panel");
    panel.setGeometry(screen.left(), screen.bottom() + 1 - height, screen.width(), height);
    panel.setStyleSheet("background: #303030");
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 1;
    const Window window = static_cast<Window>(panel.winId());
    const auto atom = [display](const char* name) { return XInternAtom(display, name, False); };
    const Atom dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
    XChangeProperty(display, window, atom("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&dock), 1);
    // left, right, top, bottom, then the start and end of each edge's strut.
    const long strut[12] = {0, 0, 0, height, 0, 0, 0, 0, 0, 0, screen.left(), screen.right()};
    XChangeProperty(display, window, atom("_NET_WM_STRUT_PARTIAL"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(strut), 12);
    XChangeProperty(display, window, atom("_NET_WM_STRUT"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(strut), 4);
    XFlush(display);
    panel.show();
    const int result = QApplication::exec();
    XCloseDisplay(display);
    return result;
}

int watchClosed(const char* pid, const char* dialog, const char* before, const char* seconds)
{
    ClosedDialogSamples samples;
    const QImage picture(QString::fromLocal8Bit(before));
    if (picture.isNull() || !watchClosedDialog(std::strtoul(pid, nullptr, 0), std::strtoul(dialog, nullptr, 0), picture,
                                               atoi(seconds), samples))
        return 1;
    std::printf("watch_area=%d\nwatch_stray=%d\nwatch_samples=%d\nwatch_first_differing=%d\n"
                "watch_map_back_ms=%d\nwatch_worst_after=%d\nwatch_waited_ms=%d\nwatch_end=%s\n",
                samples.area.width() * samples.area.height(), strayPixels(samples.area), samples.samples,
                samples.firstDiffering, samples.mapBackAfter, samples.worstAfterBack, samples.waited,
                samples.end.c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return usage();
    const char* command = argv[1];
    if (std::strcmp(command, "same") == 0 && argc == 4) {
        const QImage a(QString::fromLocal8Bit(argv[2]));
        const QImage b(QString::fromLocal8Bit(argv[3]));
        const int differing = differingPixels(a.convertToFormat(QImage::Format_RGB32), b.convertToFormat(QImage::Format_RGB32));
        std::printf("%d\n", differing);
        return differing == 0 ? 0 : 1;
    }
    if (std::strcmp(command, "differ") == 0 && argc == 8) {
        const QImage a = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
        const QImage b = QImage(QString::fromLocal8Bit(argv[3])).convertToFormat(QImage::Format_RGB32);
        std::printf("%d\n", differingPixels(a, b, QRect(atoi(argv[4]), atoi(argv[5]), atoi(argv[6]), atoi(argv[7]))));
        return 0;
    }
    if (std::strcmp(command, "drawn") == 0 && argc == 7) {
        const QImage image = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
        const QRect area = QRect(atoi(argv[3]), atoi(argv[4]), atoi(argv[5]), atoi(argv[6])) & image.rect();
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                    ++count;
        std::printf("%d\n", count);
        return 0;
    }
    if (std::strcmp(command, "watch-closed") == 0 && argc == 6)
        return watchClosed(argv[2], argv[3], argv[4], argv[5]);
    if (std::strcmp(command, "close") == 0 && argc == 3)
        return askToClose(std::strtoul(argv[2], nullptr, 0));
    QApplication app(argc, argv);
    if (std::strcmp(command, "grab") == 0 && argc == 4) {
        QScreen* screen = QGuiApplication::primaryScreen();
        const WId window = static_cast<WId>(std::strtoull(argv[2], nullptr, 0));
        if (!screen || !screen->grabWindow(window).save(QString::fromLocal8Bit(argv[3])))
            return 1;
        return 0;
    }
    if (std::strcmp(command, "cover") == 0 && argc == 7) {
        QWidget cover;
        cover.setWindowTitle("veldoran-cover");
        cover.setGeometry(atoi(argv[2]), atoi(argv[3]), atoi(argv[4]), atoi(argv[5]));
        cover.setStyleSheet("background: #204080");
        cover.show();
        cover.raise();
        cover.activateWindow();
        QTimer::singleShot(atoi(argv[6]), &app, &QApplication::quit);
        return app.exec();
    }
    if (std::strcmp(command, "panel") == 0 && argc == 3)
        return showPanel(atoi(argv[2]));
    return usage();
}
