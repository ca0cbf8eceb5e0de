/*
 * Implements the shared half of Dc: the attribute setters, the logical-to-device mapping,
 * rectangle clipping, saved states, and the drawing calls, each of which packs its arguments into
 * one DrawOp and hands it to the virtual execute. Setters check their range, and they return the
 * old value, or 0 when they refuse a value. Line, pixel, polygon and text calls fill a
 * process-wide reused op so that its vectors keep their capacity; shapes, fills and blits build a
 * fresh op each time. Mapping uses 64-bit integers, rounds halves away from zero and clamps
 * results to plus or minus 2^30. SaveDC and RestoreDC push and pop whole DcState copies.
 */
#include "platform/dc/Dc.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace vd {

namespace {

// Selecting a null object changes nothing and returns a null one.
template <class Object>
Object replaceSelected(Object& selected, const Object& object)
{
    // The selected object stays as it was, and the empty result tells the caller nothing was
    // replaced.
    if (object.IsNull())
        return Object();
    return std::exchange(selected, object);
}

// A new window or viewport extent: taken only in the two scalable mapping modes, and never with a
// side of 0.
bool takeExtent(int mapMode, Size& extent, int cx, int cy)
{
    // A refused call leaves the extent unchanged. Refusing 0 matters because each extent is a
    // divisor in scaleRounded when mapping one way or the other.
    if ((mapMode != MM_ISOTROPIC && mapMode != MM_ANISOTROPIC) || cx == 0 || cy == 0)
        return false;
    extent = {cx, cy};
    return true;
}

// The DrawOp of a line, pixel, polygon or text call, kept from call to call so that its lists
// keep their memory: once drawing has started these calls allocate nothing. One op for the
// process, taken by a flag (cheaper than a thread-local in a shared library); a call made while
// it is taken, by another thread or from within a call, gets an op of its own.
class ReusedOp {
public:
    explicit ReusedOp(DrawOp::Kind kind)
    {
        Slot& slot = shared();
        // exchange returns the previous flag, so true means the slot is already held, by another
        // thread or by an outer call on this thread (an execute that draws again). Acquire pairs
        // with the release in the destructor, so the lists the previous holder wrote are seen
        // here.
        if (slot.busy.exchange(true, std::memory_order_acquire)) {
            // The fallback allocates like any fresh op, but it never touches the shared flag.
            local_.emplace();
            local_->kind = kind;
            return;
        }
        slot_ = &slot;
        reset(slot.op, kind);
    }
    ~ReusedOp()
    {
        // Only the holder of the slot clears the flag; an op taken locally leaves it alone.
        if (slot_)
            slot_->busy.store(false, std::memory_order_release);
    }
    // A copy would clear the flag twice and could let two calls share the op.
    ReusedOp(const ReusedOp&) = delete;
    ReusedOp& operator=(const ReusedOp&) = delete;
    DrawOp& get() { return slot_ ? slot_->op : *local_; }

private:
    // A fresh op of the kind, field by field: the lists keep their memory, and the brush (which
    // these calls never set) is let go only when an earlier call left one.
    static void reset(DrawOp& op, DrawOp::Kind kind)
    {
        // A default-built op supplies each field's initial value, so reset follows DrawOp's own
        // defaults.
        static const DrawOp blank;
        op.kind = kind;
        // clear keeps each vector's capacity, which is what lets these calls stop allocating.
        op.points.clear();
        op.counts.clear();
        op.text.clear();
        op.rect = blank.rect;
        op.corner = blank.corner;
        op.colour = blank.colour;
        op.colour2 = blank.colour2;
        if (!op.brush.IsNull())
            op.brush = blank.brush;
        op.rop = blank.rop;
        op.flags = blank.flags;
        op.flags2 = blank.flags2;
        op.source = blank.source;
        op.sourceDc = blank.sourceDc;
        op.dib = blank.dib;
        op.startScan = blank.startScan;
        op.scanLines = blank.scanLines;
    }
    struct Slot {
        DrawOp op;
        std::atomic<bool> busy{false};
    };
    static Slot& shared()
    {
        // The static pointer is set once, on first use, and the C++ rules for local statics make
        // that thread-safe.
        static Slot* const slot = new Slot; // never destroyed: drawing may go on during exit
        return *slot;
    }
    // Null when the op lives in local_.
    Slot* slot_ = nullptr;
    std::optional<DrawOp> local_;
};

} // namespace

