// Opens a dialog as tall as a dialog of the program, placed so high that its frame needs it moved
// into the work area, under a window manager that frames windows in slow steps; once every step
// is done, prints where the dialog stands on the X screen, its frame included, and exits 0 when
// that lies inside the work area.
//   VD_WORK_AREA=<x>,<y>,<width>,<height> veldoran-e2e-slow-framing-probe
#include "XScreenReads.h"

#include "platform/ui/dialogs/DialogWorkArea.h"
#include "platform/ui/windows/FramePlacement.h"
#include "tests/support/WaitFor.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMargins>
#include <QTest>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QRect area;
    int x = 0, y = 0, w = 0, h = 0;
    if (const char* text = std::getenv("VD_WORK_AREA"); text && std::sscanf(text, "%d,%d,%d,%d", &x, &y, &w, &h) == 4)
        area = QRect(x, y, w, h);
    if (area.isEmpty()) {
        std::fprintf(stderr, "usage: VD_WORK_AREA=<x>,<y>,<width>,<height> %s\n", argv[0]);
        return 2;
    }
    vd::keepDialogsInWorkArea();
    QMainWindow main;
    main.setWindowTitle(QStringLiteral("slow-framing-main"));
    main.setGeometry(100, 100, 600, 300);
    main.show();
    if (!waitFor([&] { return !vd::frameMargins(main).isNull(); }, 30000)) {
        std::printf("the main window was never framed\n");
        return 1;
    }
    // Placed by its frame's corner near the top, too tall for the frame to fit there.
    QDialog dialog(&main);
    dialog.setWindowTitle(QStringLiteral("slow-framing-dialog"));
    dialog.resize(400, area.height() - 80);
    dialog.move(area.left() + 100, area.top() + 40);
    dialog.show();
    // The manager's steps, the program's checks and the moves they ask for, all done.
    const XScreenReads screen;
    QTest::qWait(4000);
    const std::optional<QRect> outer = screen.outerRect(dialog.winId());
    if (!outer) {
        std::printf("the dialog is not on the screen\n");
        return 1;
    }
    const bool inside = area.contains(*outer);
    std::printf("the dialog at %s, %s the work area %s\n", rectText(*outer).c_str(), inside ? "inside" : "OUTSIDE",
                rectText(area).c_str());
    return inside ? 0 : 1;
}
