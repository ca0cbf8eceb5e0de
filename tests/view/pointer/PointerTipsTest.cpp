// The pointer resting on the map: the status line and name tip of a registered point in the
// colours of its kind, in click mode 2, on narrow and wide views, with two points in reach, the
// map put back when the pointer leaves, and the raised tip of a site name.
#include "PointerTestSupport.h"

#include "platform/dc/RecordingDc.h"
#include "platform/text/Cp932.h"
#include "platform/ui/seam/UiScript.h"
#include "view/common/StatusLines.h"
#include "view/pointer/PointerActions.h"
#include "view/routes/RouteAreaMaps.h"

namespace {

using namespace viewtest;
using vd::RGB;

TEST(NameTipText, CountsCp932BytesCutsFromThirtyAndSizesAtLeastSix)
{
    const std::string thirty(30, 'a'), kanji15 = "山山山山山山山山山山山山山山山"; // 30 bytes
    const struct {
        std::string text, shown;
        int width;
    } cases[] = {
        {"abc", "abc", 8 * 6 + 8},
        {std::string(29, 'a'), std::string(29, 'a'), 8 * 29 + 8},
        {thirty, std::string(29, 'a'), 8 * 29 + 8},
        {kanji15, "山山山山山山山山山山山山山山", 8 * 28 + 8}, // never half a character
        {"富士山/(3776m)", "富士山/(3776m)", 8 * 14 + 8},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TipText(c.text), c.shown) << c.text;
        EXPECT_EQ(TipWidth(TipText(c.text)), c.width) << c.text;
    }
}

class PointerTips : public PointerView {
protected:
    // Rests the pointer at (200, 200) over a point at (201, 199), drawing into a recording
    // device context with a picture of its own.
    std::vector<vd::RecordedText> HoverOver(const std::string& record, vd::RecordingDc& dc)
    {
        Points({{record, 201, 199}});
        view->State().m_nPictureState = 1;
        view->Pointer().HoverRegisteredPoint(dc, 200, 200);
        return dc.Texts();
    }

    vd::RecordingDc::Options Picture() const { return {kWidth, kHeight, true}; }
};

TEST_F(PointerTips, StatusLineAndTipTakeTheColoursOfTheItemsKind)
{
    const struct {
        std::string record;
        vd::COLORREF status, fill, text, textBackground;
    } cases[] = {
        {"寺 35.4000 140.3000 寺院 @:TEXT\\TERA.TXT", RGB(255, 0, 0), RGB(255, 255, 255), RGB(0, 0, 0),
         RGB(255, 255, 255)},
        {"寺 35.4000 140.3000 寺院 @:PICT\\TERA.JPG", RGB(0, 100, 0), RGB(0, 130, 0), RGB(255, 255, 255),
         RGB(0, 130, 0)},
        {"寺 35.4000 140.3000 寺院 @:ALBUM\\A.alb @:ALBUM\\A.alb", RGB(0, 0, 255), RGB(0, 0, 200),
         RGB(255, 255, 255), RGB(0, 0, 200)},
        {"寺 35.4000 140.3000 寺院 http://example.org/", RGB(0, 0, 0), RGB(255, 255, 0), RGB(0, 0, 0),
         RGB(255, 255, 0)},
    };
    const int w = 8 * 7 + 8; // "寺/寺院"
    for (const auto& c : cases) {
        vd::RecordingDc dc(Picture());
        const auto texts = HoverOver(c.record, dc);
        ASSERT_EQ(texts.size(), 2u) << c.record;
        EXPECT_EQ(texts[0].text, "===== 寺/寺院 =====");
        EXPECT_EQ(texts[0].at, (vd::Point{15, 5}));
        EXPECT_EQ(texts[0].colour, c.status) << c.record;
        EXPECT_EQ(texts[1].text, "寺/寺院");
        EXPECT_EQ(texts[1].at, (vd::Point{203, 180}));
        EXPECT_EQ(texts[1].colour, c.text) << c.record;
        EXPECT_EQ(texts[1].background, c.textBackground) << c.record;
        EXPECT_EQ(dc.GetPixel(200 + w - 3, 200 - 23) & 0xFFFFFF, c.fill) << "inside the tip box: " << c.record;
        EXPECT_EQ(dc.GetPixel(200 + w - 3, 200 + 4) & 0xFFFFFF, RGB(255, 255, 255)) << "below the box";
        EXPECT_EQ(nav->m_nHoverItem, 0);
        EXPECT_EQ(view->State().m_strMouseButtonState, "MK_MOVE");
        EXPECT_EQ(view->State().m_nPictureState, -999);
        EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 10);
    }
    EXPECT_EQ(doc->entry.m_strEntryTarget, "http://example.org/") << "the entry of the record last hovered";
    EXPECT_EQ(nav->m_nDragX, 201) << "the item's position anchors a drag";
}

