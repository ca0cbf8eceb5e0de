#include "view/common/FittedLabel.h"

#include "platform/dc/Dc.h"

namespace {

// A label narrower than four fifths of its font's width is hard to read: it is cut instead.
constexpr int kNarrowestPercent = 80;

} // namespace

vd::FittedText FitLabel(vd::Dc& dc, std::string_view text, int width)
{
    return vd::titleFittingWidth(dc, text, width, kNarrowestPercent);
}

vd::FittedText FitPathLabel(vd::Dc& dc, std::string_view path, std::string_view words, int width)
{
    return vd::pathTitleFittingWidth(dc, path, words, width, kNarrowestPercent);
}

void WriteFitted(vd::Dc& dc, int x, int y, const vd::FittedText& fitted)
{
    const vd::Font previous = dc.SelectObject(fitted.font);
    dc.TextOut(x, y, fitted.text);
    dc.SelectObject(previous);
}

void WriteFittedLabel(vd::Dc& dc, int x, int y, std::string_view text, int width)
{
    WriteFitted(dc, x, y, FitLabel(dc, text, width));
}
