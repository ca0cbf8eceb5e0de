/*
 * Records drawing calls: `execute` logs each operation together with a copy of the current state
 * and its rectangle in device pixels, then, when an `ImageDc` exists, copies the state to it and
 * draws there too. Pixel, surface, bitmap-selection and device-capability queries go to that image
 * when there is one; otherwise they return empty values or fixed defaults. Text is measured either
 * by fixed metrics derived from the font height or by real fonts. `Segments` and `Texts` read back
 * from the log, in order.
 */
#include "platform/dc/RecordingDc.h"

#include "platform/dc/ImageDc.h"
#include "platform/text/Cp932.h"

#include <cstdlib>

namespace vd {

RecordingDc::RecordingDc() : RecordingDc(Options{}) {}

RecordingDc::RecordingDc(const Options& options) : options_(options)
{
    // An image is created only when both dimensions are positive.
    if (options.width > 0 && options.height > 0)
        image_ = std::make_unique<ImageDc>(options.width, options.height);
}

RecordingDc::RecordingDc(const Bitmap& target) : image_(std::make_unique<ImageDc>(target))
{
    // A recorder that targets a real bitmap measures text with the real fonts.
    options_.fixedFontMetrics = false;
}

RecordingDc::~RecordingDc() = default;

// Where the text's cell lies: its extent placed by the text alignment, as the text is drawn.
Rect RecordingDc::textBox(const DrawOp& op) const
{
    const Size extent = GetTextExtent(op.text);
    Point from = op.points[0];
    // Moves the anchor point to the text's left edge: right alignment subtracts the whole width
    // and centring subtracts half of it, so a 50-pixel text centred at x = 100 starts at 75.
    switch (state_.textAlign & TA_CENTER) {
    case TA_RIGHT:
        from.x -= extent.cx;
        break;
    case TA_CENTER:
        from.x -= extent.cx / 2;
        break;
    default:
        break;
    }
    switch (state_.textAlign & TA_BASELINE) {
    case TA_BOTTOM:
        from.y -= extent.cy;
        break;
    // With baseline alignment the anchor sits on the baseline, so the top of the cell lies one
    // ascent above it.
    case TA_BASELINE: {
        TextMetric metric;
        GetTextMetrics(metric);
        from.y -= metric.tmAscent;
        break;
    }
    default:
        break;
    }
    // The cell is computed in logical units and then mapped to device pixels.
    return toDevice(Rect{from.x, from.y, from.x + extent.cx, from.y + extent.cy});
}

Rect RecordingDc::deviceRect(const DrawOp& op) const
{
    switch (op.kind) {
    case DrawOp::TextOut:
        return textBox(op);
    case DrawOp::LineTo:
    case DrawOp::Polyline:
    case DrawOp::Polygon:
    case DrawOp::PolyPolygon:
    case DrawOp::SetPixel:
        // Lines, polygons and pixels record an empty rectangle.
        return Rect{};
    default:
        return toDevice(op.rect);
    }
}

bool RecordingDc::execute(const DrawOp& op)
{
    // The call is logged before it is drawn, so it is recorded even with no image. The source-DC
    // and DIB pointers are cleared so the log does not hold them.
    RecordedCall call{op, state_, deviceRect(op)};
    call.op.sourceDc = nullptr;
    call.op.dib = nullptr;
    calls_.push_back(std::move(call));
    if (!image_)
        return true;
    // The state lives in this object, so it is copied to the image before each operation to draw
    // with the same pen, brush and font.
    copyStateTo(*image_);
    return static_cast<Dc&>(*image_).execute(op);
}

Bitmap RecordingDc::SelectObject(const Bitmap& bitmap) { return image_ ? image_->SelectObject(bitmap) : Bitmap(); }

COLORREF RecordingDc::GetPixel(int x, int y) const
{
    // Without an image there is no pixel to read, so the result is CLR_INVALID.
    if (!image_)
        return CLR_INVALID;
    copyStateTo(*image_);
    return image_->GetPixel(x, y);
}

int RecordingDc::cellHeight() const
{
    const int h = state_.font.GetLogFont().lfHeight;
    // A font height of 0 is treated as a 12-pixel cell; otherwise the magnitude is used, so -16
    // gives 16.
    return h == 0 ? 12 : std::abs(h);
}

Size RecordingDc::GetTextExtent(std::string_view text) const
{
    if (!options_.fixedFontMetrics) {
        if (image_) {
            copyStateTo(*image_);
            return image_->GetTextExtent(text);
        }
        return Dc::GetTextExtent(text);
    }
    const int cell = cellHeight();
    // Example: a cp932Width of 4 in a 16-pixel cell measures 32 by 16.
    return Size{cp932Width(text) * cell / 2, cell};
}

bool RecordingDc::GetTextMetrics(TextMetric& m) const
{
    if (!options_.fixedFontMetrics)
        return Dc::GetTextMetrics(m);
    const int cell = cellHeight();
    m = TextMetric{};
    m.tmHeight = cell;
    // Example: a 16-pixel cell gives a descent of 2 and an ascent of 14.
    m.tmDescent = cell / 8;
    m.tmAscent = cell - m.tmDescent;
    m.tmAveCharWidth = cell / 2;
    m.tmMaxCharWidth = cell;
    m.tmWeight = state_.font.GetLogFont().lfWeight;
    m.tmCharSet = state_.font.GetLogFont().lfCharSet;
    return true;
}

int RecordingDc::GetDeviceCaps(int index) const
{
    if (image_)
        return image_->GetDeviceCaps(index);
    // With no image, this reports a 96-dpi, 32-bit, single-plane device and 0 for any other index.
    switch (index) {
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    default: return 0;
    }
}

Bitmap RecordingDc::GetSurface() const { return image_ ? image_->GetSurface() : Bitmap(); }

namespace {

void appendSegments(const RecordedCall& call, std::vector<Segment>& out)
{
    const DrawOp& op = call.op;
    const auto& pts = op.points;
    switch (op.kind) {
    case DrawOp::LineTo:
    case DrawOp::Polyline:
        // Consecutive points form segments, so a polyline of n points yields n - 1 segments and a
        // single point yields none.
        for (std::size_t i = 0; i + 1 < pts.size(); ++i)
            out.push_back({pts[i], pts[i + 1]});
        break;
    case DrawOp::Polygon:
    case DrawOp::PolyPolygon: {
        const std::vector<int> counts = op.kind == DrawOp::Polygon ? std::vector<int>{int(pts.size())} : op.counts;
        std::size_t start = 0;
        for (int count : counts) {
            // The index wraps to 0 so the last vertex joins the first.
            for (int i = 0; i < count; ++i)
                out.push_back({pts[start + std::size_t(i)], pts[start + std::size_t((i + 1) % count)]});
            start += std::size_t(count);
        }
        break;
    }
    default:
        break;
    }
}

} // namespace

std::vector<Segment> RecordingDc::Segments() const
{
    std::vector<Segment> out;
    for (const RecordedCall& call : calls_)
        appendSegments(call, out);
    return out;
}

std::vector<Segment> RecordingDc::Segments(const Pen& pen) const
{
    std::vector<Segment> out;
    for (const RecordedCall& call : calls_)
        if (call.state.pen == pen)
            appendSegments(call, out);
    return out;
}

std::vector<RecordedText> RecordingDc::Texts() const
{
    std::vector<RecordedText> out;
    for (const RecordedCall& call : calls_)
        if (call.op.kind == DrawOp::TextOut)
            out.push_back({call.op.points[0], call.op.text, call.state.font, call.state.textColour, call.state.bkColour,
                           call.state.bkMode, call.state.textAlign, call.deviceRect});
    return out;
}

} // namespace vd