TEST_F(PointerTips, StatusLineFollowsTheViewWidthAndClickModeTwo)
{
    const std::string record = "寺 35.4000 140.3000 寺院 @:TEXT\\TERA.TXT";
    for (const auto& [width, tool, text, right] :
         {std::tuple{800, 0, "== 寺/寺院 ==", 380}, std::tuple{801, 0, "===== 寺/寺院 =====", 440},
          std::tuple{800, 2, "==<更新>== 寺/寺院 ==", 380}}) {
        view->State().m_nSavedWidth = width;
        doc->pointer.m_nMouseTool = tool;
        vd::RecordingDc dc(Picture());
        const auto texts = HoverOver(record, dc);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts[0].text, text) << width;
        const auto& box = dc.Calls().front().op;
        EXPECT_EQ(box.kind, vd::DrawOp::Rectangle);
        EXPECT_EQ(box.rect, (vd::Rect{10, 3, right, 24})) << width;
    }
    // Click mode 2: the outline only, the name on the map in black, the cross cursor meanwhile.
    vd::RecordingDc dc(Picture());
    dc.FillSolidRect(vd::Rect{0, 0, kWidth, kHeight}, RGB(230, 230, 230));
    dc.Clear();
    script->clearPointerEvents();
    const auto texts = HoverOver(record, dc);
    const int w = 64;
    EXPECT_EQ(dc.GetPixel(200 + w - 3, 200 - 23) & 0xFFFFFF, RGB(230, 230, 230)) << "not filled";
    EXPECT_EQ(dc.GetPixel(200, 200 - 25) & 0xFFFFFF, RGB(0, 0, 255)) << "the outline";
    EXPECT_EQ(dc.GetPixel(200 + w - 1, 200 - 1) & 0xFFFFFF, RGB(0, 0, 255));
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].bkMode, vd::TRANSPARENT);
    EXPECT_EQ(texts[1].colour, RGB(0, 0, 0));
    EXPECT_EQ(script->pointerEvents(), (std::vector<std::string>{"cursor cross", "cursor arrow"}));
}

