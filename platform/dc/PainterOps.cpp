/*
 * The QPainter drawing shared by the image and printer device contexts, always in device pixels. A
 * call first resets the long-lived painter with prepare, then builds its pen with qpen and its
 * outline with linePath or shapePath, and strokes and fills that. drawText places text by the
 * alignment bits and measures it through textWidth, whose width cache is process-wide and shared
 * by every thread under one mutex. planBlit turns a block transfer or DIB call into a destination
 * rectangle plus a picture that sourceFor has already cropped, scaled and mirrored to that
 * rectangle.
 */
#include "platform/dc/PainterOps.h"

#include "platform/dc/BitmapImpl.h"
#include "platform/dc/Raster.h"

#include <QFontMetrics>
#include <QHash>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <unordered_map>

namespace vd::paint {

// QColor's alpha defaults to opaque; COLORREF has none.
QColor qcolor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

bool visiblePen(const Pen& pen) { return !pen.IsNull() && pen.Style() != PS_NULL; }
bool visibleBrush(const Brush& brush) { return !brush.IsNull() && brush.Style() != BS_NULL; }

bool fillsGaps(const DcState& st)
{
    // The range check takes every style numbered from PS_DASH to PS_DASHDOTDOT, so solid, null and
    // other pens never fill gaps.
    return st.bkMode == OPAQUE && st.pen.Style() >= PS_DASH && st.pen.Style() <= PS_DASHDOTDOT;
}

void strokeOverGaps(QPainter& p, const QPainterPath& path, const QPen& pen, bool fillGaps, COLORREF gapColour)
{
    // The solid gap line goes down first and the dashed pen over it, so only the gaps keep the
    // background colour; drawn the other way round, the gap line would hide the dashes.
    if (fillGaps) {
        QPen gaps(qcolor(gapColour), 1);
        gaps.setCosmetic(true);
        p.strokePath(path, gaps);
    }
    p.strokePath(path, pen);
}

void prepare(QPainter& p, const Rect& clip)
{
    p.resetTransform();
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform, false);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setOpacity(1.0);
    // Widths and heights are clamped at zero, so an inverted clip rectangle clips everything away
    // instead of making a negative QRect.
    p.setClipRect(QRect(clip.left, clip.top, std::max(clip.Width(), 0), std::max(clip.Height(), 0)));
    // Qt's own opaque background stays off: gap filling and the opaque text cell are painted
    // explicitly by strokeOverGaps and drawText.
    p.setBackgroundMode(Qt::TransparentMode);
}

QPen qpen(const Pen& pen, COLORREF colour, int deviceWidth)
{
    if (pen.IsNull() || pen.Style() == PS_NULL)
        return QPen(Qt::NoPen);
    // A cosmetic pen stays one device pixel wide whatever the transform, and dash lengths are in
    // pen widths, so here they are pixels: PS_DASH draws 18 on and 6 off. Flat caps keep each dash
    // from growing past its length.
    if (deviceWidth <= 1) {
        QPen q(qcolor(colour), 1);
        q.setCosmetic(true);
        q.setCapStyle(Qt::FlatCap);
        q.setJoinStyle(Qt::MiterJoin);
        switch (pen.Style()) {
        case PS_DASH: q.setDashPattern({18, 6}); break;
        case PS_DOT: q.setDashPattern({3, 3}); break;
        case PS_DASHDOT: q.setDashPattern({9, 6, 3, 6}); break;
        case PS_DASHDOTDOT: q.setDashPattern({9, 3, 3, 3, 3, 3}); break;
        default: break;
        }
        return q;
    }
    // Round caps reach half the width past each end point: a 5-pixel pen covers 2.5 pixels beyond
    // it.
    QPen q(qcolor(colour), deviceWidth);
    q.setCapStyle(Qt::RoundCap);
    q.setJoinStyle(Qt::RoundJoin);
    return q;
}

namespace {

// The parametric angle (degrees, counter-clockwise) at which the radial through p meets the
// ellipse of the rectangle.
double ellipseAngle(const QRectF& e, Point p)
{
    // Measured from the pixel's centre; dyUp turns the downward screen y into upward y.
    const double dx = p.x + 0.5 - e.center().x();
    const double dyUp = e.center().y() - (p.y + 0.5);
    const double rx = std::max(e.width() / 2, 1e-9);
    const double ry = std::max(e.height() / 2, 1e-9);
    if (dx == 0 && dyUp == 0)
        return 0;
    // Scaling by the radii turns the radial angle into the parametric one: with rx 20 and ry 10, a
    // point at dx 10, dyUp 10 (the 45 degree radial) gives atan2(200, 100), about 63.4 degrees,
    // whose ellipse point (8.94, 8.94) lies on that radial.
    return std::atan2(dyUp * rx, dx * ry) * 180.0 / M_PI;
}

} // namespace

