/*
 * Moves pictures between windows, the clipboard and the platform's Bitmap: windows are read by
 * grabbing their widget, and QImage values are turned into Bitmaps and back.
 */
#include "platform/ui/windows/Clipboard.h"

#include "platform/dc/BitmapImpl.h"
#include "platform/ui/windows/WindowImpl.h"

#include <QClipboard>
#include <QGuiApplication>

namespace vd {

Bitmap captureWindow(const Window& window)
{
    QWidget* w = widgetOf(&window);
    return w ? bitmapFromImage(w->grab().toImage()) : Bitmap();
}

bool setClipboardBitmap(const Bitmap& bitmap)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard || bitmap.IsNull())
        return false;
    // A deep copy of the image, so the clipboard holds pixels of its own rather than sharing the
    // bitmap's.
    clipboard->setImage(bitmapImage(bitmap).copy());
    return true;
}

bool copyWindowToClipboard(const Window& window, const Rect& rect)
{
    QWidget* w = widgetOf(&window);
    if (!w || rect.IsRectEmpty())
        return false;
    // The rectangle's left, top, width and height become the grabbed area, in the widget's own
    // coordinates.
    const QImage look = w->grab(QRect(rect.left, rect.top, rect.Width(), rect.Height())).toImage();
    return setClipboardBitmap(bitmapFromImage(look));
}

Bitmap clipboardBitmap()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return {};
    const QImage image = clipboard->image();
    return image.isNull() ? Bitmap() : bitmapFromImage(image);
}

} // namespace vd