Dc::Dc() = default;
Dc::~Dc() = default;

Pen Dc::SelectObject(const Pen& pen) { return replaceSelected(state_.pen, pen); }
Brush Dc::SelectObject(const Brush& brush) { return replaceSelected(state_.brush, brush); }
Font Dc::SelectObject(const Font& font) { return replaceSelected(state_.font, font); }
// The base Dc draws into no bitmap and takes none; implementations that do override this.
Bitmap Dc::SelectObject(const Bitmap&) { return Bitmap(); }

// forceBackground is ignored.
Palette Dc::SelectPalette(const Palette& palette, bool) { return replaceSelected(state_.palette, palette); }

// Always 0.
int Dc::RealizePalette() { return 0; } // true colour: no system palette entries change

COLORREF Dc::SetTextColor(COLORREF colour) { return std::exchange(state_.textColour, colour); }
COLORREF Dc::SetBkColor(COLORREF colour) { return std::exchange(state_.bkColour, colour); }

// A mode that is neither TRANSPARENT nor OPAQUE leaves the state alone and returns 0.
int Dc::SetBkMode(int mode)
{
    if (mode != TRANSPARENT && mode != OPAQUE)
        return 0;
    return std::exchange(state_.bkMode, mode);
}

int Dc::SetROP2(int mode)
{
    // The check treats the R2_ codes as one contiguous range from R2_BLACK to R2_WHITE.
    if (mode < R2_BLACK || mode > R2_WHITE)
        return 0;
    return std::exchange(state_.rop2, mode);
}

int Dc::SetPolyFillMode(int mode)
{
    if (mode != ALTERNATE && mode != WINDING)
        return 0;
    return std::exchange(state_.polyFillMode, mode);
}

// The flags are stored unchecked; TextOut reads TA_UPDATECP and the horizontal bits from them.
unsigned Dc::SetTextAlign(unsigned align) { return std::exchange(state_.textAlign, align); }

int Dc::SetStretchBltMode(int mode)
{
    if (mode < BLACKONWHITE || mode > HALFTONE)
        return 0;
    return std::exchange(state_.stretchMode, mode);
}

int Dc::SetMapMode(int mode)
{
    // The check treats the MM_ codes as contiguous from MM_TEXT to MM_ANISOTROPIC; a refused mode
    // returns 0 and changes nothing.
    if (mode < MM_TEXT || mode > MM_ANISOTROPIC)
        return 0;
    // The origins are kept; only the extents are reset below, and each fixed mode sets both
    // extents to nonzero values.
    const int old = std::exchange(state_.mapMode, mode);
    // The fixed modes: logical units of 0.1 mm, 0.01 mm, 0.01 in, 0.001 in and 1/1440 in, y upwards.
    const int dpiX = GetDeviceCaps(LOGPIXELSX);
    const int dpiY = GetDeviceCaps(LOGPIXELSY);
    switch (mode) {
    case MM_TEXT:
        state_.windowExt = {1, 1};
        state_.viewportExt = {1, 1};
        break;
    // One inch becomes dpi pixels. At 96 dpi, 254 units of 0.1 mm (25.4 mm) map to 96 pixels, and
    // the negative viewport y makes logical y grow upwards.
    case MM_LOMETRIC:
        state_.windowExt = {254, 254};
        state_.viewportExt = {dpiX, -dpiY};
        break;
    case MM_HIMETRIC:
        state_.windowExt = {2540, 2540};
        state_.viewportExt = {dpiX, -dpiY};
        break;
    case MM_LOENGLISH:
        state_.windowExt = {100, 100};
        state_.viewportExt = {dpiX, -dpiY};
        break;
    case MM_HIENGLISH:
        state_.windowExt = {1000, 1000};
        state_.viewportExt = {dpiX, -dpiY};
        break;
    case MM_TWIPS:
        state_.windowExt = {1440, 1440};
        state_.viewportExt = {dpiX, -dpiY};
        break;
    // The isotropic mode keeps the current extents and only refits them; the anisotropic mode
    // (default) keeps them as they are.
    case MM_ISOTROPIC:
        fitIsotropic();
        break;
    default:
        break;
    }
    return old;
}