QPainterPath shapePath(DrawOp::Kind kind, const Rect& r, Size corner, Point start, Point end)
{
    // A rectangle from left 0 with width 10 gives e from 0.5 to 9.5, through the centres of
    // columns 0 and 9, so column 10 is not drawn.
    const QRectF e(r.left + 0.5, r.top + 0.5, std::max(r.Width() - 1, 0), std::max(r.Height() - 1, 0));
    QPainterPath path;
    switch (kind) {
    case DrawOp::Ellipse:
        path.addEllipse(e);
        break;
    case DrawOp::RoundRect: {
        // The corner size is a full ellipse width, so it is halved to a radius, and it is capped
        // at half the rectangle so opposite corners cannot overlap; a negative size counts as its
        // magnitude.
        const double rx = std::min(std::abs(corner.cx) / 2.0, e.width() / 2);
        const double ry = std::min(std::abs(corner.cy) / 2.0, e.height() / 2);
        path.addRoundedRect(e, rx, ry);
        break;
    }
    case DrawOp::Arc:
    case DrawOp::Pie:
    case DrawOp::Chord: {
        const double a0 = ellipseAngle(e, start);
        double span = ellipseAngle(e, end) - a0;
        // The sweep always runs counter-clockwise from start to end and lies in (0, 360]: a0 350
        // and end 10 give -340, then 20.
        while (span <= 0)
            span += 360;
        if (start == end)
            span = 360;
        // A pie starts at the centre, so arcTo adds the line out to the arc and closeSubpath the
        // line back. A chord closes with one straight line between the arc's ends; an arc stays
        // open, and arcMoveTo reaches its start without drawing a line.
        if (kind == DrawOp::Pie) {
            path.moveTo(e.center());
            path.arcTo(e, a0, span);
            path.closeSubpath();
        } else {
            path.arcMoveTo(e, a0);
            path.arcTo(e, a0, span);
            if (kind == DrawOp::Chord)
                path.closeSubpath();
        }
        break;
    }
    default:
        // Every other kind gets a plain rectangle through the same pixel centres.
        path.addRect(e);
        break;
    }
    return path;
}

QPainterPath linePath(const std::vector<Point>& points, const std::vector<int>& counts, bool closed)
{
    // Through the pixel centres, nudged a 64th of a pixel up and left: an edge of a wide pen that
    // falls exactly on a row or column of pixel centres then takes the top and left one (the
    // fill rule of the rule table), so a 2-pixel line covers its own row and the one above.
    constexpr double kCentre = 0.5 - 1.0 / 64;
    QPainterPath path;
    std::size_t start = 0;
    // Each count starts a separate subpath with moveTo. The counts must not add up to more than
    // points.size(), since points is indexed without a check.
    for (int count : counts) {
        for (int i = 0; i < count; ++i) {
            const Point& pt = points[start + std::size_t(i)];
            if (i == 0)
                path.moveTo(pt.x + kCentre, pt.y + kCentre);
            else
                path.lineTo(pt.x + kCentre, pt.y + kCentre);
        }
        if (closed)
            path.closeSubpath();
        start += std::size_t(count);
    }
    return path;
}

int textWidth(const ResolvedFont& font, const QString& text)
{
    // Kept per font and text: the same labels are measured on every repaint, and measuring
    // shapes the whole text. Resolved fonts live as long as the program, so their address names
    // them.
    struct Key {
        const ResolvedFont* font;
        QString text;
        bool operator==(const Key&) const = default;
    };
    struct Hash {
        // The text's hash and the font's address are combined, so the same text in two fonts gets
        // two entries.
        std::size_t operator()(const Key& k) const { return qHash(k.text) ^ std::hash<const void*>()(k.font); }
    };
    static std::unordered_map<Key, int, Hash> widths;
    static std::mutex mutex;
    // Once 8192 widths are kept, the whole cache is dropped instead of single entries being
    // evicted.
    constexpr std::size_t kKeptWidths = 8192;
    Key key{&font, text};
    {
        const std::lock_guard lock(mutex);
        const auto it = widths.find(key);
        if (it != widths.end())
            return it->second;
    }
    // Measured outside the lock, so two threads may measure the same text at once. emplace then
    // keeps the first entry and this call still returns its own identical width.
    const int width = QFontMetrics(font.font).horizontalAdvance(text);
    const std::lock_guard lock(mutex);
    if (widths.size() >= kKeptWidths)
        widths.clear();
    widths.emplace(std::move(key), width);
    return width;
}

