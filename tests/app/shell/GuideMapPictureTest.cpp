// A guide map registered as a user registers one (ﾌｧｲﾙ > 地図の登録 > 絵地図の登録..., the add
// row double-clicked, title and picture typed, 追加, OK) and chosen from 絵地図: a picture typed
// relative to the application folder shows; one that cannot be opened is told, and the map on
// screen stays as it was and usable; one gone after it was shown is told, and the sheet map
// comes back in its place.
#include "MainWindowFixture.h"
#include "view/common/ViewCommandIds.h"

#include "dialogs/menus/MenuEntryDialog.h"
#include "dialogs/menus/MenuRegisterDialog.h"
#include "platform/text/Cp932.h"
#include "platform/ui/dialogs/Controls.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "platform/ui/filedialogs/PathForm.h"
#include "view/menubars/MenuBars.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

constexpr int kRegisterGuideMaps = 32820;

struct GuideMapEntry {
    std::string title, picture;
};

// The titles the 絵地図 menu lists.
std::vector<std::string> GuideMapsListed(QMenuBar* bar)
{
    std::vector<std::string> titles;
    for (QAction* top : bar->actions())
        if (top->menu())
            for (QAction* item : top->menu()->actions()) {
                const int id = item->property("vdCommand").toInt();
                if (id >= ID_GUIDE_MAP_MENU_FIRST && id < ID_GUIDE_MAP_MENU_FIRST + 35)
                    titles.push_back(item->text().toStdString());
            }
    return titles;
}

// Registers the guide maps through the registration dialog, each typed into the entry dialog
// opened from the add row, and waits until the 絵地図 menu lists them.
bool RegisterGuideMaps(MainWindow& w, const std::vector<GuideMapEntry>& entries)
{
    vd::ui::Script& script = *w.run.script;
    script.answerDialog("TOVENDLG", CDlgMenuRegister::IDD, [&](vd::DialogDriver& d) {
        for (const GuideMapEntry& entry : entries) {
            script.answerDialog("TOVENDLG", CDlgMenuEntry::IDD, [entry](vd::DialogDriver& e) {
                e.setText(menuentryids::IDC_TITLE, entry.title);
                e.setText(menuentryids::IDC_TARGET, entry.picture);
                e.click(vd::IDOK);
            });
            const int rows = d.dialog().item<vd::ListCtrl>(menuregisterids::IDC_LIST)->GetItemCount();
            d.doubleClickListItem(menuregisterids::IDC_LIST, rows - 1);
        }
        d.click(vd::IDOK);
    });
    std::vector<std::string> titles;
    for (const GuideMapEntry& entry : entries)
        titles.push_back(entry.title);
    return ChooseFromMenus(w.bar(), kRegisterGuideMaps) &&
           waitFor([&] { return GuideMapsListed(w.bar()) == titles && !w.repaintPending(); });
}

// Chooses the command from the menus and waits until it has run and the window has drawn what
// follows.
bool Choose(MainWindow& w, int id)
{
    const auto chosen = [&] { return std::count(w.view->routed.begin(), w.view->routed.end(), id); };
    const auto before = chosen();
    return ChooseFromMenus(w.bar(), id) && waitFor([&] { return chosen() > before && !w.repaintPending(); });
}

bool ChooseGuideMap(MainWindow& w, int index) { return Choose(w, ID_GUIDE_MAP_MENU_FIRST + index); }

bool GuideMapShown(const MainWindow& w)
{
    return w.doc().repaint.m_nMapDisplayMode == 10 && w.doc().menus.m_nGuideMapIndex >= 0 && !ShownGuidePicture(w).isEmpty();
}

// The captions of the view's buttons that show, in order.
std::vector<std::string> ShownButtons(const MainWindow& w)
{
    std::vector<std::string> captions;
    for (const QAbstractButton* b : w.viewWidget()->findChildren<QAbstractButton*>())
        if (b->isVisible())
            captions.push_back(b->text().toStdString());
    std::sort(captions.begin(), captions.end());
    return captions;
}

