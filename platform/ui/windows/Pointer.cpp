/*
 * Keeps one module-level record of the window holding the mouse and passes every pointer request
 * to the ui backend. The backend's own methods here do nothing, so only a backend that overrides
 * them acts on the screen. SetCapture and ReleaseCapture keep the record in step with the
 * backend's capture calls.
 */
#include "platform/ui/windows/Pointer.h"

namespace vd::ui {

namespace {

Window*& captured()
{
    static Window* window = nullptr;
    return window;
}

} // namespace

// The base backend ignores every pointer request.
void Backend::setCursor(Window&, CursorShape) {}

void Backend::waitCursor(bool) {}

void Backend::captureMouse(Window&) {}

void Backend::releaseMouse(Window&) {}

void Backend::setCursorPos(Point) {}

void Backend::bringToForeground(Window&) {}

void SetCursor(Window& window, CursorShape shape)
{
    backend().setCursor(window, shape);
}

void SetCapture(Window& window)
{
    // Taking the mouse from another window releases that one first. Capturing the same window
    // again does not release it.
    if (captured() && captured() != &window)
        backend().releaseMouse(*captured());
    captured() = &window;
    backend().captureMouse(window);
}

void ReleaseCapture()
{
    Window* window = captured();
    if (!window)
        return;
    // The record is cleared before the backend releases, so GetCapture is already null during the
    // release.
    captured() = nullptr;
    backend().releaseMouse(*window);
}

Window* GetCapture()
{
    return captured();
}

void SetCursorPos(Point screen)
{
    backend().setCursorPos(screen);
}

void SetForegroundWindow(Window& window)
{
    backend().bringToForeground(window);
}

} // namespace vd::ui