TextStyle textStyle(const DcState& st, COLORREF colour, COLORREF background)
{
    TextStyle style;
    style.align = st.textAlign;
    // Escapement is in tenths of a degree, counter-clockwise.
    style.escapement = st.font.GetLogFont().lfEscapement;
    style.opaque = st.bkMode == OPAQUE;
    style.colour = colour;
    style.background = background;
    return style;
}

void drawText(QPainter& p, const ResolvedFont& font, const QString& text, Point ref, const TextStyle& style)
{
    // Measured only where the placement or the opaque cell needs the width.
    const unsigned horizontal = style.align & TA_CENTER;
    const bool needsWidth = style.opaque || horizontal == TA_RIGHT || horizontal == TA_CENTER;
    const int width = needsWidth ? textWidth(font, text) : 0;
    int left = 0;
    // TA_CENTER masks the horizontal bits (left 0, right 2, centre 6). A width of 41 centred
    // starts at -20.
    switch (style.align & TA_CENTER) {
    case TA_RIGHT: left = -width; break;
    case TA_CENTER: left = -width / 2; break;
    default: break;
    }
    int top = 0;
    // TA_BASELINE masks the vertical bits (top 0, bottom 8, baseline 24); top is where the cell
    // starts relative to the reference point.
    switch (style.align & TA_BASELINE) {
    case TA_BOTTOM: top = -font.height; break;
    case TA_BASELINE: top = -font.ascent; break;
    default: break;
    }
    // save and restore keep this call's translation, rotation, font and pen from reaching later
    // calls on the shared painter.
    p.save();
    p.translate(ref.x, ref.y);
    // Qt rotates clockwise on a y-down device, so an escapement of 900 (90 degrees
    // counter-clockwise) becomes rotate(-90).
    if (style.escapement != 0)
        p.rotate(-style.escapement / 10.0);
    if (style.opaque)
        p.fillRect(QRect(left, top, width, font.height), qcolor(style.background));
    p.setFont(font.font);
    p.setPen(qcolor(style.colour));
    // QPainter::drawText takes the baseline, so the cell's top is moved down by the ascent.
    p.drawText(QPoint(left, top + font.ascent), text);
    p.restore();
}

QImage sourceFor(const QImage& source, const Rect& src, int destWidth, int destHeight, int stretchMode)
{
    Rect s = src;
    // A mirror is needed when exactly one side is negative: a source width of -10 copied to a
    // width of 10 flips horizontally.
    const bool flipX = (s.Width() < 0) != (destWidth < 0);
    const bool flipY = (s.Height() < 0) != (destHeight < 0);
    s.NormalizeRect();
    // A null image tells callers there is nothing to draw.
    if (s.IsRectEmpty() || destWidth == 0 || destHeight == 0)
        return QImage();
    QImage part = source.copy(s.left, s.top, s.Width(), s.Height());
    const int w = std::abs(destWidth);
    const int h = std::abs(destHeight);
    // Scaling happens only when the sizes differ: smooth for HALFTONE, nearest pixel otherwise.
    if (part.width() != w || part.height() != h)
        part = part.scaled(w, h, Qt::IgnoreAspectRatio, stretchMode == HALFTONE ? Qt::SmoothTransformation : Qt::FastTransformation);
    if (flipX || flipY)
        part = part.mirrored(flipX, flipY);
    return part.convertToFormat(QImage::Format_RGB32);
}