// Two points in reach, in both orders in the list: the one nearest the pointer draws the status
// line and the tip, is the one hovered (the entry in hand, a drag's anchor) and the one a click
// takes; of two equally near, the first in the list.
TEST_F(PointerTips, OfTwoPointsInReachTheNearestIsNamedOnceAndTaken)
{
    const std::string records[] = {"甲 35.4000 140.3000 寺院 @:TEXT\\A.TXT", "乙 35.4000 140.3000 神社 @:TEXT\\B.TXT"};
    const char* names[] = {"甲/寺院", "乙/神社"};
    const struct {
        const char* name;
        vd::Point a, b, pointer;
        int nearest; // 0 甲, 1 乙, -1 equally near
    } cases[] = {
        {"OnTheFirst", {200, 200}, {202, 201}, {200, 200}, 0},
        {"OnTheSecond", {200, 200}, {202, 201}, {202, 201}, 1},
        {"NearerTheSecond", {200, 200}, {202, 200}, {202, 201}, 1},
        {"BetweenThem", {200, 200}, {202, 200}, {201, 200}, -1},
        {"OnOnePixel", {200, 200}, {200, 200}, {200, 200}, -1},
    };
    for (const auto& c : cases)
        for (const bool bFirst : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (bFirst ? ", 乙 first in the list" : ", 甲 first in the list"));
            if (bFirst)
                Points({{records[1], c.b.x, c.b.y}, {records[0], c.a.x, c.a.y}});
            else
                Points({{records[0], c.a.x, c.a.y}, {records[1], c.b.x, c.b.y}});
            const int named = c.nearest >= 0 ? c.nearest : bFirst ? 1 : 0;
            const int listed = named == (bFirst ? 1 : 0) ? 0 : 1;
            view->State().m_nPictureState = 1;
            vd::RecordingDc dc(Picture());
            view->Pointer().HoverRegisteredPoint(dc, c.pointer.x, c.pointer.y);
            const auto texts = dc.Texts();
            ASSERT_EQ(texts.size(), 2u) << "one status line and one tip";
            EXPECT_EQ(texts[0].text, std::string("===== ") + names[named] + " =====");
            EXPECT_EQ(texts[1].text, names[named]);
            EXPECT_EQ(nav->m_nHoverItem, listed);
            EXPECT_EQ(view->Pointer().PointAt(c.pointer.x, c.pointer.y), listed) << "a click takes the point named";
        }

    // One sheet reaches 3 pixels, a block 2.
    Points({{records[0], 200, 200}, {records[1], 202, 201}});
    vd::RecordingDc dc(Picture());
    doc->position.m_nMapFrame = 2;
    nav->m_nHoverItem = -1;
    view->Pointer().HoverRegisteredPoint(dc, 205, 200);
    EXPECT_EQ(nav->m_nHoverItem, -1);
    doc->position.m_nMapFrame = 1;
    view->Pointer().HoverRegisteredPoint(dc, 205, 200);
    EXPECT_EQ(nav->m_nHoverItem, 1);
}

// The pointer moved through the view's mouse straight from one point onto another 2 pixels away:
// the window shows the second point's tip and status line alone, as a pointer that came to it
// from the empty map leaves it; a site name's tip likewise gives way to the next site name's.
TEST_F(PointerTips, APointerMovedStraightOntoAnotherMarkShowsItsTipAlone)
{
    const auto windowAfter = [&](std::initializer_list<vd::Point> moves) {
        Points({{"甲 35.4000 140.3000 寺院 @:PICT\\A.JPG", 300, 300}, {"乙 35.4000 140.3000 神社 @:TEXT\\B.TXT", 302, 301}});
        view->State().m_nPictureState = 1;
        PaintMap();
        PointerAt(250, 250);
        for (const vd::Point& at : moves)
            PointerAt(at.x, at.y);
        return WindowPixels(0, 0, kWidth, 340);
    };
    const auto fromTheMap = windowAfter({{302, 301}});
    EXPECT_EQ(windowAfter({{300, 300}, {302, 301}}), fromTheMap);
    EXPECT_EQ(nav->m_nHoverItem, 1);

    doc->spec.m_nSiteNamePopup = 1;
    auto& draw = view->DrawFrame();
    draw.m_astrSiteNameTip[0] = "富士山/(3776m)";
    draw.m_astrSiteNameTip[1] = "宝永山/(2693m)";
    draw.m_anSiteNameTipX[0] = 500, draw.m_anSiteNameTipY[0] = 300;
    draw.m_anSiteNameTipX[1] = 502, draw.m_anSiteNameTipY[1] = 300;
    draw.m_nSiteNameTipCount = 2;
    const auto siteFromTheMap = windowAfter({{502, 300}});
    EXPECT_EQ(windowAfter({{500, 300}, {502, 300}}), siteFromTheMap);
}

// Whether `shown` is `full` whole, or its start cut between two characters with "…" after it.
bool WholeOrCutWithAnEllipsis(const std::string& full, const std::string& shown)
{
    constexpr std::string_view kEllipsis = "…";
    if (shown == full)
        return true;
    if (!shown.ends_with(kEllipsis))
        return false;
    const std::string start = shown.substr(0, shown.size() - kEllipsis.size());
    if (start.size() >= full.size() || !full.starts_with(start))
        return false;
    return (static_cast<unsigned char>(full[start.size()]) & 0xC0) != 0x80; // no character's second byte next
}

