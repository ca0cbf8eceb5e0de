#include "municipal/boundaryset/ConversionPanel.h"

#include "platform/dc/Dc.h"
#include "platform/dc/TextFit.h"
#include "platform/text/Format.h"
#include "platform/ui/seam/Ui.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr vd::COLORREF kBarColour = 0xFF0000; // blue
constexpr vd::Rect kPanel{100, 300, 720, 430};
constexpr int kTextMargin = 10; // between a text's end and the panel's right side

// How far left the panel moves so that it ends within a window `width` wide (0: a width not
// known), at most to the window's left edge.
int ShiftIntoWindow(int width)
{
    if (width <= 0 || kPanel.right <= width)
        return 0;
    return std::max(-kPanel.left, width - kPanel.right);
}

} // namespace

ConversionPanel::ConversionPanel(vd::Dc* dc, const std::string& title) : dc_(dc), bar_(kBarColour)
{
    if (!dc_)
        return;
    const int width = dc_->GetDeviceCaps(vd::HORZRES);
    shift_ = ShiftIntoWindow(width);
    right_ = kPanel.right + shift_;
    if (width > 0)
        right_ = std::min(right_, width);
    dc_->Rectangle(kPanel.left + shift_, kPanel.top, right_, kPanel.bottom);
    dc_->Rectangle(200 + shift_, 390, 400 + shift_, 415);
    callerBrush_ = dc_->SelectObject(bar_);
    Write(120, 315, title);
    show();
}

ConversionPanel::~ConversionPanel()
{
    if (dc_)
        dc_->SelectObject(callerBrush_);
}

void ConversionPanel::fileStarted(const std::string& outputPath, int done, int count)
{
    if (!dc_ || count <= 0)
        return;
    Write(120, 340, "出力ファイル=" + outputPath);
    dc_->Rectangle(200 + shift_, 390, 200 + shift_ + static_cast<int>(std::trunc(200.0 / count * done)), 415);
    Write(440, 390, vd::format("%2d/%2d", done, count));
    show();
}

void ConversionPanel::headerRead(const municipal::SourceHeader& header)
{
    if (!dc_)
        return;
    Write(120, 360, vd::format("データ全体=%d  リンクデータ=%d  エリアデータ=%d  エリア台帳=%d    ", header.allData,
                               header.links, header.areas, header.ledger));
    show();
}

bool ConversionPanel::stopRequested()
{
    return vd::ui::endRequested();
}

void ConversionPanel::Write(int x, int y, const std::string& text)
{
    const int left = x + shift_;
    dc_->TextOut(left, y, vd::textFittingWidth(*dc_, text, right_ - kTextMargin - left));
}

void ConversionPanel::show()
{
    // The lent context is the view's back buffer: it goes to the screen now, and the close box
    // is heard.
    vd::ui::showDrawingSoFar();
    vd::ui::processPendingEvents();
}
