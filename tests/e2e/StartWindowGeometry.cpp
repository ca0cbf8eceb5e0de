// Where the program's main window stands inside the window manager's frame as it opens on a start
// desktop (app/shell/StartWindow.h), in xwininfo's terms: prints "<x> <y> <width> <height>" of the
// window for the screen given, the menu bar included.
//   veldoran-e2e-start-window <width>x<height>
#include "app/shell/StartWindow.h"

#include <cstdio>

int main(int argc, char** argv)
{
    int width = 0, height = 0;
    if (argc != 2 || std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "usage: veldoran-e2e-start-window <width>x<height>\n");
        return 2;
    }
    for (const startwindow::Desktop& desktop : startwindow::kStartDesktops) {
        if (desktop.screen.cx != width || desktop.screen.cy != height)
            continue;
        const vd::Rect frame = startwindow::FramePlacement(0, startwindow::FullScreenSize(desktop), desktop.caption);
        const startwindow::FrameDecoration& d = desktop.decoration;
        std::printf("%d %d %d %d\n", frame.left + d.left, frame.top + d.top, frame.Width() - d.left - d.right,
                    frame.Height() - d.top - d.bottom);
        return 0;
    }
    std::fprintf(stderr, "veldoran-e2e-start-window: %s is no start desktop\n", argv[1]);
    return 1;
}
