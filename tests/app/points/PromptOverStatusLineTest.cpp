// A tool chosen from the menus over status lines of each length, in the window the program opens
// with and in a wide one: the bottom line's data-file caption bare (no point on the map), with the
// points' counts, and with a data file's title so long that the line runs past the window's edge;
// the top line naming the point the pointer rested on before (none, a short name, a long one).
// ﾙｰﾄﾏｯﾌﾟの作成 writes its prompt over the bottom line, 1/20万地勢図を拡大 over the bottom line of
// a normal window and the top line of a wide one: the whole line it takes goes, no pixel of it left
// beside the prompt (the view's ground in its place, or the map as a fresh drawing shows it under
// the top line), and the prompt stays inside its box; the tool off again gives the line back.
// ﾃﾞｰﾀの登録 and ﾃﾞｰﾀ/ｱﾙﾊﾞﾑの更新 write no prompt: both lines stay. The range's prompt after the
// route's was put up and taken away, as on a fresh start, takes its line too. A range refused in its
// confirmation gives its line back as the tool's item does. With no tool on, the prompt of a drag
// from a registered point goes with the drag, and no tool chosen after it brings it back.
#include "tests/app/points/PointUpdateSteps.h"

#include "dialogs/RangeConfirmDialog.h"
#include "dialogs/files/BinderFile.h"
#include "platform/sys/ProfileStore.h"
#include "tests/support/DrawnLayoutCheck.h"
#include "tests/userdata/UserDataTestSupport.h"
#include "view/common/StatusLines.h"
#include "view/common/ViewCommandIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Named, not anonymous: the folder's tests are compiled together.
namespace promptoverstatuslinetest {

namespace fs = std::filesystem;
using namespace pointupdatesteps;
using pointupdatesteps::kRegisterData; // other files compiled with this one name it too


enum class Tool { Route, Range, Data, Update };
enum class Line { Bare, Counted, Long };

const std::string kLongTitle = "HD(とても長い題名のデータファイル・とても長い題名のデータファイル)";

struct PromptCase {
    std::string name;
    Tool tool;
    Line line;
    bool wide;
    bool routeToolFirst = false; // ﾙｰﾄﾏｯﾌﾟの作成 on and off before the tool
};

void PrintTo(const PromptCase& c, std::ostream* os) { *os << c.name; }

std::vector<PromptCase> PromptCases()
{
    const std::pair<Tool, const char*> tools[] = {
        {Tool::Route, "Route"}, {Tool::Range, "Range"}, {Tool::Data, "Registration"}, {Tool::Update, "Update"}};
    const std::pair<Line, const char*> lines[] = {{Line::Bare, "Bare"}, {Line::Counted, "Counted"}, {Line::Long, "Long"}};
    std::vector<PromptCase> cases;
    for (const auto& [tool, toolName] : tools)
        for (const auto& [line, lineName] : lines)
            for (const bool wide : {false, true})
                cases.push_back(
                    {std::string(toolName) + "Over" + lineName + (wide ? "InAWideWindow" : "AtStartSize"), tool, line, wide});
    // As a fresh start met it: the route's prompt on and off, then the range's.
    for (const bool wide : {false, true})
        cases.push_back({std::string("RangeAfterTheRouteToolOnAndOff") + (wide ? "InAWideWindow" : "AtStartSize"),
                         Tool::Range, Line::Counted, wide, true});
    return cases;
}

int CommandOf(Tool tool)
{
    switch (tool) {
    case Tool::Route: return ID_CREATE_ROUTE_MAP;
    case Tool::Range: return ID_ENLARGE_SHEET;
    case Tool::Data: return kRegisterData;
    case Tool::Update: return kUpdateDataOrAlbum;
    }
    return 0;
}

// The data file the line names and its points; the point the pointer rests on, if any.
std::optional<std::string> WriteData(Line line)
{
    switch (line) {
    case Line::Bare:
        doctest::WriteBytes(doctest::Home() / "SOURCE" / "history.dat", userdatatest::Cp932Lines({kSampleHeader}));
        return std::nullopt;
    case Line::Counted:
        doctest::WriteBytes(doctest::Home() / "SOURCE" / "history.dat",
                            userdatatest::Cp932Lines({kSampleHeader, kSampleHill, kSampleTemple, kSampleAlbum}));
        return "宇治の寺";
    case Line::Long:
        doctest::WriteBytes(doctest::Home() / "SOURCE" / "BINDER.DAT", userdatatest::Cp932Lines({kLongTitle}));
        doctest::WriteBytes(doctest::Home() / "SOURCE" / BinderSourceFileName(1),
                            userdatatest::Cp932Lines({kLongPointName + " 34.4500 135.3500 寺 @:TEXT\\TERA.TXT", kSampleHill,
                                                      kSampleTemple, kSampleAlbum}));
        vd::ProfileStore().writeInt("System", "DataSouce", 1);
        vd::ProfileStore().writeString("System", "DataFileTitle", kLongTitle);
        return kLongPointName;
    }
    return std::nullopt;
}

QRect AsQRect(const vd::Rect& r) { return {QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)}; }