TEST_F(PointerTips, NameTipsCutLongNamesAndSizeShortOnes)
{
    PointerActions pointer(*view);
    for (const auto& [name, width] : {std::pair{std::string(30, 'x'), 8 * 29 + 8}, std::pair{std::string("abc"), 56}}) {
        vd::RecordingDc dc;
        pointer.DrawNameTip(dc, 100, 200, name, kTipText);
        const auto& box = dc.Calls().front().op;
        EXPECT_EQ(box.rect, (vd::Rect{100, 175, 100 + width, 202}));
        const vd::RecordedText text = dc.Texts().at(0);
        EXPECT_TRUE(WholeOrCutWithAnEllipsis(name, text.text)) << text.text;
        EXPECT_EQ(text.text == name, name.size() < 30) << "a long name is cut: " << text.text;
        EXPECT_EQ(text.at, (vd::Point{103, 180}));
        EXPECT_LE(text.box.right, 100 + width - 2) << "inside the box";
    }
    vd::RecordingDc dc;
    pointer.DrawNameTip(dc, 100, 200, "abc", -1);
    EXPECT_TRUE(dc.Calls().empty()) << "a negative style draws nothing";
    pointer.DrawNameTip(dc, 100, 200, "abc", kTipRaised);
    ASSERT_FALSE(dc.Calls().empty());
    EXPECT_EQ(dc.Calls().front().op.kind, vd::DrawOp::DrawFrameControl);
    EXPECT_EQ(dc.Calls().front().op.rect, (vd::Rect{100, 175, 156, 200}));
    EXPECT_EQ(dc.Texts().at(0).background, RGB(200, 200, 200));
}

// A name of 55 characters in each label written in a box of its own: the status line, the
// registered point's tip (filled, and in click mode 2 an outline), a site name's raised tip and a
// route point's tip while a route is drawn by a drag. Each shows the name's start, cut between two
// characters, with "…", inside its box.
TEST_F(PointerTips, ALongNameIsCutBetweenCharactersWithAnEllipsisInsideItsBox)
{
    const std::string name = "とても長い名前の地点とても長い名前の地点とても長い名前の地点とても長い名前の地点"
                             "とても長い名前の地点ABCDE";
    const std::string record = name + " 35.4000 140.3000 寺院 @:TEXT\\TERA.TXT";
    const std::string label = name + "/寺院";
    view->State().m_nSavedWidth = 801;
    const int tipWidth = TipWidth(TipText(label));
    struct Label {
        const char* name;
        int tool;         // the mouse tool while the pointer rests on the point
        std::size_t text; // which text written is the label
        std::string full; // what the label would show whole
        int right;        // the right edge of its box's inside
    };
    const Label labels[] = {
        {"status line", 0, 0, "===== " + label + " =====", statuslines::ItemStatusBox(801).right - 2},
        {"status line of click mode 2", 2, 0,
         "==<更新>== " + label + " =====", statuslines::ItemStatusBox(801).right - 2},
        {"tip", 0, 1, label, 200 + tipWidth - 2},
        {"tip of click mode 2", 2, 1, label, 200 + tipWidth - 2},
    };
    for (const Label& l : labels) {
        doc->pointer.m_nMouseTool = l.tool;
        vd::RecordingDc dc(Picture());
        const auto texts = HoverOver(record, dc);
        ASSERT_GT(texts.size(), l.text) << l.name;
        EXPECT_TRUE(WholeOrCutWithAnEllipsis(l.full, texts[l.text].text)) << l.name << ": " << texts[l.text].text;
        EXPECT_NE(texts[l.text].text, l.full) << l.name;
        EXPECT_LE(texts[l.text].box.right, l.right) << l.name;
    }
    doc->pointer.m_nMouseTool = 0;

    // A site name's raised tip.
    view->DrawFrame().m_astrSiteNameTip[0] = name;
    view->DrawFrame().m_anSiteNameTipX[0] = 300;
    view->DrawFrame().m_anSiteNameTipY[0] = 300;
    view->DrawFrame().m_nSiteNameTipCount = 1;
    view->State().m_nPictureState = 1;
    {
        vd::RecordingDc dc;
        view->Pointer().ShowPointTip(dc, 301, 302);
        ASSERT_EQ(dc.Texts().size(), 1u);
        EXPECT_TRUE(WholeOrCutWithAnEllipsis(name, dc.Texts()[0].text)) << dc.Texts()[0].text;
        EXPECT_NE(dc.Texts()[0].text, name);
        EXPECT_LE(dc.Texts()[0].box.right, 300 + TipWidth(TipText(name)) - 2);
    }

    // A route point's tip: the map kept under it reaches 270 pixels from 10 left of the pointer.
    Points({{record, 400, 400}});
    view->State().m_nPictureState = 1;
    doc->spec.m_nPointPopup = 1;
    vd::RecordingDc dc(Picture());
    view->RouteMaps().HoverRoutePoint(dc, 401, 400);
    ASSERT_FALSE(dc.Texts().empty());
    EXPECT_TRUE(WholeOrCutWithAnEllipsis(label, dc.Texts()[0].text)) << dc.Texts()[0].text;
    EXPECT_NE(dc.Texts()[0].text, label);
    EXPECT_LE(dc.Texts()[0].box.right, 401 - 10 + 270);
}

