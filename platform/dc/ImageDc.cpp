/*
 * Runs the platform's drawing calls on a Bitmap's 32-bit pixels. execute gets the bitmap's raster
 * surface, builds a Target holding the surface and the device clip, and passes the DrawOp by kind
 * to one handler. Most handlers write pixels through the raster routines: 1-pixel lines, fills,
 * rounded shapes, blits and masked text. Wide pens, curves and text without a mask are drawn by
 * QPainter through painted, which also applies the binary raster operation. Pen, brush, colours,
 * clip and rop2 come from state_, and two scratch vectors in Private are overwritten by each call
 * that uses them.
 */
#include "platform/dc/ImageDc.h"

#include "platform/dc/BitmapImpl.h"
#include "platform/dc/FontCache.h"
#include "platform/dc/Frames.h"
#include "platform/dc/PainterOps.h"
#include "platform/dc/Raster.h"
#include "platform/dc/TextMasks.h"

#include <algorithm>
#include <cstring>

namespace vd {

// devicePoints and counts are reused by each call, so a reference that devicePoints returns holds
// only until the next drawing call; drawRectangle also writes its corners into devicePoints.
struct ImageDc::Private {
    Bitmap bitmap;
    raster::PolygonScratch polygonScratch;
    std::vector<Point> devicePoints;
    std::vector<int> counts; // one polygon's count, or a copy of the call's
};

// What every call draws into: the bitmap's pixels and the clip in device pixels.
struct ImageDc::Target {
    Bitmap::Impl& impl;
    raster::Surface s;
    Rect clip;
};

// The selected pen in device terms, worked out only by the calls that draw lines.
struct ImageDc::PenSetup {
    // Whether paint::visiblePen says the selected pen draws anything; when it is off, the line
    // calls return without drawing.
    bool on = false;
    int width = 1;
    // True at one device pixel: such lines go through raster::drawLine, and wider ones through a
    // QPainter path.
    bool thin = true;
    raster::LinePen line;
};

// Starts with a 1×1 bitmap rather than none.
ImageDc::ImageDc() : d_(std::make_unique<Private>())
{
    d_->bitmap.CreateBitmap(1, 1);
}

// Sizes below 1 are raised to 1, so width 0 and height 50 give 1×50; if that bitmap cannot be
// made, a 1×1 bitmap of the same fill is used instead.
ImageDc::ImageDc(int width, int height, COLORREF fill) : d_(std::make_unique<Private>())
{
    if (!d_->bitmap.CreateBitmap(std::max(width, 1), std::max(height, 1), fill))
        d_->bitmap.CreateBitmap(1, 1, fill);
}

ImageDc::ImageDc(const Bitmap& target) : d_(std::make_unique<Private>())
{
    if (target.IsNull())
        d_->bitmap.CreateBitmap(1, 1);
    else
        d_->bitmap = target;
}

ImageDc::~ImageDc() = default;

// A null bitmap is refused: the current one stays selected and a null Bitmap is returned;
// otherwise the previous bitmap is returned.
Bitmap ImageDc::SelectObject(const Bitmap& bitmap)
{
    if (bitmap.IsNull())
        return Bitmap();
    return std::exchange(d_->bitmap, bitmap);
}

const Bitmap& ImageDc::GetBitmap() const { return d_->bitmap; }
Bitmap ImageDc::GetSurface() const { return d_->bitmap; }
int ImageDc::Width() const { return d_->bitmap.GetSize().cx; }
int ImageDc::Height() const { return d_->bitmap.GetSize().cy; }

// The logical point is mapped to device pixels first; a point off the image, or outside the clip
// while clipping is on, gives CLR_INVALID.
COLORREF ImageDc::GetPixel(int x, int y) const
{
    const Point p = LPtoDP(Point{x, y});
    const QImage& image = d_->bitmap.impl()->image;
    if (p.x < 0 || p.y < 0 || p.x >= image.width() || p.y >= image.height())
        return CLR_INVALID;
    if (state_.clipped && !state_.clip.PtInRect(p))
        return CLR_INVALID;
    return raster::fromPixel(reinterpret_cast<const std::uint32_t*>(image.constScanLine(p.y))[p.x]);
}

// Reports a fixed 96 pixels per inch. The sizes are millimetres: 960 pixels × 254 / 960 gives 254
// mm, that is 10 inches. Any index not listed gives 0.
int ImageDc::GetDeviceCaps(int index) const
{
    const Size size = d_->bitmap.GetSize();
    switch (index) {
    case HORZRES: return size.cx;
    case VERTRES: return size.cy;
    case HORZSIZE: return size.cx * 254 / 960;
    case VERTSIZE: return size.cy * 254 / 960;
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    case NUMCOLORS: return -1;
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
    case SIZEPALETTE: return 0;
    case RASTERCAPS: return RC_BITBLT | RC_STRETCHBLT | RC_STRETCHDIB | RC_DI_BITMAP;
    case PHYSICALWIDTH: return size.cx;
    case PHYSICALHEIGHT: return size.cy;
    default: return 0;
    }
}

namespace {

// The overlap of two rectangles. {0,0,10,10} and {5,5,20,20} give {5,5,10,10}; no overlap gives
// the all-zero rectangle, which the fills then skip.
Rect intersect(const Rect& a, const Rect& b)
{
    Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    if (r.IsRectEmpty())
        return Rect{};
    return r;
}

// Combines a dest-sized picture (or only the pattern) into the surface by a ternary raster operation.
void combine(const raster::Surface& s, const Rect& clip, const Rect& dest, const QImage* picture, Point origin,
             std::uint32_t pattern, std::uint32_t rop)
{
    const Rect area = intersect(dest, clip);
    if (area.IsRectEmpty())
        return;
    // The ternary operation's truth-table byte. Bits one place apart differ only in the
    // destination bit, and bits two places apart only in the source bit. When both pairs agree,
    // the result depends on the pattern alone. For 0xF0, (0xF0>>1)&0x55 = 0x50 = 0xF0&0x55 and
    // (0xF0>>2)&0x33 = 0x30 = 0xF0&0x33.
    const unsigned code = (rop >> 16) & 0xFF;
    // An operation of the pattern alone (a fill, black, white) gives every pixel one value.
    if (!picture && ((code >> 1) & 0x55) == (code & 0x55) && ((code >> 2) & 0x33) == (code & 0x33)) {
        raster::fillRect(s, area, raster::rop3(rop, pattern, 0xFF000000u, 0), R2_COPYPEN);
        return;
    }
    for (int y = area.top; y < area.bottom; ++y) {
        std::uint32_t* out = s.row(y);
        // The row pointer is moved back by dest.left and on by origin.x, so in[x] can be indexed
        // by the surface's own x.
        const std::uint32_t* in = picture ? reinterpret_cast<const std::uint32_t*>(picture->constScanLine(y - dest.top + origin.y)) -
                                                dest.left + origin.x
                                          : nullptr;
        // Code 0xCC copies the source as it is, so the clipped row span is copied whole.
        if (code == 0xCC && in) {
            std::memcpy(out + area.left, in + area.left, std::size_t(area.Width()) * 4);
            continue;
        }
        for (int x = area.left; x < area.right; ++x)
            out[x] = raster::rop3(rop, pattern, in ? (in[x] | 0xFF000000u) : 0xFF000000u, out[x]);
    }
}

// QPainter drawing through the binary raster operation: straight in for copy, otherwise into a
// layer first whose covered pixels then combine with the picture one by one.
template <class Draw>
void painted(Bitmap::Impl& impl, const raster::Surface& s, const Rect& clip, int rop2, const Rect& bounds, const Draw& draw)
{
    // R2_NOP draws nothing, and R2_COPYPEN paints straight into the bitmap's painter under the
    // clip.
    if (rop2 == R2_NOP)
        return;
    if (rop2 == R2_COPYPEN) {
        QPainter& p = impl.beginPainting();
        paint::prepare(p, clip);
        draw(p);
        return;
    }
    // The layer spans only bounds inside the clip, so anything draw paints outside bounds is lost;
    // callers size bounds to hold the whole stroke.
    const Rect area = intersect(bounds, clip);
    if (area.IsRectEmpty())
        return;
    QImage layer(area.Width(), area.Height(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(0);
    {
        QPainter lp(&layer);
        paint::prepare(lp, Rect{0, 0, area.Width(), area.Height()});
        lp.translate(-area.left, -area.top);
        draw(lp);
    }
    for (int y = 0; y < area.Height(); ++y) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(layer.constScanLine(y));
        std::uint32_t* out = s.row(area.top + y) + area.left;
        for (int x = 0; x < area.Width(); ++x)
            if ((in[x] >> 24) == 0xFF)
                out[x] = raster::rop2(rop2, in[x], out[x]);
    }
}

// The box of the points grown by the pen width and a pixel each side.
Rect strokeBounds(const std::vector<Point>& pts, int penWidth)
{
    // pts must not be empty. Points (10,10) and (20,5) with width 3 give {10,5,21,11}, which grows
    // by 4 on each side to {6,1,25,15}.
    Rect b{pts[0].x, pts[0].y, pts[0].x + 1, pts[0].y + 1};
    for (const Point& p : pts) {
        b.left = std::min(b.left, p.x);
        b.top = std::min(b.top, p.y);
        b.right = std::max(b.right, p.x + 1);
        b.bottom = std::max(b.bottom, p.y + 1);
    }
    b.InflateRect(penWidth + 1, penWidth + 1);
    return b;
}

// 1-pixel lines through the points of each run (closed back to its first point when asked); the
// dash pattern runs on across the segments of one run.
void thinLines(const raster::Surface& s, const Rect& clip, const std::vector<Point>& pts, const std::vector<int>& counts,
               bool closed, const raster::LinePen& pen)
{
    std::size_t start = 0;
    for (int count : counts) {
        // The dash phase starts afresh for each run and carries on into its closing segment; a run
        // of one point draws nothing.
        long long phase = 0;
        for (int i = 0; i + 1 < count; ++i)
            raster::drawLine(s, clip, pts[start + std::size_t(i)], pts[start + std::size_t(i) + 1], pen, phase);
        if (closed && count > 1)
            raster::drawLine(s, clip, pts[start + std::size_t(count) - 1], pts[start], pen, phase);
        start += std::size_t(count);
    }
}

// The kept pixels of a horizontal text, placed as paint::drawText places the text.
void drawMask(const raster::Surface& s, const Rect& deviceClip, const textmask::Mask& mask, const ResolvedFont& f, Point ref,
              const paint::TextStyle& style)
{
    int left = 0;
    // TA_CENTER's bits also cover TA_RIGHT, so one mask picks the horizontal case. A 41-pixel-wide
    // mask centred starts 20 pixels left of the reference point.
    switch (style.align & TA_CENTER) {
    case TA_RIGHT: left = -mask.width; break;
    case TA_CENTER: left = -mask.width / 2; break;
    default: break;
    }
    int top = 0;
    switch (style.align & TA_BASELINE) {
    // Bottom alignment puts the reference point under the whole cell (height), and baseline
    // alignment puts it under the ascent. Any other value puts it at the top.
    case TA_BOTTOM: top = -f.height; break;
    case TA_BASELINE: top = -f.ascent; break;
    default: break;
    }
    const int x = ref.x + left;
    const int y = ref.y + top;
    if (style.opaque)
        raster::fillRect(s, intersect(Rect{x, y, x + mask.width, y + f.height}, deviceClip), raster::toPixel(style.background), R2_COPYPEN);
    // The runs index surface rows directly, so the clip is first cut to the surface. Runs are
    // half-open [x0, x1) and are written as ink without the raster operation.
    const Rect clip = intersect(deviceClip, Rect{0, 0, s.width, s.height});
    const std::uint32_t ink = raster::toPixel(style.colour);
    for (const textmask::Run& run : mask.runs) {
        const int row = y + run.y;
        if (row < clip.top || row >= clip.bottom)
            continue;
        const int x0 = std::max(x + run.x0, clip.left);
        const int x1 = std::min(x + run.x1, clip.right);
        if (x0 < x1)
            std::fill(s.row(row) + x0, s.row(row) + x1, ink);
    }
}

} // namespace

ImageDc::PenSetup ImageDc::penSetup() const
{
    const DcState& st = state_;
    PenSetup pen;
    pen.on = paint::visiblePen(st.pen);
    // The device width is raised to at least 1, so a zero-width pen counts as thin.
    pen.width = std::max(toDeviceWidth(st.pen.Width()), 1);
    pen.thin = pen.width <= 1;
    pen.line.style = st.pen.Style();
    pen.line.colour = raster::toPixel(resolve(st.pen.Colour()));
    pen.line.fillGaps = paint::fillsGaps(st);
    pen.line.gapColour = raster::toPixel(resolve(st.bkColour));
    pen.line.rop = st.rop2;
    return pen;
}

std::uint32_t ImageDc::brushPixel() const { return raster::toPixel(resolve(state_.brush.Colour())); }

// Maps the op's logical points into the shared scratch vector and returns it; the next call
// overwrites it.
const std::vector<Point>& ImageDc::devicePoints(const DrawOp& op) const
{
    std::vector<Point>& pts = d_->devicePoints;
    pts.clear();
    for (const Point& p : op.points)
        pts.push_back(toDevice(p));
    return pts;
}

// Thin pens use the raster lines, which apply the raster operation through pen.line.rop. Wider
// ones go through painted, with bounds from strokeBounds that leave room for the width.
void ImageDc::stroke(const Target& t, const PenSetup& pen, const std::vector<Point>& pts, const std::vector<int>& counts,
                     bool closed)
{
    if (pen.thin) {
        thinLines(t.s, t.clip, pts, counts, closed, pen.line);
        return;
    }
    const QPen qpen = paint::qpen(state_.pen, resolve(state_.pen.Colour()), pen.width);
    painted(t.impl, t.s, t.clip, state_.rop2, strokeBounds(pts, pen.width),
            [&](QPainter& p) { p.strokePath(paint::linePath(pts, counts, closed), qpen); });
}

bool ImageDc::drawLines(const Target& t, const DrawOp& op)
{
    const PenSetup pen = penSetup();
    if (!pen.on)
        return true;
    // A thin LineTo draws its two points straight away, without filling the point scratch.
    if (op.kind == DrawOp::LineTo && pen.thin) {
        long long phase = 0;
        raster::drawLine(t.s, t.clip, toDevice(op.points[0]), toDevice(op.points[1]), pen.line, phase);
        return true;
    }
    const std::vector<Point>& pts = devicePoints(op);
    d_->counts.assign(1, int(pts.size()));
    stroke(t, pen, pts, d_->counts, false);
    return true;
}

bool ImageDc::drawPolygons(const Target& t, const DrawOp& op)
{
    const std::vector<Point>& pts = devicePoints(op);
    // A Polygon is one run of all its points; a PolyPolygon's counts are copied so stroke and
    // fillPolygons read the same vector.
    if (op.kind == DrawOp::Polygon)
        d_->counts.assign(1, int(pts.size()));
    else
        d_->counts.assign(op.counts.begin(), op.counts.end());
    const std::vector<int>& counts = d_->counts;
    // The fill comes before the outline, so the pen draws over the filled pixels. WINDING picks
    // the non-zero rule, and any other mode the even-odd one.
    if (paint::visibleBrush(state_.brush))
        raster::fillPolygons(t.s, t.clip, pts, counts, state_.polyFillMode == WINDING, brushPixel(), state_.rop2, d_->polygonScratch);
    const PenSetup pen = penSetup();
    if (pen.on)
        stroke(t, pen, pts, counts, true);
    return true;
}

bool ImageDc::drawRectangle(const Target& t, const DrawOp& op)
{
    const Rect r = toDevice(op.rect);
    if (r.IsRectEmpty())
        return true;
    const PenSetup pen = penSetup();
    const bool brushOn = paint::visibleBrush(state_.brush);
    const int rop = state_.rop2;
    if (!pen.on) {
        // Without a pen the fill stops one pixel short on the right and at the bottom.
        if (brushOn)
            raster::fillRect(t.s, intersect(Rect{r.left, r.top, r.right - 1, r.bottom - 1}, t.clip), brushPixel(), rop);
        return true;
    }
    // With a pen the fill is inset one pixel on every side, because the outline covers the edge
    // pixels.
    if (brushOn)
        raster::fillRect(t.s, intersect(Rect{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, t.clip), brushPixel(), rop);
    // With a 1-pixel-wide or 1-pixel-tall rectangle the four sides would lie on one another, so
    // the rectangle is filled in the pen colour instead.
    if (pen.thin && (r.Width() == 1 || r.Height() == 1)) {
        raster::fillRect(t.s, intersect(r, t.clip), pen.line.colour, rop);
        return true;
    }
    std::vector<Point>& corners = d_->devicePoints;
    // Right and bottom are outside the rectangle, so the corners sit one pixel in. {0,0,10,5}
    // gives (0,0), (9,0), (9,4) and (0,4), stroked as a closed run.
    corners.assign({{r.left, r.top}, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}});
    d_->counts.assign(1, 4);
    stroke(t, pen, corners, d_->counts, true);
    return true;
}

// Ellipses and rounded rectangles drawn here, pixel for pixel symmetric and each pixel once (so
// XOR twice restores); false where QPainter has to draw the outline (styled 1-pixel pens).
bool ImageDc::drawRoundedShape(const Target& t, const DrawOp& op)
{
    const PenSetup pen = penSetup();
    // Only a missing pen, a thin solid pen or PS_INSIDEFRAME is drawn here; anything else returns
    // false, and execute then calls drawCurve.
    if (pen.on && !(pen.thin && state_.pen.Style() == PS_SOLID) && state_.pen.Style() != PS_INSIDEFRAME)
        return false;
    Rect r = toDevice(op.rect);
    if (!pen.on) {
        --r.right;
        --r.bottom;
    }
    const bool ellipse = op.kind == DrawOp::Ellipse;
    // An ellipse is a rounded rectangle whose corner is the whole box. The corner height is taken
    // absolute because a device height can come out negative.
    const int cw = ellipse ? r.Width() : toDeviceWidth(op.corner.cx);
    const int ch = ellipse ? r.Height() : std::abs(toDeviceHeight(op.corner.cy));
    const bool brushOn = paint::visibleBrush(state_.brush);
    raster::RoundedPaint paint;
    paint.outline = pen.on && pen.thin;
    paint.penColour = pen.line.colour;
    paint.fill = brushOn;
    paint.brushColour = brushPixel();
    paint.rop = state_.rop2;
    // A wide pen: the raster fills the inside with no outline, then QPainter strokes the outline
    // through painted.
    if (pen.on && !pen.thin) {
        raster::drawRounded(t.s, t.clip, r, cw, ch, raster::RoundedPaint{false, 0, brushOn, paint.brushColour, state_.rop2});
        const QPainterPath path = paint::shapePath(op.kind, r, Size{cw, ch}, Point{}, Point{});
        const QPen qpen = paint::qpen(state_.pen, resolve(state_.pen.Colour()), pen.width);
        Rect bounds = r;
        bounds.InflateRect(pen.width + 1, pen.width + 1);
        painted(t.impl, t.s, t.clip, state_.rop2, bounds, [&](QPainter& p) { p.strokePath(path, qpen); });
    } else {
        raster::drawRounded(t.s, t.clip, r, cw, ch, paint);
    }
    return true;
}

// Arcs, pies, chords and the curved shapes left to QPainter.
bool ImageDc::drawCurve(const Target& t, const DrawOp& op)
{
    const Rect r = toDevice(op.rect);
    if (r.IsRectEmpty())
        return true;
    const PenSetup pen = penSetup();
    // Start and end points count only when the op carries two points; otherwise both are (0,0).
    const Point start = op.points.size() == 2 ? toDevice(op.points[0]) : Point{};
    const Point end = op.points.size() == 2 ? toDevice(op.points[1]) : Point{};
    const Size corner{toDeviceWidth(op.corner.cx), std::abs(toDeviceHeight(op.corner.cy))};
    const QPainterPath path = paint::shapePath(op.kind, r, corner, start, end);
    Rect bounds = r;
    bounds.InflateRect(pen.width + 1, pen.width + 1);
    // Arcs are never filled. The fill and the outline each go through painted on their own, so
    // under a non-copy operation each is combined separately.
    if (paint::visibleBrush(state_.brush) && op.kind != DrawOp::Arc) {
        const QColor fill = paint::qcolor(resolve(state_.brush.Colour()));
        painted(t.impl, t.s, t.clip, state_.rop2, bounds, [&](QPainter& p) { p.fillPath(path, fill); });
    }
    if (pen.on) {
        const QPen qpen = paint::qpen(state_.pen, resolve(state_.pen.Colour()), pen.width);
        // Gaps between dashes are filled only for thin pens, even when the state asks for it.
        const bool fillGaps = pen.line.fillGaps && pen.thin;
        const COLORREF gapColour = resolve(state_.bkColour);
        painted(t.impl, t.s, t.clip, state_.rop2, bounds,
                [&](QPainter& p) { paint::strokeOverGaps(p, path, qpen, fillGaps, gapColour); });
    }
    return true;
}

// The fills that ignore the pen and the binary raster operation.
bool ImageDc::fill(const Target& t, const DrawOp& op)
{
    // These fills always copy, whatever rop2 is selected; FillSolidRect uses the op's colour and
    // needs no brush.
    switch (op.kind) {
    case DrawOp::FillRect:
        if (paint::visibleBrush(op.brush))
            raster::fillRect(t.s, intersect(toDevice(op.rect), t.clip), raster::toPixel(resolve(op.brush.Colour())), R2_COPYPEN);
        return true;
    case DrawOp::FillSolidRect:
        raster::fillRect(t.s, intersect(toDevice(op.rect), t.clip), raster::toPixel(resolve(op.colour)), R2_COPYPEN);
        return true;
    case DrawOp::FrameRect: {
        if (!paint::visibleBrush(op.brush))
            return true;
        const Rect r = toDevice(op.rect);
        if (r.IsRectEmpty())
            return true;
        const std::uint32_t c = raster::toPixel(resolve(op.brush.Colour()));
        // Top and bottom span the full width, and the sides only the rows between them, so each
        // corner is written once. {0,0,4,3} gives {0,0,4,1}, {0,2,4,3}, {0,1,1,2} and {3,1,4,2}.
        for (const Rect& side : {Rect{r.left, r.top, r.right, r.top + 1}, Rect{r.left, r.bottom - 1, r.right, r.bottom},
                                 Rect{r.left, r.top + 1, r.left + 1, r.bottom - 1}, Rect{r.right - 1, r.top + 1, r.right, r.bottom - 1}})
            raster::fillRect(t.s, intersect(side, t.clip), c, R2_COPYPEN);
        return true;
    }
    case DrawOp::InvertRect:
        // R2_NOT inverts each pixel; the colour argument does not take part.
        raster::fillRect(t.s, intersect(toDevice(op.rect), t.clip), 0, R2_NOT);
        return true;
    default:
        return false;
    }
}

bool ImageDc::blit(const Target& t, const DrawOp& op)
{
    const bool brushOn = paint::visibleBrush(state_.brush);
    if (op.kind == DrawOp::PatBlt) {
        // A pattern operation with no visible brush draws nothing and still reports success.
        if (raster::rop3UsesPattern(op.rop) && !brushOn)
            return true;
        combine(t.s, t.clip, toDevice(op.rect), nullptr, {}, brushPixel(), op.rop);
        return true;
    }
    const paint::BlitPlan plan = paint::planBlit(*this, op, t.s.pixels);
    if (!plan.valid)
        return false;
    // SetDIBitsToDevice always copies, whatever operation the op carries.
    const std::uint32_t rop = (op.kind == DrawOp::SetDIBitsToDevice) ? SRCCOPY : op.rop;
    combine(t.s, t.clip, plan.dest, plan.picture.isNull() ? nullptr : &plan.picture, plan.origin, brushPixel(), rop);
    return true;
}

bool ImageDc::textOut(const Target& t, const DrawOp& op)
{
    const DcState& st = state_;
    const LogFont& lf = st.font.GetLogFont();
    // The font is looked up at the device height of the logical height, through resolveFont's
    // cache.
    const ResolvedFont& f = resolveFont(lf, toDeviceHeight(lf.lfHeight));
    const paint::TextStyle style = paint::textStyle(st, resolve(st.textColour), resolve(st.bkColour));
    const Point ref = toDevice(op.points[0]);
    // Only horizontal text tries a mask; when maskFor gives none, the text falls through to
    // QPainter.
    if (style.escapement == 0) {
        if (const textmask::Mask* mask = textmask::maskFor(f, op.text)) {
            drawMask(t.s, t.clip, *mask, f, ref, style);
            return true;
        }
    }
    QPainter& p = t.impl.beginPainting();
    paint::prepare(p, t.clip);
    paint::drawText(p, f, QString::fromStdString(op.text), ref, style);
    return true;
}

// Works on the bitmap directly, with no DrawOp, and is clipped only by the state's clip.
void ImageDc::fillSolid(const Rect& r, COLORREF colour)
{
    const raster::Surface s = d_->bitmap.impl()->surface();
    if (!s.pixels)
        return;
    // Clipped in place (the fill keeps to the surface itself): one cell of a map at a time.
    Rect d = toDevice(r);
    if (state_.clipped) {
        d.left = std::max(d.left, state_.clip.left);
        d.top = std::max(d.top, state_.clip.top);
        d.right = std::min(d.right, state_.clip.right);
        d.bottom = std::min(d.bottom, state_.clip.bottom);
    }
    raster::fillRect(s, d, raster::toPixel(resolve(colour)), R2_COPYPEN);
}

bool ImageDc::execute(const DrawOp& op)
{
    Bitmap::Impl& impl = *d_->bitmap.impl();
    const raster::Surface s = impl.surface();
    if (!s.pixels)
        return false;
    // The device clip is worked out once per call from the surface's bounds and shared by every
    // handler.
    const Target t{impl, s, deviceClip(Rect{0, 0, s.width, s.height})};

    switch (op.kind) {
    case DrawOp::LineTo:
    case DrawOp::Polyline:
        return drawLines(t, op);
    case DrawOp::Polygon:
    case DrawOp::PolyPolygon:
        return drawPolygons(t, op);
    case DrawOp::Rectangle:
        return drawRectangle(t, op);
    case DrawOp::Ellipse:
    case DrawOp::RoundRect:
        // drawRoundedShape returns false for pens it leaves to QPainter, and drawCurve then draws
        // the shape.
        return drawRoundedShape(t, op) || drawCurve(t, op);
    case DrawOp::Arc:
    case DrawOp::Pie:
    case DrawOp::Chord:
        return drawCurve(t, op);
    case DrawOp::FillRect:
    case DrawOp::FillSolidRect:
    case DrawOp::FrameRect:
    case DrawOp::InvertRect:
        return fill(t, op);
    case DrawOp::PatBlt:
    case DrawOp::BitBlt:
    case DrawOp::StretchBlt:
    case DrawOp::SetDIBitsToDevice:
    case DrawOp::StretchDIBits:
        return blit(t, op);
    case DrawOp::SetPixel: {
        const Point p = toDevice(op.points[0]);
        // A pixel outside the clip is not written and reports false.
        if (!t.clip.PtInRect(p))
            return false;
        s.row(p.y)[p.x] = raster::toPixel(resolve(op.colour));
        return true;
    }
    case DrawOp::TextOut:
        return textOut(t, op);
    case DrawOp::Draw3dRect:
    case DrawOp::DrawEdge:
    case DrawOp::DrawFrameControl:
        // frames::forCall gives rectangles with colours, filled in order by copying, so later ones
        // cover earlier ones.
        for (const auto& [r, colour] : frames::forCall(op))
            raster::fillRect(s, intersect(toDevice(r), t.clip), raster::toPixel(resolve(colour)), R2_COPYPEN);
        return true;
    }
    return false;
}

} // namespace vd
