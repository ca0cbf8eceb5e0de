#pragma once
// Watches the drawings of the program's view for pixels of the screen before. Just before each
// drawing the view's picture is replaced by a mark (a checkerboard of two colours no drawing
// uses); just after it, what still shows the mark is what the drawing did not paint: there the
// screen before would show through. That is the picture compared with the same screen drawn on
// an empty view. A drawing that paints nothing at all (a repaint that keeps the picture, a step of
// a timer) leaves the whole mark: it changed no screen. Afterwards the old pixels are put back
// wherever the mark is left (in the view's kept copy of the map too), so the program goes on
// showing what the user would see.
#include "app/document/VeldoranDoc.h"
#include "platform/dc/BitmapImpl.h"
#include "platform/ui/windows/WindowImpl.h"
#include "app/document/MapDisplayMode.h"
#include "view/window/VeldoranView.h"

#include <QImage>
#include <QRect>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

class ScreenChangeWatch {
public:
    // A drawing that left part of the window unpainted.
    struct Leftover {
        int mode = 0;   // the map display mode it drew
        int pixels = 0; // left unpainted
        QRect bounds;   // around them
        std::string describe() const
        {
            return "the screen drawn in map mode " + std::to_string(mode) + " left " + std::to_string(pixels)
                + " pixels of the screen before within (" + std::to_string(bounds.left()) + ", "
                + std::to_string(bounds.top()) + ") - (" + std::to_string(bounds.right()) + ", "
                + std::to_string(bounds.bottom()) + ")";
        }
    };

    explicit ScreenChangeWatch(CVeldoranView& view) : view_(view)
    {
        vd::setViewDrawObserver([this](vd::View&, vd::Bitmap& buffer, bool drawn) {
            if (drawn)
                afterDrawing(buffer);
            else
                beforeDrawing(buffer);
        });
    }
    ~ScreenChangeWatch() { vd::setViewDrawObserver({}); }
    ScreenChangeWatch(const ScreenChangeWatch&) = delete;
    ScreenChangeWatch& operator=(const ScreenChangeWatch&) = delete;

    // The drawings of the view so far, and those that painted anything.
    int drawings() const { return drawings_; }
    int paintingDrawings() const { return painting_; }
    // The drawings since the last call that left pixels of the screen before.
    std::vector<Leftover> takeLeftovers() { return std::exchange(leftovers_, {}); }

    static constexpr std::uint32_t kMark[2] = {0xFFFE01FDu, 0xFF02FD03u};

private:
    // A picture over the map keeps the map beside it on purpose: a registered item's picture and
    // a picture page placed "over the map" (PicturePositon 0).
    bool drawsOverTheMap() const
    {
        const CVeldoranDoc& doc = *view_.GetDocument();
        using namespace map_display;
        return mode_ == kPicture
            || ((mode_ == kPicturePage || mode_ == kJpegPicturePage) && doc.environment.m_nPicturePosition == 0);
    }

    // The view's pictures are 32-bit (Format_RGB32): the loops below walk their rows directly and
    // leave whole rows to memcpy and memcmp, for they run at every drawing of every walk.
    static const std::uint32_t* rowOf(const QImage& image, int y)
    {
        return reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
    }
    static bool marks(std::uint32_t pixel, std::uint32_t mark) { return (pixel | 0xFF000000u) == mark; }

    // The mark as row y of a picture of the given width shows it.
    const std::uint32_t* markRow(int y, int width)
    {
        std::vector<std::uint32_t>& row = markRows_[y & 1];
        if (static_cast<int>(row.size()) != width) {
            row.resize(static_cast<size_t>(width));
            for (int x = 0; x < width; ++x)
                row[static_cast<size_t>(x)] = kMark[(x + y) & 1];
        }
        return row.data();
    }

    void beforeDrawing(vd::Bitmap& buffer)
    {
        ++drawings_;
        mode_ = view_.GetDocument()->repaint.m_nMapDisplayMode;
        QImage& image = buffer.impl()->image;
        buffer.impl()->endPainting();
        // The copy of the screen before is kept from one drawing to the next: a new picture each
        // time would cost a fresh allocation of its size.
        if (before_.size() != image.size() || before_.format() != image.format())
            before_ = QImage(image.size(), image.format());
        const size_t rowBytes = static_cast<size_t>(image.width()) * sizeof(std::uint32_t);
        for (int y = 0; y < image.height(); ++y) {
            std::memcpy(before_.scanLine(y), image.constScanLine(y), rowBytes);
            std::memcpy(image.scanLine(y), markRow(y, image.width()), rowBytes);
        }
    }

    void afterDrawing(vd::Bitmap& buffer)
    {
        buffer.impl()->endPainting();
        QImage& image = buffer.impl()->image;
        if (image.size() != before_.size()) // a new buffer for a new size starts white
            return;
        const int width = image.width();
        const size_t rowBytes = static_cast<size_t>(width) * sizeof(std::uint32_t);
        int left = 0;
        int top = image.height(), bottom = -1, leftmost = width, rightmost = -1;
        for (int y = 0; y < image.height(); ++y) {
            const std::uint32_t* row = rowOf(image, y);
            const std::uint32_t* mark = markRow(y, width);
            int first = width, last = -1, count = 0;
            if (std::memcmp(row, mark, rowBytes) == 0) {
                first = 0;
                last = width - 1;
                count = width;
            } else {
                for (int x = 0; x < width; ++x)
                    if (marks(row[x], mark[x])) {
                        first = std::min(first, x);
                        last = x;
                        ++count;
                    }
            }
            if (count == 0)
                continue;
            left += count;
            top = std::min(top, y);
            bottom = y;
            leftmost = std::min(leftmost, first);
            rightmost = std::max(rightmost, last);
        }
        const QRect bounds = left > 0 ? QRect(QPoint(leftmost, top), QPoint(rightmost, bottom)) : QRect();
        const int all = image.width() * image.height();
        if (left < all)
            ++painting_;
        if (left > 0 && left < all && !drawsOverTheMap())
            leftovers_.push_back({mode_, left, bounds});
        if (left > 0) {
            putBack(image);
            if (const vd::Bitmap& kept = view_.MapCopy(); !kept.IsNull() && kept.impl()) {
                kept.impl()->endPainting();
                putBack(kept.impl()->image);
            }
        }
    }

    void putBack(QImage& image)
    {
        if (image.size() != before_.size() || image.format() != before_.format())
            return;
        const int width = image.width();
        const size_t rowBytes = static_cast<size_t>(width) * sizeof(std::uint32_t);
        for (int y = 0; y < image.height(); ++y) {
            const std::uint32_t* mark = markRow(y, width);
            if (std::memcmp(rowOf(image, y), mark, rowBytes) == 0) {
                std::memcpy(image.scanLine(y), before_.constScanLine(y), rowBytes);
                continue;
            }
            auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
            const std::uint32_t* old = rowOf(before_, y);
            for (int x = 0; x < width; ++x)
                if (marks(row[x], mark[x]))
                    row[x] = old[x];
        }
    }

    CVeldoranView& view_;
    QImage before_;
    std::vector<std::uint32_t> markRows_[2]; // the mark's rows, even and odd
    int mode_ = 0;
    int drawings_ = 0;
    int painting_ = 0;
    std::vector<Leftover> leftovers_;
};