BlitPlan planBlit(const Dc& dc, const DrawOp& op, const void* destPixels)
{
    BlitPlan plan;
    if (op.kind == DrawOp::BitBlt || op.kind == DrawOp::StretchBlt) {
        const Point a = dc.LPtoDP(Point{op.rect.left, op.rect.top});
        const Point b = dc.LPtoDP(Point{op.rect.right, op.rect.bottom});
        plan.dest = Rect{a.x, a.y, b.x, b.y};
        plan.dest.NormalizeRect();
        // Operations that read no source leave picture null; the plan is then valid whenever the
        // destination is not empty.
        if (raster::rop3UsesSource(op.rop)) {
            if (!op.sourceDc)
                return plan;
            const Bitmap surface = op.sourceDc->GetSurface();
            if (surface.IsNull())
                return plan;
            const Point sa = op.sourceDc->LPtoDP(Point{op.source.left, op.source.top});
            const Point sb = op.sourceDc->LPtoDP(Point{op.source.right, op.source.bottom});
            const QImage& source = bitmapImage(surface);
            const bool unscaled = sb.x - sa.x == b.x - a.x && sb.y - sa.y == b.y - a.y && sb.x > sa.x && sb.y > sa.y;
            // The in-place path needs an unscaled copy from a different picture, lying wholly
            // inside the source picture. A copy within one picture still goes through sourceFor's
            // copy, so it never reads pixels it is overwriting.
            if (destPixels && unscaled && source.constBits() != destPixels && sa.x >= 0 && sa.y >= 0 &&
                sb.x <= source.width() && sb.y <= source.height() && b.x > a.x && b.y > a.y) {
                // The source's own pixels, not a copy: assigning an image being painted on
                // copies it whole.
                plan.picture =
                    QImage(source.constBits(), source.width(), source.height(), source.bytesPerLine(), source.format());
                // Holding the bitmap keeps the borrowed pixels alive as long as the plan.
                plan.source = surface;
                plan.origin = sa;
                plan.valid = !plan.dest.IsRectEmpty();
                return plan;
            }
            plan.picture = sourceFor(source, Rect{sa.x, sa.y, sb.x, sb.y}, b.x - a.x, b.y - a.y, dc.GetStretchBltMode());
            if (plan.picture.isNull())
                return plan;
        }
        plan.valid = !plan.dest.IsRectEmpty();
        return plan;
    }
    // Beyond the four kinds handled here, or without a DIB, the plan stays invalid.
    if ((op.kind != DrawOp::SetDIBitsToDevice && op.kind != DrawOp::StretchDIBits) || !op.dib)
        return plan;
    const Dib& dib = *op.dib;
    const QImage image = dibToImage(dib);
    if (image.isNull())
        return plan;
    const int height = dib.AbsHeight();
    // Source rows from the bottom of a bottom-up picture, from the top of a top-down one.
    Rect src = op.source;
    if (!dib.TopDown())
        src = Rect{src.left, height - src.top, src.right, height - src.bottom};
    if (op.kind == DrawOp::SetDIBitsToDevice) {
        src.NormalizeRect();
        const Point a = dc.LPtoDP(Point{op.rect.left, op.rect.top});
        // The destination keeps the source's size: op.rect's width and height are added to the
        // device point unscaled.
        Rect dest{a.x, a.y, a.x + op.rect.Width(), a.y + op.rect.Height()};
        // Only the scan lines handed over are drawn.
        const int bandBottom = dib.TopDown() ? op.startScan + op.scanLines : height - op.startScan;
        const int bandTop = dib.TopDown() ? op.startScan : height - op.startScan - op.scanLines;
        const int top = std::max(src.top, bandTop);
        const int bottom = std::min(src.bottom, bandBottom);
        if (bottom <= top)
            return plan;
        // The destination is trimmed by the same rows the band cut from the source: with source
        // rows 70 to 90 and a band from 80, top moves down by 10.
        dest.top += top - src.top;
        dest.bottom -= src.bottom - bottom;
        src.top = top;
        src.bottom = bottom;
        plan.dest = dest;
        plan.picture = sourceFor(image, src, dest.Width(), dest.Height(), COLORONCOLOR);
    } else {
        const Point a = dc.LPtoDP(Point{op.rect.left, op.rect.top});
        const Point b = dc.LPtoDP(Point{op.rect.right, op.rect.bottom});
        plan.dest = Rect{a.x, a.y, b.x, b.y};
        plan.dest.NormalizeRect();
        // A bottom-up source rectangle runs upwards: its rows come out top first again.
        const Rect rows = dib.TopDown() ? src : Rect{src.left, src.bottom, src.right, src.top};
        plan.picture = sourceFor(image, rows, b.x - a.x, b.y - a.y, dc.GetStretchBltMode());
    }
    // DIB calls always read a source, so a null picture makes the plan invalid.
    plan.valid = !plan.picture.isNull() && !plan.dest.IsRectEmpty();
    return plan;
}

} // namespace vd::paint