// The bottom line as the last drawing wrote it: the data-file caption's text and the ground filled
// for it just before.
struct Caption {
    QRect text, ground;
};

Caption CaptionDrawn(const std::vector<drawncheck::Drawing>& drawings)
{
    Caption caption;
    for (const drawncheck::Drawing& drawing : drawings)
        for (std::size_t i = 0; i < drawing.size(); ++i)
            if (drawing[i].op.kind == vd::DrawOp::TextOut && drawing[i].op.text.starts_with("<ﾃﾞｰﾀﾌｧｲﾙ:")) {
                caption.text = AsQRect(drawing[i].deviceRect);
                for (std::size_t j = i; j-- > 0;)
                    if (drawing[j].op.kind == vd::DrawOp::FillRect) {
                        caption.ground = AsQRect(drawing[j].deviceRect);
                        break;
                    }
            }
    return caption;
}

// The pixels of `area` outside the `except` rectangles that differ from `expected`'s; "" when none.
std::string Left(const QImage& image, const QRect& area, const QImage& expected, const std::vector<QRect>& except = {})
{
    int count = 0;
    QPoint first;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (std::ranges::any_of(except, [&](const QRect& r) { return r.contains(x, y); }))
                continue;
            if (image.pixel(x, y) != expected.pixel(x, y) && count++ == 0)
                first = {x, y};
        }
    return count == 0 ? "" : std::to_string(count) + " pixels, first at " + std::to_string(first.x()) + "," +
                                 std::to_string(first.y());
}

// The picture with the area filled with the colour.
QImage Filled(QImage image, const QRect& area, QRgb colour)
{
    for (int y = std::max(area.top(), 0); y <= std::min(area.bottom(), image.height() - 1); ++y)
        for (int x = std::max(area.left(), 0); x <= std::min(area.right(), image.width() - 1); ++x)
            image.setPixel(x, y, colour);
    return image;
}

// The program started over the line's data, the pointer rested on its point and moved off: the
// map as first drawn, the bottom line's place and the top line's, and the window before a tool.
class StatusLines {
public:
    void Start(Line line, bool wide)
    {
        Start(line,
              [wide](MainWindow& window) { return wide ? window.startIn(kWideWindow) : StartAtStartSize(window); });
    }

    // The same in the window `open` starts the program in.
    void Start(Line line, const std::function<bool(MainWindow&)>& open)
    {
        const std::optional<std::string> rested = WriteData(line);
        drawncheck::ViewDrawRecording recording;
        ASSERT_TRUE(open(w));
        fresh = w.backBuffer();
        const Caption drawn = CaptionDrawn(recording.takeDrawings());
        caption = drawn.ground.intersected(fresh.rect());
        ASSERT_TRUE(!caption.isEmpty() && drawn.ground.contains(drawn.text.intersected(fresh.rect())))
            << "the bottom line on its ground";
        if (line == Line::Long)
            ASSERT_GT(drawn.text.right(), fresh.width()) << "a line past the window's edge";
        topLine = AsQRect(statuslines::ItemStatusBox(fresh.width())).adjusted(0, 0, 1, 1);
        if (rested) {
            const QPoint point = w.drawnPoint(*rested);
            ASSERT_GE(point.x(), 0);
            QTest::mouseMove(w.viewWidget(), point - QPoint(20, 20));
            QTest::mouseMove(w.viewWidget(), point);
            QTest::mouseMove(w.viewWidget(), EmptyPlace(w, ShownSheetMap(w)));
        }
        before = w.backBuffer();
        if (rested)
            ASSERT_NE(Left(before, topLine, fresh), "") << "the top line names the point";
    }