Size Dc::SetWindowExt(int cx, int cy)
{
    const Size old = state_.windowExt;
    // The refit comes after the new extent is taken, so it works on the pair as it now stands.
    if (takeExtent(state_.mapMode, state_.windowExt, cx, cy) && state_.mapMode == MM_ISOTROPIC)
        fitIsotropic();
    return old;
}

Size Dc::SetViewportExt(int cx, int cy)
{
    const Size old = state_.viewportExt;
    if (takeExtent(state_.mapMode, state_.viewportExt, cx, cy) && state_.mapMode == MM_ISOTROPIC)
        fitIsotropic();
    return old;
}

// Isotropic: the viewport extent shrinks along one axis so that a logical unit is as long in x
// as in y, keeping the signs asked for.
void Dc::fitIsotropic()
{
    Size& w = state_.windowExt;
    Size& v = state_.viewportExt;
    const double sx = std::abs(double(v.cx) / w.cx);
    const double sy = std::abs(double(v.cy) / w.cy);
    if (sx < sy) {
        const int cy = int(std::lround(sx * std::abs(w.cy)));
        // max(.., 1) keeps a side from rounding to 0, which would later be a divisor in DPtoLP.
        v.cy = (v.cy < 0 ? -1 : 1) * std::max(cy, 1);
    } else if (sy < sx) {
        const int cx = int(std::lround(sy * std::abs(w.cx)));
        v.cx = (v.cx < 0 ? -1 : 1) * std::max(cx, 1);
    }
}

// Origins are taken without checks in every mapping mode.
Point Dc::SetWindowOrg(int x, int y) { return std::exchange(state_.windowOrg, Point{x, y}); }
Point Dc::SetViewportOrg(int x, int y) { return std::exchange(state_.viewportOrg, Point{x, y}); }

Point Dc::OffsetViewportOrg(int dx, int dy)
{
    const Point old = state_.viewportOrg;
    state_.viewportOrg = {old.x + dx, old.y + dy};
    return old;
}

Point Dc::OffsetWindowOrg(int dx, int dy)
{
    const Point old = state_.windowOrg;
    state_.windowOrg = {old.x + dx, old.y + dy};
    return old;
}

namespace {

// a * num / den rounded to the nearest integer, halves away from zero.
long long scaleRounded(long long a, long long num, long long den)
{
    long long n = a * num;
    // The sign moves into the numerator so the divisor is positive, which the rounding formula
    // below needs.
    if (den < 0) {
        n = -n;
        den = -den;
    }
    // Example: a 5, num 1, den 2 gives n 5 and (10 + 2) / 4 = 3, so 2.5 rounds to 3; a -5 gives
    // -3.
    return n >= 0 ? (2 * n + den) / (2 * den) : -((-2 * n + den) / (2 * den));
}

// Each result stays within plus or minus 2^30, so the sum or difference of two results still fits
// in an int.
int clampInt(long long v) { return int(std::clamp<long long>(v, -(1LL << 30), 1LL << 30)); }

} // namespace

Point Dc::LPtoDP(Point p) const
{
    const DcState& s = state_;
    // In MM_TEXT both extents stay {1, 1}, since SetMapMode sets them and takeExtent refuses
    // changes, so a shift gives the same answer without dividing.
    if (s.mapMode == MM_TEXT)
        return {clampInt((long long)p.x - s.windowOrg.x + s.viewportOrg.x), clampInt((long long)p.y - s.windowOrg.y + s.viewportOrg.y)};
    // Example: MM_LOENGLISH at 96 dpi with zero origins maps (100, 100) to (100 * 96 / 100, 100 *
    // -96 / 100) = (96, -96).
    return {clampInt(scaleRounded((long long)p.x - s.windowOrg.x, s.viewportExt.cx, s.windowExt.cx) + s.viewportOrg.x),
            clampInt(scaleRounded((long long)p.y - s.windowOrg.y, s.viewportExt.cy, s.windowExt.cy) + s.viewportOrg.y)};
}

// The inverse of LPtoDP. Because both directions round, a round trip can be off by a unit.
Point Dc::DPtoLP(Point p) const
{
    const DcState& s = state_;
    if (s.mapMode == MM_TEXT)
        return {clampInt((long long)p.x - s.viewportOrg.x + s.windowOrg.x), clampInt((long long)p.y - s.viewportOrg.y + s.windowOrg.y)};
    return {clampInt(scaleRounded((long long)p.x - s.viewportOrg.x, s.windowExt.cx, s.viewportExt.cx) + s.windowOrg.x),
            clampInt(scaleRounded((long long)p.y - s.viewportOrg.y, s.windowExt.cy, s.viewportExt.cy) + s.windowOrg.y)};
}