TEST_F(PointerTips, LeavingTheHitBoxPutsTheMapBack)
{
    PaintMap();
    Points({{"寺 35.4000 140.3000 寺院 @:PICT\\TERA.JPG", 300, 300}});
    const auto before = WindowPixels(280, 260, 580, 320);
    PointerAt(300, 300);
    EXPECT_EQ(view->State().m_nPictureState, -999);
    EXPECT_EQ(WindowPixel(300 + 60, 300 - 23), RGB(0, 130, 0)) << "the picture tip is on the map";
    PointerAt(302, 302);
    EXPECT_EQ(view->State().m_nPictureState, -999) << "still inside the box";
    PointerAt(310, 300);
    EXPECT_EQ(view->State().m_nPictureState, 1);
    EXPECT_EQ(WindowPixels(280, 260, 580, 320), before);
}

TEST_F(PointerTips, SiteNamesShowARaisedTip)
{
    view->DrawFrame().m_astrSiteNameTip[0] = "富士山/(3776m)";
    view->DrawFrame().m_anSiteNameTipX[0] = 300;
    view->DrawFrame().m_anSiteNameTipY[0] = 300;
    view->DrawFrame().m_nSiteNameTipCount = 1;
    vd::RecordingDc dc;
    view->Pointer().ShowPointTip(dc, 301, 302);
    ASSERT_FALSE(dc.Calls().empty());
    EXPECT_EQ(dc.Calls().front().op.kind, vd::DrawOp::DrawFrameControl);
    EXPECT_EQ(dc.Calls().front().op.rect, (vd::Rect{300, 275, 300 + 8 * 14 + 8, 300}));
    ASSERT_EQ(dc.Texts().size(), 1u);
    EXPECT_EQ(dc.Texts()[0].at, (vd::Point{304, 279}));
    EXPECT_EQ(dc.Texts()[0].background, RGB(200, 200, 200));
    EXPECT_EQ(view->State().m_nPictureState, -999);
    EXPECT_EQ((vd::Point{view->State().m_nSavedX, view->State().m_nSavedY}), (vd::Point{290, 270}));

    // Through the mouse with the site-name tips on: leaving puts the map back.
    view->State().m_nPictureState = 1;
    doc->spec.m_nSiteNamePopup = 1;
    PaintMap();
    const auto before = WindowPixels(280, 260, 460, 310);
    Move(300, 300);
    EXPECT_NE(WindowPixels(280, 260, 460, 310), before);
    Move(320, 300);
    EXPECT_EQ(WindowPixels(280, 260, 460, 310), before);
}

} // namespace