    // The tool's item chosen from the menus, once it has run.
    void Choose(Tool tool, bool on)
    {
        ASSERT_TRUE(ChooseFromMenus(w.bar(), CommandOf(tool)));
        ASSERT_TRUE(waitFor([&] { return (w.doc().pointer.m_nMouseTool != 0) == on && !w.repaintPending(); }));
    }

    const FileRestored history{doctest::Home() / "SOURCE" / "history.dat"};
    const FileRestored binder{doctest::Home() / "SOURCE" / "BINDER.DAT"};
    const FileRestored source{doctest::Home() / "SOURCE" / BinderSourceFileName(1)};
    MainWindow w;
    QImage fresh, before;
    QRect caption, topLine;
};

class PromptOverStatusLine : public testing::TestWithParam<PromptCase>, public StatusLines {};

TEST_P(PromptOverStatusLine, TakesTheWholeLine)
{
    const PromptCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Start(c.line, c.wide));
    const int width = fresh.width(), height = fresh.height();
    if (c.routeToolFirst) {
        ASSERT_NO_FATAL_FAILURE(Choose(Tool::Route, true));
        ASSERT_NO_FATAL_FAILURE(Choose(Tool::Route, false));
        ASSERT_EQ(Left(w.backBuffer(), fresh.rect(), before), "") << "the route's prompt gone whole";
    }
    ASSERT_NO_FATAL_FAILURE(Choose(c.tool, true));
    const QImage after = w.backBuffer();
    std::optional<QRect> prompt;
    if (c.tool == Tool::Route)
        prompt = AsQRect(statuslines::RouteClickPromptBox(width, height));
    else if (c.tool == Tool::Range)
        prompt = AsQRect(statuslines::RangePromptBox(width, height));
    if (!prompt) {
        EXPECT_EQ(Left(after, caption, before), "") << "the bottom line as it was";
        EXPECT_EQ(Left(after, topLine, before), "") << "the top line as it was";
        return;
    }
    ASSERT_NE(Left(after, *prompt, before), "") << "the prompt is written";
    // What the old line's place shows once the prompt took it: the map as a fresh drawing shows it
    // under the top line; the view's ground (as beside the map) where the caption had its own.
    const bool onTop = c.tool == Tool::Range && c.wide;
    const QRect taken = onTop ? topLine : caption;
    const QImage cleared = onTop ? fresh : Filled(before, caption, fresh.pixel(3, height / 2));
    EXPECT_EQ(Left(after, taken, cleared, {*prompt}), "") << "the old line beside the prompt";
    EXPECT_EQ(Left(after, onTop ? caption : topLine, before), "") << "the other line as it was";
    // Nothing else on the prompt's rows: its text stays inside its box.
    const QRect rows(0, prompt->top(), width, prompt->height());
    EXPECT_EQ(Left(after, rows, before, {*prompt, taken}), "") << "the prompt's rows";

    // The tool chosen again goes off: the line comes back as the map was drawn.
    ASSERT_NO_FATAL_FAILURE(Choose(c.tool, false));
    const QImage off = w.backBuffer();
    EXPECT_EQ(Left(off, rows, onTop ? fresh : before), "") << "the prompt's rows once it went";
    EXPECT_EQ(Left(off, taken, onTop ? fresh : before), "") << "the line once the prompt went";
}

INSTANTIATE_TEST_SUITE_P(Tools, PromptOverStatusLine, testing::ValuesIn(PromptCases()),
                         [](const testing::TestParamInfo<PromptCase>& info) { return info.param.name; });

// A range dragged on the map and refused in its confirmation (キャンセル): the tool goes off and its
// prompt with the line it took, as when its item is chosen again.
class RefusedRange : public testing::TestWithParam<PromptCase>, public StatusLines {};

TEST_P(RefusedRange, GivesTheLineBack)
{
    const PromptCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Start(c.line, c.wide));
    ASSERT_NO_FATAL_FAILURE(Choose(Tool::Range, true));
    w.run.script->answerDialog("TOVENDLG", CDlgRangeConfirm::IDD, [](vd::DialogDriver& d) { d.click(vd::IDCANCEL); });
    const QRect map = ShownSheetMap(w);
    const QPoint from = map.topLeft() + QPoint(map.width() / 4, map.height() / 4), to = map.center();
    QWidget* view = w.viewWidget();
    PressAndMoveHeld(view, from, to);
    QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    ASSERT_TRUE(waitFor([&] { return w.doc().pointer.m_nMouseTool == 0 && !w.repaintPending(); }));
    ASSERT_EQ(w.run.script->dialogsRun(), (std::vector<int>{CDlgRangeConfirm::IDD}));
    // The line the prompt took as the map was drawn: the bottom band with its caption, or the top
    // line of a wide window without the status line of the point left before.
    const QRect line = AsQRect(statuslines::RangePromptLine(fresh.width(), fresh.height()));
    EXPECT_EQ(Left(w.backBuffer(), line, c.wide ? fresh : before), "");
    EXPECT_EQ(Left(w.backBuffer(), c.wide ? caption : topLine, before), "") << "the other line as it was";
}