Rect Dc::LPtoDP(const Rect& r) const
{
    const DcState& s = state_;
    if (s.mapMode == MM_TEXT) {
        // A shift alone, the same for both corners (fills of many small cells come this way).
        const long long dx = (long long)s.viewportOrg.x - s.windowOrg.x;
        const long long dy = (long long)s.viewportOrg.y - s.windowOrg.y;
        Rect d{clampInt(r.left + dx), clampInt(r.top + dy), clampInt(r.right + dx), clampInt(r.bottom + dy)};
        d.NormalizeRect();
        return d;
    }
    // Each corner is mapped on its own; a negative extent can swap them, and NormalizeRect puts
    // them back in order.
    const Point a = LPtoDP(Point{r.left, r.top});
    const Point b = LPtoDP(Point{r.right, r.bottom});
    Rect d{a.x, a.y, b.x, b.y};
    d.NormalizeRect();
    return d;
}

int Dc::toDeviceWidth(int logical) const
{
    if (state_.mapMode == MM_TEXT)
        return logical;
    // The absolute value keeps widths positive on a flipped axis. Example: 10 units in MM_LOMETRIC
    // at 96 dpi give 10 * 96 / 254 = 3.78, so 4.
    return int(std::llabs(scaleRounded(logical, state_.viewportExt.cx, state_.windowExt.cx)));
}

int Dc::toDeviceHeight(int logical) const
{
    if (state_.mapMode == MM_TEXT)
        return logical;
    const long long d = scaleRounded(logical, state_.viewportExt.cy, state_.windowExt.cy);
    // The result takes the sign of the logical value, not of the viewport's y direction. Example:
    // -100 in MM_LOMETRIC at 96 dpi scales to 38, returned as -38.
    return int(logical < 0 ? -std::llabs(d) : std::llabs(d));
}

Size Dc::toLogicalSize(Size device) const
{
    if (state_.mapMode == MM_TEXT)
        return device;
    // Magnitudes only: a flipped axis still gives a positive size.
    return {int(std::llabs(scaleRounded(device.cx, state_.windowExt.cx, state_.viewportExt.cx))),
            int(std::llabs(scaleRounded(device.cy, state_.windowExt.cy, state_.viewportExt.cy)))};
}

// The base Dc has no surface to read from.
Bitmap Dc::GetSurface() const { return Bitmap(); }

Rect Dc::deviceClip(const Rect& bounds) const
{
    Rect r = bounds;
    // The clip is already in device pixels, so it intersects the bounds directly.
    if (state_.clipped) {
        r.left = std::max(r.left, state_.clip.left);
        r.top = std::max(r.top, state_.clip.top);
        r.right = std::min(r.right, state_.clip.right);
        r.bottom = std::min(r.bottom, state_.clip.bottom);
    }
    // An empty intersection collapses onto its left or top edge, so the result is empty but never
    // inverted.
    if (r.right < r.left)
        r.right = r.left;
    if (r.bottom < r.top)
        r.bottom = r.top;
    return r;
}

int Dc::IntersectClipRect(int left, int top, int right, int bottom)
{
    // The logical rectangle is mapped to device pixels first; the clip is kept only in that form.
    Rect d = LPtoDP(Rect{left, top, right, bottom});
    if (state_.clipped) {
        d.left = std::max(d.left, state_.clip.left);
        d.top = std::max(d.top, state_.clip.top);
        d.right = std::min(d.right, state_.clip.right);
        d.bottom = std::min(d.bottom, state_.clip.bottom);
    }
    // An empty result is stored as the all-zero rectangle, and every later intersection with it
    // stays empty.
    if (d.IsRectEmpty())
        d = Rect{};
    state_.clipped = true;
    state_.clip = d;
    return d.IsRectEmpty() ? NULLREGION : SIMPLEREGION;
}

int Dc::SelectClipRect(const Rect* r)
{
    if (!r) {
        state_.clipped = false;
        return SIMPLEREGION;
    }
    // Dropping the old clip first makes the new clip the rectangle alone rather than its
    // intersection with the old one.
    state_.clipped = false;
    return IntersectClipRect(*r);
}

