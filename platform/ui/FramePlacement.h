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
// before, and none without a window manager).
QMargins frameMargins(const QWidget& window);

// Runs the action once, as soon as the shown window's frame is known and the window manager has
// done placing it (at once when the frame is known already); a later call under the same name
// replaces one still waiting.
void whenFramed(QWidget& window, const char* name, std::function<void(QWidget&)> action);

} // namespace vd
