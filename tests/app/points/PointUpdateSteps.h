#pragma once
// What the point-update tests on the program's main window share: data files put back as they
// were, the window opened at the size the program opens with, ﾌｧｲﾙ > ﾃﾞｰﾀ/ｱﾙﾊﾞﾑの更新 chosen,
// a registered point clicked or dragged as a user does it, and the map compared with a fresh
// drawing of the files.
#include "tests/app/shell/MainWindowFixture.h"

#include "app/registration/RegisterTextPictureDialog.h"
#include "app/shell/StartWindow.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "tests/support/PictureDifferences.h"
#include "tests/app/doc/DocumentTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

namespace pointupdatesteps {

// ﾌｧｲﾙ > ﾃﾞｰﾀの登録, ﾃﾞｰﾀ/ｱﾙﾊﾞﾑの更新 and ｱﾙﾊﾞﾑの登録.
inline constexpr int kRegisterData = 32889;
inline constexpr int kUpdateDataOrAlbum = 32893;
inline constexpr int kRegisterAlbum = 33154;

// The bundled sample data file's lines (SOURCE\history.dat), for the tests that write it anew.
inline const std::string kSampleHeader = "; 見本の地点";
inline const std::string kSampleHill = "奈良の丘 34.4100 135.5000 風景 @:PICT\\HILLS.BMP @:PICT\\HILLS.TXT";
inline const std::string kSampleTemple = "宇治の寺 34.5300 135.4800 寺 @:TEXT\\TERA.TXT";
inline const std::string kSampleAlbum = "大阪の見本 34.4100 135.3100 ｱﾙﾊﾞﾑ @:ALBUM\\MIHON.alb";
// A point's name longer than any line or box it is written in.
inline const std::string kLongPointName = "とても長い名前の地点とても長い名前の地点とても長い名前の地点とても長い名前の地点";

// A file the test changes, put back as it was (or removed, when there was none) at the end, for
// the tests that run after it in the same process.
class FileRestored {
public:
    explicit FileRestored(std::filesystem::path file) : file_(std::move(file)), existed_(std::filesystem::exists(file_))
    {
        if (existed_) {
            bytes_ = doctest::ReadBytes(file_);
            mode_ = std::filesystem::status(file_).permissions();
        }
    }
    ~FileRestored()
    {
        namespace fs = std::filesystem;
        std::error_code ignored;
        if (!existed_) {
            fs::remove(file_, ignored);
            return;
        }
        fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write, ignored);
        doctest::WriteBytes(file_, bytes_);
        fs::permissions(file_, mode_, ignored);
    }
    FileRestored(const FileRestored&) = delete;
    FileRestored& operator=(const FileRestored&) = delete;

private:
    std::filesystem::path file_;
    bool existed_;
    std::string bytes_;
    std::filesystem::perms mode_ = std::filesystem::perms::none;
};

// The files the point tests write, each put back as it was when this was made: the data file, the
// guide maps' list and the sample guide map's point file.
struct PointFiles {
    std::filesystem::path dataFile = doctest::Home() / "SOURCE" / "history.dat";
    std::filesystem::path guideMaps = doctest::Home() / "GUIDEMAP" / "GUIDEMAP.DAT";
    std::filesystem::path guidePoints = doctest::Home() / "GUIDEMAP" / "HILLS.dat";
    FileRestored restored{dataFile}, guideMapsRestored{guideMaps}, guidePointsRestored{guidePoints};
};

inline std::string Differences(const QImage& a, const QImage& b, const QRect& area, const QRect& except = {})
{
    return testsupport::PictureDifferences(a, b, area, except);
}

// The sheet map on screen, its frame included. Beside it the pointer's read-outs stay as the
// last move without a button left them.
inline QRect ShownSheetMap(const MainWindow& w)
{
    const SheetDrawState& drawn = w.view->DrawFrame();
    return QRect(w.view->State().m_nMapOriginX, w.view->State().m_nMapOriginY, drawn.m_nMapPixelWidth,
                 drawn.m_nMapPixelHeight)
        .adjusted(-1, -1, 1, 1);
}

// A place inside `area` with no registered point and no place name within 20 pixels, where a
// click is on nothing; (-1, -1) when there is none.
inline QPoint EmptyPlace(const MainWindow& w, const QRect& area)
{
    const SheetDrawState& drawn = w.view->DrawFrame();
    const auto near = [](QPoint a, QPoint b) { return std::abs(a.x() - b.x()) < 20 && std::abs(a.y() - b.y()) < 20; };
    for (int y = area.top() + 30; y < area.bottom() - 30; y += 10)
        for (int x = area.left() + 30; x < area.right() - 30; x += 10) {
            const QPoint at(x, y);
            bool taken = false;
            for (std::size_t i = 0; !taken && i < drawn.m_astrHitRecord.size() && drawn.m_astrHitRecord[i] != "999"; ++i)
                taken = near(at, {drawn.m_anHitX[i], drawn.m_anHitY[i]});
            for (int i = 0; !taken && i < std::min(drawn.m_nSiteNameTipCount, 5000); ++i)
                taken = near(at, {drawn.m_anSiteNameTipX[std::size_t(i)], drawn.m_anSiteNameTipY[std::size_t(i)]});
            if (!taken)
                return at;
        }
    return {-1, -1};
}