std::vector<PromptCase> RangeCases()
{
    std::vector<PromptCase> cases = PromptCases();
    std::erase_if(cases, [](const PromptCase& c) { return c.tool != Tool::Range || c.routeToolFirst; });
    for (PromptCase& c : cases)
        c.name = c.name.substr(c.name.find("Over") + 4);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Lines, RefusedRange, testing::ValuesIn(RangeCases()),
                         [](const testing::TestParamInfo<PromptCase>& info) { return info.param.name; });

// With no tool on, a drag from the registered point to an empty place traces a route: its prompt
// stands on the bottom line while the button is held. Released, the line is as it was; and so it
// stays through each tool chosen after it and chosen again: a tool that writes no prompt there
// leaves the line as it was, one that does gives it back as it was once it goes off. In the window
// the program opens with on either start desktop, and in a wide one, whose prompts stand elsewhere.
struct DragCase {
    std::string name;
    Line line;
    std::function<bool(MainWindow&)> open;
};

void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

std::vector<DragCase> DragCases()
{
    const std::pair<const char*, std::function<bool(MainWindow&)>> windows[] = {
        {"1280x1024", [](MainWindow& w) { return w.startAtStartSize(startwindow::kStartDesktops[0]); }},
        {"1024x768", [](MainWindow& w) { return w.startAtStartSize(startwindow::kStartDesktops[1]); }},
        {"InAWideWindow", [](MainWindow& w) { return w.startIn(kWideWindow); }}};
    std::vector<DragCase> cases;
    // Lines with points to drag from.
    for (const auto& [line, lineName] : {std::pair{Line::Counted, "Counted"}, std::pair{Line::Long, "Long"}})
        for (const auto& [windowName, open] : windows)
            cases.push_back({std::string(lineName) + windowName, line, open});
    return cases;
}

class DragFromAPoint : public testing::TestWithParam<DragCase>, public StatusLines {};

TEST_P(DragFromAPoint, LeavesNoPromptBehind)
{
    const DragCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Start(c.line, c.open));
    const int width = fresh.width(), height = fresh.height();
    const vd::Rect box = statuslines::RouteDragPromptBox(width, height);
    const QRect prompt = AsQRect(box), line = AsQRect(statuslines::BottomPromptLine(box, width, height));
    QWidget* view = w.viewWidget();
    const QPoint from = w.drawnPoint(c.line == Line::Long ? kLongPointName : "宇治の寺");
    const QPoint to = EmptyPlace(w, ShownSheetMap(w));
    ASSERT_TRUE(from.x() >= 0 && to.x() >= 0);
    PressAndMoveHeld(view, from, to);
    ASSERT_NE(Left(w.backBuffer(), prompt, before), "") << "the prompt while the button is held";
    QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    EXPECT_EQ(Left(w.backBuffer(), line, before), "") << "the line once the drag ended";

    // The tools that write no prompt on the line first: they would leave a prompt that stood.
    for (const Tool tool : {Tool::Data, Tool::Update, Tool::Range, Tool::Route}) {
        SCOPED_TRACE(CommandOf(tool));
        ASSERT_NO_FATAL_FAILURE(Choose(tool, true));
        const bool promptOnTheLine = tool == Tool::Route || (tool == Tool::Range && width <= statuslines::kWideView);
        if (!promptOnTheLine)
            EXPECT_EQ(Left(w.backBuffer(), line, before), "") << "the line with the tool on";
        ASSERT_NO_FATAL_FAILURE(Choose(tool, false));
        EXPECT_EQ(Left(w.backBuffer(), line, before), "") << "the line once the tool went off";
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, DragFromAPoint, testing::ValuesIn(DragCases()),
                         [](const testing::TestParamInfo<DragCase>& info) { return info.param.name; });

} // namespace promptoverstatuslinetest