int Dc::GetClipBox(Rect& box) const
{
    // With no clip, the box is the whole device, HORZRES by VERTRES pixels, mapped back to logical
    // units.
    Rect d = state_.clipped ? state_.clip : Rect{0, 0, GetDeviceCaps(HORZRES), GetDeviceCaps(VERTRES)};
    const Point a = DPtoLP(Point{d.left, d.top});
    const Point b = DPtoLP(Point{d.right, d.bottom});
    box = Rect{a.x, a.y, b.x, b.y};
    box.NormalizeRect();
    return d.IsRectEmpty() ? NULLREGION : SIMPLEREGION;
}

int Dc::SaveDC()
{
    saved_.push_back(state_);
    // Levels count from 1: the first save returns 1.
    return int(saved_.size());
}

bool Dc::RestoreDC(int saved)
{
    // Negative levels count back from the newest save. With three saves, -1 gives level 3.
    // Restoring level 2 brings back the second state and drops saves 2 and 3.
    const int level = saved < 0 ? int(saved_.size()) + 1 + saved : saved;
    if (level <= 0 || level > int(saved_.size()))
        return false;
    state_ = saved_[std::size_t(level - 1)];
    saved_.resize(std::size_t(level - 1));
    return true;
}

Point Dc::MoveTo(int x, int y) { return std::exchange(state_.position, Point{x, y}); }

bool Dc::LineTo(int x, int y)
{
    ReusedOp reused(DrawOp::LineTo);
    DrawOp& op = reused.get();
    // The line starts at the current position.
    op.points.push_back(state_.position);
    op.points.push_back(Point{x, y});
    const bool ok = execute(op);
    // The position moves to the end point even when execute fails.
    state_.position = {x, y};
    return ok;
}

bool Dc::Polyline(const Point* points, int count)
{
    // A null array or fewer than two points draws nothing.
    if (!points || count < 2)
        return false;
    ReusedOp reused(DrawOp::Polyline);
    DrawOp& op = reused.get();
    op.points.assign(points, points + count);
    return execute(op);
}

bool Dc::Polygon(const Point* points, int count)
{
    if (!points || count < 2)
        return false;
    ReusedOp reused(DrawOp::Polygon);
    DrawOp& op = reused.get();
    op.points.assign(points, points + count);
    return execute(op);
}

bool Dc::PolyPolygon(const Point* points, const int* counts, int polygons)
{
    if (!points || !counts || polygons <= 0)
        return false;
    ReusedOp reused(DrawOp::PolyPolygon);
    DrawOp& op = reused.get();
    int total = 0;
    for (int i = 0; i < polygons; ++i) {
        // A polygon with fewer than two points fails the whole call before anything is drawn; the
        // counts already pushed are cleared when the slot is next taken.
        if (counts[i] < 2)
            return false;
        op.counts.push_back(counts[i]);
        total += counts[i];
    }
    // The caller's array must hold the sum of all counts.
    op.points.assign(points, points + total);
    return execute(op);
}

namespace {
// A fresh op for calls that do not use the reused slot; only the fields a call sets differ from
// the defaults.
DrawOp shapeOp(DrawOp::Kind kind, int left, int top, int right, int bottom)
{
    DrawOp op;
    op.kind = kind;
    op.rect = Rect{left, top, right, bottom};
    return op;
}
} // namespace

bool Dc::Rectangle(int left, int top, int right, int bottom) { return execute(shapeOp(DrawOp::Rectangle, left, top, right, bottom)); }
bool Dc::Ellipse(int left, int top, int right, int bottom) { return execute(shapeOp(DrawOp::Ellipse, left, top, right, bottom)); }

bool Dc::RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight)
{
    DrawOp op = shapeOp(DrawOp::RoundRect, left, top, right, bottom);
    op.corner = {cornerWidth, cornerHeight};
    return execute(op);
}

bool Dc::Arc(int left, int top, int right, int bottom, int x3, int y3, int x4, int y4)
{
    DrawOp op = shapeOp(DrawOp::Arc, left, top, right, bottom);
    // The two radial points, in the order DrawOp documents for Arc, Pie and Chord.
    op.points = {Point{x3, y3}, Point{x4, y4}};
    return execute(op);
}