// The program started with its view the size it opens with on the first start desktop (the start
// window's own arithmetic: the offscreen platform frames no window), its first map drawn.
inline bool StartAtStartSize(MainWindow& w)
{
    const startwindow::Desktop& desktop = startwindow::kStartDesktops[0];
    w.run.script->setFullScreenSize(startwindow::FullScreenSize(desktop));
    if (!w.start())
        return false;
    const vd::Size start = startwindow::StartViewClientSize(desktop);
    const QSize wanted(start.cx, start.cy);
    w.main->resize(w.main->size() + wanted - w.viewWidget()->size());
    return waitFor([&] { return w.viewWidget()->size() == wanted; }) && w.waitUntilMapShown();
}

// ﾌｧｲﾙ > ﾃﾞｰﾀ/ｱﾙﾊﾞﾑの更新 from the menu bar.
inline void ChooseUpdateMode(MainWindow& w)
{
    ASSERT_TRUE(ChooseFromMenus(w.bar(), kUpdateDataOrAlbum));
    ASSERT_TRUE(waitFor([&] { return w.doc().pointer.m_nMouseTool == 2; }));
}

// The pointer comes to `at` from beside it (a move to where the last one ended is none), rests
// there and clicks; the dialog that opens is answered as the test set it.
inline void ClickAt(MainWindow& w, QPoint at)
{
    QWidget* view = w.viewWidget();
    QTest::mouseMove(view, at - QPoint(20, 20));
    QTest::mouseMove(view, at);
    QTest::mouseClick(view, Qt::LeftButton, {}, at);
}

// The pointer comes to `from`, is pressed there, moved held to `to` in ten steps and released.
inline void PressDragRelease(MainWindow& w, QPoint from, QPoint to)
{
    QWidget* view = w.viewWidget();
    QTest::mouseMove(view, from - QPoint(20, 20));
    QTest::mouseMove(view, from);
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    for (int i = 1; i <= 10; ++i)
        MoveHeld(view, from + (to - from) * i / 10);
    QTest::mouseRelease(view, Qt::LeftButton, {}, to);
}

// The point at `from` pressed, moved held to `to` with a hand's wobble, and released: the update
// dialog that opens is answered as the test set it. While the button is held the map (`area`)
// differs from the map before only by the moving symbol at the pointer.
inline void DragPoint(MainWindow& w, QPoint from, QPoint to, const QRect& area)
{
    QWidget* view = w.viewWidget();
    const QImage before = w.backBuffer();
    const std::size_t dialogsBefore = w.run.script->dialogsRun().size();
    QTest::mouseMove(view, from - QPoint(20, 20));
    QTest::mouseMove(view, from);
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    for (int i = 1; i <= 20; ++i)
        MoveHeld(view, from + (to - from) * i / 20 + QPoint(0, i % 5 - 2));
    MoveHeld(view, to);
    const int reach = w.doc().spec.m_nSymbolSize + 1;
    const QRect symbolAtPointer(to - QPoint(reach, reach), to + QPoint(reach, reach));
    EXPECT_EQ(Differences(w.backBuffer(), before, area, symbolAtPointer), "")
        << "while dragging, the map shows the moving symbol alone: no tip, no trail";
    QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    ASSERT_TRUE(waitFor([&] { return w.run.script->dialogsRun().size() == dialogsBefore + 1; }));
}

// ﾌｧｲﾙ > ﾃﾞｰﾀの登録 as a user takes it: the tool on, the dialog answered by `fill` (its OK
// included), a click on an empty place of the sheet, the point named `name` drawn; the tool off.
inline void RegisterAtAnEmptyPlace(MainWindow& w, const std::string& name,
                                   const std::function<void(vd::DialogDriver&)>& fill)
{
    ASSERT_TRUE(ChooseFromMenus(w.bar(), kRegisterData));
    ASSERT_TRUE(waitFor([&] { return w.doc().pointer.m_nMouseTool == 1; }));
    w.run.script->answerDialog(CDlgRegisterTextPicture::IDD, fill);
    const QPoint empty = EmptyPlace(w, ShownSheetMap(w));
    ASSERT_GE(empty.x(), 0);
    ClickAt(w, empty);
    ASSERT_TRUE(waitFor([&] { return w.drawnPoint(name).x() >= 0; })) << "the point registered";
    ASSERT_TRUE(ChooseFromMenus(w.bar(), kRegisterData));
    ASSERT_TRUE(waitFor([&] { return w.doc().pointer.m_nMouseTool == 0; }));
}

// The map after the update against the same map drawn afresh (`mode`) from the files, at the
// window's size as it is now.
inline void ExpectAsDrawnAfresh(MainWindow& w, int mode, const QRect& area)
{
    const QImage after = w.backBuffer();
    w.doc().repaint.m_nMapDisplayMode = mode;
    w.view->InvalidateView(true);
    EXPECT_EQ(Differences(after, w.backBuffer(), area), "") << "the map as a fresh drawing of the files shows it";
}

} // namespace pointupdatesteps