std::string MessageSince(const MainWindow& w, std::size_t before)
{
    const auto& boxes = w.run.script->messageBoxes();
    return boxes.size() > before ? boxes.back().text : std::string();
}

std::string Unopenable(const std::string& picture, bool mapStays)
{
    return "絵地図の画像ファイル " + picture + " を開けません。" + (mapStays ? "\n地図は変わりません。" : "");
}

// The bytes of the sample picture, for copies under other names.
std::string HillsPicture()
{
    std::ifstream in(vd::applicationFolderPath() / "PICT" / "HILLS.BMP", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAppFile(const std::string& relative, const std::string& bytes)
{
    std::ofstream(vd::applicationFolderPath() / relative, std::ios::binary) << bytes;
}

// The picture as typed: below the application folder as the data files' "@:" paths are, in any
// case and with either separator.
TEST(GuideMapPicture, APictureTypedRelativeToTheApplicationFolderShows)
{
    MainWindow w;
    ASSERT_TRUE(w.start());
    const std::vector<GuideMapEntry> entries = {
        {"丘の地図", "PICT\\HILLS.BMP"}, {"丘の地図2", "pict/hills.bmp"}, {"丘の地図3", "@:PICT\\HILLS.BMP"}};
    ASSERT_TRUE(RegisterGuideMaps(w, entries));
    std::ifstream file(vd::applicationFolderPath() / "GUIDEMAP" / "GUIDEMAP.DAT", std::ios::binary);
    const std::string stored{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_NE(stored.find(vd::utf8ToCp932("\r\n丘の地図 PICT\\HILLS.BMP\r\n")), std::string::npos) << "kept as typed";

    for (int i = 0; i < int(entries.size()); ++i) {
        SCOPED_TRACE(entries[std::size_t(i)].picture);
        w.view->Navigation().m_nPictureWidth = 0;
        ASSERT_TRUE(ChooseGuideMap(w, i));
        ASSERT_TRUE(waitFor([&] { return GuideMapShown(w); }));
        EXPECT_EQ(w.doc().menus.m_nGuideMapIndex, i);
        EXPECT_TRUE(w.run.script->messageBoxes().empty()) << w.run.script->messageBoxes().front().text;
        // The picture, not the grey around it, at its centre.
        const QImage shown = w.shown();
        EXPECT_NE(shown.pixel(ShownGuidePicture(w).center()), qRgb(160, 160, 160));
    }
    EXPECT_TRUE(fs::exists(vd::applicationFolderPath() / "GUIDEMAP" / "HILLS.dat")) << "its point file";
}

// A picture missing, in a folder that is not there, or not a picture: the user is told, and the
// map on screen, its title and its buttons stay; 地図再表示 draws it again, and another guide map
// can be chosen.
TEST(GuideMapPicture, APictureThatCannotBeOpenedIsToldAndTheMapStays)
{
    MainWindow w;
    ASSERT_TRUE(w.start());
    WriteAppFile("PICT/BROKEN.JPG", "not a picture");
    const std::string home = w.doc().folders.m_strAppDir;
    const struct {
        GuideMapEntry entry;
        std::string opened;
    } cases[] = {
        {{"無い絵", "PICT\\NOSUCH.BMP"}, home + "PICT\\NOSUCH.BMP"},
        {{"無い所", home + "NOFOLDER\\HILLS.BMP"}, home + "NOFOLDER\\HILLS.BMP"},
        {{"壊れた絵", "PICT\\BROKEN.JPG"}, home + "PICT\\BROKEN.JPG"},
    };
    std::vector<GuideMapEntry> entries;
    for (const auto& c : cases)
        entries.push_back(c.entry);
    entries.push_back({"丘の地図", home + "PICT\\HILLS.BMP"});
    ASSERT_TRUE(RegisterGuideMaps(w, entries));
    ASSERT_TRUE(w.waitUntilMapShown());

    const QImage map = w.shown();
    const QString title = w.main->windowTitle();
    const int mapType = w.doc().position.m_nMapType;
    const std::vector<std::string> buttons = ShownButtons(w);
    for (int i = 0; i < int(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i].entry.picture);
        const std::size_t before = w.run.script->messageBoxes().size();
        ASSERT_TRUE(ChooseGuideMap(w, i));
        EXPECT_EQ(MessageSince(w, before), Unopenable(cases[i].opened, true));
        EXPECT_EQ(w.doc().menus.m_nGuideMapIndex, -1);
        EXPECT_EQ(w.doc().position.m_nMapType, mapType);
        EXPECT_EQ(w.doc().repaint.m_nMapDisplayMode, 10);
        EXPECT_EQ(w.main->windowTitle(), title);
        EXPECT_EQ(ShownButtons(w), buttons);
        EXPECT_TRUE(w.shown() == map) << "the map stays on screen";
        EXPECT_FALSE(fs::exists(vd::ui::toLinuxForm(w.doc().GuideMapPointFile(cases[i].opened))))
            << "no point file for a guide map never shown";
    }

    const std::size_t messages = w.run.script->messageBoxes().size();
    ASSERT_TRUE(Choose(w, ID_REDISPLAY_MAP));
    ASSERT_TRUE(w.waitUntilMapShown());
    EXPECT_TRUE(w.shown() == map) << "drawn again as it was";
    ASSERT_TRUE(ChooseGuideMap(w, 3));
    ASSERT_TRUE(waitFor([&] { return GuideMapShown(w); }));
    EXPECT_EQ(w.run.script->messageBoxes().size(), messages);
}

// A guide map whose picture went away after it was shown: 地図再表示 tells so once, and the sheet
// map is drawn in its place with its title and buttons, from where the menus lead on.
TEST(GuideMapPicture, APictureGoneAfterItWasShownIsToldAndTheSheetMapComesBack)
{
    MainWindow w;
    ASSERT_TRUE(w.start());
    WriteAppFile("PICT/GONE.BMP", HillsPicture());
    const std::string picture = w.doc().folders.m_strAppDir + "PICT\\GONE.BMP";
    ASSERT_TRUE(RegisterGuideMaps(w, {{"消える地図", picture}}));
    ASSERT_TRUE(w.waitUntilMapShown());
    const QString sheetTitle = w.main->windowTitle();
    const std::vector<std::string> sheetButtons = ShownButtons(w);

    ASSERT_TRUE(ChooseGuideMap(w, 0));
    ASSERT_TRUE(waitFor([&] { return GuideMapShown(w); }));
    ASSERT_TRUE(fs::remove(vd::applicationFolderPath() / "PICT" / "GONE.BMP"));
    const std::size_t before = w.run.script->messageBoxes().size();
    ASSERT_TRUE(Choose(w, ID_REDISPLAY_MAP));
    ASSERT_TRUE(w.waitUntilMapShown());
    EXPECT_EQ(w.run.script->messageBoxes().size(), before + 1);
    EXPECT_EQ(MessageSince(w, before), Unopenable(picture, false));
    EXPECT_EQ(w.doc().menus.m_nGuideMapIndex, -1);
    EXPECT_EQ(w.doc().position.m_nMapType, 1);
    EXPECT_EQ(w.main->windowTitle(), sheetTitle);
    EXPECT_EQ(ShownButtons(w), sheetButtons) << "the sheet map's own buttons";

    // Drawn again, it stays the sheet map and says nothing more.
    ASSERT_TRUE(Choose(w, ID_REDISPLAY_MAP));
    ASSERT_TRUE(w.waitUntilMapShown());
    EXPECT_EQ(w.run.script->messageBoxes().size(), before + 1);
}

} // namespace