bool Dc::Pie(int left, int top, int right, int bottom, int x3, int y3, int x4, int y4)
{
    DrawOp op = shapeOp(DrawOp::Pie, left, top, right, bottom);
    op.points = {Point{x3, y3}, Point{x4, y4}};
    return execute(op);
}

bool Dc::Chord(int left, int top, int right, int bottom, int x3, int y3, int x4, int y4)
{
    DrawOp op = shapeOp(DrawOp::Chord, left, top, right, bottom);
    op.points = {Point{x3, y3}, Point{x4, y4}};
    return execute(op);
}

void Dc::FillRect(const Rect& r, const Brush& brush)
{
    DrawOp op = shapeOp(DrawOp::FillRect, r.left, r.top, r.right, r.bottom);
    op.brush = brush;
    execute(op);
}

void Dc::FillSolidRect(const Rect& r, COLORREF colour)
{
    // The colour is stored before the fill, then fillSolid, which implementations may override,
    // does the drawing.
    state_.bkColour = colour;
    fillSolid(r, colour);
}

void Dc::fillSolid(const Rect& r, COLORREF colour)
{
    DrawOp op = shapeOp(DrawOp::FillSolidRect, r.left, r.top, r.right, r.bottom);
    op.colour = colour;
    execute(op);
}

void Dc::FrameRect(const Rect& r, const Brush& brush)
{
    DrawOp op = shapeOp(DrawOp::FrameRect, r.left, r.top, r.right, r.bottom);
    op.brush = brush;
    execute(op);
}

void Dc::InvertRect(const Rect& r) { execute(shapeOp(DrawOp::InvertRect, r.left, r.top, r.right, r.bottom)); }

bool Dc::PatBlt(int x, int y, int width, int height, std::uint32_t rop)
{
    // Width and height become the right and bottom edges; the rectangle is not normalised here.
    DrawOp op = shapeOp(DrawOp::PatBlt, x, y, x + width, y + height);
    op.rop = rop;
    return execute(op);
}

COLORREF Dc::SetPixel(int x, int y, COLORREF colour)
{
    ReusedOp reused(DrawOp::SetPixel);
    DrawOp& op = reused.get();
    op.points.push_back(Point{x, y});
    op.colour = colour;
    // On success the colour is returned resolved, with palette indices turned into RGB.
    if (!execute(op))
        return CLR_INVALID;
    return resolve(colour);
}

// The base Dc has no pixels to read, so it always answers CLR_INVALID.
COLORREF Dc::GetPixel(int, int) const { return CLR_INVALID; }

bool Dc::TextOut(int x, int y, std::string_view text)
{
    const bool updateCp = (state_.textAlign & TA_UPDATECP) != 0;
    ReusedOp reused(DrawOp::TextOut);
    DrawOp& op = reused.get();
    // With TA_UPDATECP set, x and y are ignored and the text starts at the current position.
    op.points.push_back(updateCp ? state_.position : Point{x, y});
    op.text.assign(text);
    const bool ok = execute(op);
    if (updateCp) {
        // The current position moves along the text's advance (in logical units).
        const Size extent = GetTextExtent(text);
        // Masking with TA_CENTER keeps the horizontal alignment. Centred text leaves the position
        // as it was; with TA_RIGHT, x = 100 and an extent of 40, it becomes 60.
        const unsigned horizontal = state_.textAlign & TA_CENTER;
        if (horizontal == TA_LEFT)
            state_.position.x += extent.cx;
        else if (horizontal == TA_RIGHT)
            state_.position.x -= extent.cx;
    }
    return ok;
}

bool Dc::BitBlt(int x, int y, int width, int height, const Dc* source, int xSrc, int ySrc, std::uint32_t rop)
{
    DrawOp op = shapeOp(DrawOp::BitBlt, x, y, x + width, y + height);
    op.sourceDc = source;
    // The source rectangle is the same size as the destination, so BitBlt never scales.
    op.source = Rect{xSrc, ySrc, xSrc + width, ySrc + height};
    op.rop = rop;
    return execute(op);
}

bool Dc::StretchBlt(int x, int y, int width, int height, const Dc* source, int xSrc, int ySrc,
                    int srcWidth, int srcHeight, std::uint32_t rop)
{
    DrawOp op = shapeOp(DrawOp::StretchBlt, x, y, x + width, y + height);
    op.sourceDc = source;
    op.source = Rect{xSrc, ySrc, xSrc + srcWidth, ySrc + srcHeight};
    op.rop = rop;
    return execute(op);
}

