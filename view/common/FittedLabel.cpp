#include "view/common/FittedLabel.h"

#include "platform/dc/Dc.h"
#include "platform/dc/TextFit.h"

namespace {

// A label narrower than four fifths of its font's width is hard to read: it is cut instead.
constexpr int kNarrowestPercent = 80;

} // namespace

void WriteFittedLabel(vd::Dc& dc, int x, int y, std::string_view text, int width)
{
    const vd::FittedText fitted = vd::titleFittingWidth(dc, text, width, kNarrowestPercent);
    const vd::Font previous = dc.SelectObject(fitted.font);
    dc.TextOut(x, y, fitted.text);
    dc.SelectObject(previous);
}
