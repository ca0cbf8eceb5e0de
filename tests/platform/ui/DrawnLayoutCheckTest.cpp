// The layout check of what a view draws names each text a user cannot read whole (past the
// window's edge, under a button, out of the box it was written into, drawn over a box of texts
// once that box was done) and each button too small for its caption, and leaves alone the texts
// that fit and those the drawing covered again.
#include "tests/support/DrawnLayoutCheck.h"

#include "platform/dc/Bitmap.h"
#include "platform/dc/RecordingDc.h"

#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

bool Named(const std::vector<std::string>& faults, const std::string& what)
{
    for (const std::string& fault : faults)
        if (fault.find(what) != std::string::npos)
            return true;
    return false;
}

TEST(DrawnLayoutCheck, NamesWhatAUserCannotReadWholeAndOnlyThat)
{
    QWidget view;
    view.resize(400, 300);
    auto* settings = new QPushButton(QString::fromUtf8("設定"), &view);
    settings->setGeometry(300, 10, 60, 24);
    auto* sheet = new QPushButton(QString::fromUtf8("京都及大阪"), &view);
    sheet->setGeometry(300, 60, 30, 24);
    // Room for the caption's letters alone, but the mark beside them pushes them past the frame.
    QPixmap mark(16, 16);
    mark.fill(Qt::red);
    auto* marked = new QPushButton(QIcon(mark), QString::fromUtf8("設定"), &view);
    marked->setGeometry(200, 10, 40, 24);
    QWidget hidden(&view);
    hidden.setGeometry(0, 0, 400, 300);
    hidden.hide();

    vd::Bitmap buffer;
    ASSERT_TRUE(buffer.CreateBitmap(400, 300, vd::RGB(255, 255, 255)));
    vd::RecordingDc dc(buffer);
    dc.TextOut(10, 10, "表示");
    dc.TextOut(330, 100, "右端を越えて続く説明文");
    dc.TextOut(290, 12, "設定の下");
    dc.SelectObject(vd::Pen(vd::PS_SOLID, 1, vd::RGB(0, 0, 0)));
    dc.Rectangle(20, 150, 100, 200);
    dc.TextOut(25, 155, "箱からはみ出す凡例の見出し");
    dc.TextOut(25, 175, "凡例");
    // A legend with its rows, then a map drawn on: its line past the legend's frame, then its names
    // over the legend, one from inside and one from the legend's left.
    dc.Rectangle(200, 150, 290, 240);
    dc.TextOut(205, 155, "凡例の行");
    dc.MoveTo(150, 230);
    dc.LineTo(250, 230);
    dc.TextOut(210, 200, "上の地名");
    dc.TextOut(170, 215, "左から重なる地名");
    dc.TextOut(10, 250, "消える進行状況");
    dc.FillRect(vd::Rect{0, 245, 400, 280}, vd::Brush(vd::RGB(255, 255, 255)));

    const std::vector<std::string> faults = drawncheck::drawnLayoutFaults({dc.Calls()}, view);
    const struct {
        const char* what;
        bool named;
    } cases[] = {
        {"\"表示\"", false},
        {"\"右端を越えて続く説明文\" at (330, 100) - (", true},
        {"\"設定の下\"", true},
        {"lies under the button \"設定\"", true},
        {"\"箱からはみ出す凡例の見出し\"", true},
        {"runs out of the box (20, 150) - (100, 200)", true},
        {"\"凡例\"", false},
        {"\"凡例の行\"", false},
        {"\"上の地名\" at (210, 200) - (", true},
        {"\"左から重なる地名\" at (170, 215) - (", true},
        {"drawn over the box (200, 150) - (290, 240)", true},
        {"\"消える進行状況\"", false},
        {"the button \"京都及大阪\" at (300, 60) - (330, 84) needs", true},
        {"the button \"設定\" at (300, 10) - (360, 34) needs", false},
        {"the button \"設定\" at (200, 10) - (240, 34) needs", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Named(faults, c.what), c.named) << c.what;
    EXPECT_EQ(faults.size(), 7u);
}

} // namespace