int Dc::SetDIBitsToDevice(int x, int y, int width, int height, int xSrc, int ySrc, int startScan,
                          int scanLines, const Dib& dib, unsigned usage)
{
    if (dib.IsNull() || width <= 0 || height <= 0)
        return 0;
    DrawOp op = shapeOp(DrawOp::SetDIBitsToDevice, x, y, x + width, y + height);
    op.source = Rect{xSrc, ySrc, xSrc + width, ySrc + height};
    op.dib = &dib;
    op.flags = usage;
    op.startScan = startScan;
    op.scanLines = scanLines;
    if (!execute(op))
        return 0;
    // The count of scan lines drawn is capped at the lines the picture has from startScan up.
    // Example: a height of 100, startScan 80 and scanLines 50 give 20.
    return std::clamp(scanLines, 0, std::max(0, dib.AbsHeight() - startScan));
}

int Dc::StretchDIBits(int x, int y, int width, int height, int xSrc, int ySrc, int srcWidth,
                      int srcHeight, const Dib& dib, unsigned usage, std::uint32_t rop)
{
    if (dib.IsNull())
        return 0;
    DrawOp op = shapeOp(DrawOp::StretchDIBits, x, y, x + width, y + height);
    op.source = Rect{xSrc, ySrc, xSrc + srcWidth, ySrc + srcHeight};
    op.dib = &dib;
    op.flags = usage;
    op.rop = rop;
    if (!execute(op))
        return 0;
    // On success this reports the source height as a positive count, even when a negative size
    // mirrors the picture.
    return std::abs(srcHeight);
}

void Dc::Draw3dRect(const Rect& r, COLORREF topLeft, COLORREF bottomRight)
{
    DrawOp op = shapeOp(DrawOp::Draw3dRect, r.left, r.top, r.right, r.bottom);
    op.colour = topLeft;
    op.colour2 = bottomRight;
    execute(op);
    // The background colour changes only after execute, so the drawing itself still sees the old
    // one.
    state_.bkColour = bottomRight;
}

bool Dc::DrawEdge(Rect& r, unsigned edge, unsigned flags)
{
    DrawOp op = shapeOp(DrawOp::DrawEdge, r.left, r.top, r.right, r.bottom);
    op.flags = edge;
    op.flags2 = flags;
    const bool ok = execute(op);
    if (ok && (flags & BF_ADJUST)) {
        // Each edge is two pixels: one for the outer and one for the inner border.
        const int w = ((edge & (BDR_RAISEDOUTER | BDR_SUNKENOUTER)) ? 1 : 0) + ((edge & (BDR_RAISEDINNER | BDR_SUNKENINNER)) ? 1 : 0);
        // The rectangle shrinks only on success and only on the sides named in flags.
        if (flags & BF_LEFT) r.left += w;
        if (flags & BF_TOP) r.top += w;
        if (flags & BF_RIGHT) r.right -= w;
        if (flags & BF_BOTTOM) r.bottom -= w;
    }
    return ok;
}

bool Dc::DrawFrameControl(Rect& r, unsigned type, unsigned state)
{
    // Other control types return false without drawing and leave r unchanged.
    if (type != DFC_BUTTON)
        return false;
    DrawOp op = shapeOp(DrawOp::DrawFrameControl, r.left, r.top, r.right, r.bottom);
    op.flags = type;
    op.flags2 = state;
    return execute(op);
}

COLORREF Dc::resolve(COLORREF colour) const
{
    const std::uint32_t kind = colour >> 24;
    // A top byte of 1 marks a palette index, held in the low 16 bits. Example: 0x01000003 is entry
    // 3 of the selected palette.
    if (kind == 1) {
        const auto& entries = state_.palette.Entries();
        const std::size_t i = colour & 0xFFFF;
        if (i < entries.size())
            return RGB(entries[i].peRed, entries[i].peGreen, entries[i].peBlue);
        // An index past the end falls back to entry 0, and an empty palette gives black.
        return entries.empty() ? 0 : RGB(entries[0].peRed, entries[0].peGreen, entries[0].peBlue);
    }
    // Any other top byte is dropped, leaving the plain RGB value.
    return colour & 0x00FFFFFFu;
}

} // namespace vd
