#pragma once
// A top-level window placed by its outer rectangle, title bar and borders included. Before a
// window manager has framed the window its frame is not known; the placement is then made again
// once the frame is known, so the outer rectangle is the one asked for (and a window placed to
// fill the screen does not reach past it).
#include <functional>

class QMargins;
class QWidget;
class QRect;

namespace vd {

void placeFrame(QWidget& window, const QRect& outer);

// The title bar and borders around the shown window, once a window manager has framed it (none
// before, none while it is still building the frame, and none without a window manager).
QMargins frameMargins(const QWidget& window);

// Runs the action once, as soon as the shown window's frame is known and the window manager has
// done placing it (at once when the frame is known already); a later call under the same name
// replaces one still waiting.
void whenFramed(QWidget& window, const char* name, std::function<void(QWidget&)> action);

// Runs the check, which only ever corrects the window's place, each time the shown window stands
// still with its frame known while it is being placed: once the window manager has framed it, and
// again after each later move or resize (the window manager's, a late one of the program's or of
// Qt's own, a size known only later), until it has stood still where the check left it for a
// while. A later call under the same name replaces one still watching.
void whileBeingPlaced(QWidget& window, const char* name, std::function<void(QWidget&)> check);

} // namespace vd
