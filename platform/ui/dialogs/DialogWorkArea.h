#pragma once
// Every dialog opens whole on the screen it is shown on, as the old platform kept its dialogs:
// one placed at the pointer, at a given position or by Qt is moved, title bar and borders
// included, inside the work area of that screen (the screen less the desktop's panels), the
// least distance; one larger than the work area keeps its title bar inside. A window manager's
// frame is known only once the window is on screen: until then it is taken to be that of the
// program's framed windows, and the placement is checked again once the dialog's own is known,
// and after each move or resize while the dialog is being placed.
// (Private to the platform.)
class QMargins;
class QPoint;
class QRect;
class QWidget;

namespace vd {

// The frame the window has, or will have from the window manager that framed the program's
// other windows (its parent's first); none without a window manager.
QMargins expectedFrame(const QWidget& window);

// The work area of the screen the outer rectangle is on (its centre's; else the parent's screen).
QRect workAreaFor(const QRect& outer, const QWidget* parent);

// The top-left corner of the outer rectangle moved the least distance into the area; one larger
// than the area keeps its top-left corner inside.
QPoint insideArea(const QRect& outer, const QRect& area);

// Moves the top-level window, about to be shown or shown, inside its screen's work area.
void keepInWorkArea(QWidget& window);

// From now on every dialog window shown (the program's and Qt's own) is kept inside its
// screen's work area. Once per application; later calls do nothing.
void keepDialogsInWorkArea();

} // namespace vd
