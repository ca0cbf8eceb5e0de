// The window's data source is a title, not a number: another window deletes a title (which moves
// the later titles' files down a number) while this one shows title k, then this one draws and
// registers a point with the mouse. Every point lands in title k's own file, or, when title k
// itself was deleted, nothing is written, the user is told and the window shows the common area.
#include "PointRegistrationViewFixture.h"

#include "app/registration/PointDataFileHold.h"
#include "dialogs/files/BinderFile.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "userdata/RecordLines.h"

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

using namespace registrationview;

namespace datasourcetitleview {

const std::vector<std::string> kTitles = {"北海道の旅", "京都の寺", "沖縄の海"};

class DataSourceTitleView : public PointRegistrationView {
protected:
    void SetUp() override
    {
        PointRegistrationView::SetUp();
        source = vd::applicationFolder() + "SOURCE\\";
        doc->folders.m_strSourceDir = source;
    }

    // The catalogue of three titles, each file holding two points whose item is its title.
    void WriteTitles()
    {
        namespace fs = std::filesystem;
        for (const auto& entry : fs::directory_iterator(doctest::Home() / "SOURCE"))
            if (entry.path().filename() != "history.dat")
                fs::remove_all(entry.path());
        doctest::WriteBytes(doctest::Home() / "SOURCE" / "BINDER.DAT", userdatatest::Cp932Lines(kTitles));
        for (std::size_t n = 0; n < kTitles.size(); ++n)
            doctest::WriteBytes(doctest::Home() / "SOURCE" / BinderSourceFileName(int(n) + 1),
                                userdatatest::Cp932Lines({PointOf(kTitles[n], 1), PointOf(kTitles[n], 2)}));
    }
    static std::string PointOf(const std::string& title, int n)
    {
        return title + std::to_string(n) + " 35.0" + std::to_string(n) + "00 139.0000 " + title + " c:\\memo\\m.txt";
    }

    // The window shows title k, as the data file dialog's answer left it.
    void Show(int k, const std::string& title = {})
    {
        doc->registered.m_nDataSource = k;
        doc->registered.m_strDataFileTitle = title.empty() ? kTitles[std::size_t(k - 1)] : title;
        doc->registered.m_strDataFile = source + BinderSourceFileName(k);
        doc->registered.m_astrCatalogueSeen.clear();
    }

    // Another window (a process of its own) deletes title j from the list it shows.
    bool DeleteInAnotherWindow(int j)
    {
        const pid_t pid = fork();
        if (pid == 0)
            _exit(RemoveBinderTitle(source + "BINDER.DAT", j, kTitles[std::size_t(j - 1)], kTitles) ==
                          BinderRemoval::Removed
                      ? 0
                      : 1);
        int status = 0;
        return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    void RegisterAPoint(const std::string& name)
    {
        ASSERT_TRUE(frame->routeCommand(ID_REGISTER_DATA));
        script->answerDialog(137, [&](vd::DialogDriver& d) {
            d.setText(106, name);
            d.setText(104, "新しい点");
            d.setText(105, "c:\\memo\\new.txt");
            d.click(vd::IDOK);
        });
        Click(410, 270);
        ASSERT_TRUE(frame->routeCommand(ID_REGISTER_DATA)); // the mode ends
    }

    // The item of every point of the SOURCE folder's files, by file, a new point as its name.
    static std::vector<std::string> ItemsOf(const std::string& fileName)
    {
        std::vector<std::string> items;
        for (const std::string& line : ReadRecordLines(vd::applicationFolder() + "SOURCE\\" + fileName, 100)) {
            const std::size_t third = line.find(' ', line.find(' ', line.find(' ') + 1) + 1);
            const std::string item = line.substr(third + 1, line.find(' ', third + 1) - third - 1);
            items.push_back(item == "新しい点" ? line.substr(0, line.find(' ')) : item);
        }
        return items;
    }
    // The files of deleted titles, kept beside the titles' files.
    static std::vector<std::string> KeptFiles()
    {
        static const std::regex titleFile("source[0-9]+\\.dat", std::regex::icase);
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(doctest::Home() / "SOURCE")) {
            const std::string name = entry.path().filename().string();
            if (name != "BINDER.DAT" && name != "history.dat" && !std::regex_match(name, titleFile))
                names.push_back(name);
        }
        return names;
    }

    std::string source;
};

// The table of the issue: title k shown here, title j deleted in another window, for j below, at
// and above k; then a repaint, then a point registered with the mouse.
TEST_F(DataSourceTitleView, APointAlwaysLandsInTheShownTitlesOwnFile)
{
    const std::string commonBefore = DataBytes();
    for (int k = 1; k <= 3; ++k)
        for (int j = 1; j <= 3; ++j) {
            SCOPED_TRACE("title " + std::to_string(k) + " shown, title " + std::to_string(j) + " deleted");
            script = vd::ui::Script::install();
            Points({});
            WriteTitles();
            Show(k);
            Repaint(); // the window has drawn its title
            ASSERT_TRUE(DeleteInAnotherWindow(j));
            const std::string title = kTitles[std::size_t(k - 1)];
            const std::string name = "新" + std::to_string(k) + std::to_string(j);

            // The repaint finds the title where it now stands; the deleted one is told once.
            Repaint();
            if (j == k) {
                ASSERT_EQ(script->messageBoxes().size(), 1u);
                EXPECT_EQ(script->messageBoxes()[0].text, DataSourceTitleGoneMessage(title));
                EXPECT_EQ(doc->registered.m_nDataSource, 0);
                EXPECT_EQ(doc->registered.m_strDataFileTitle, "HD(共通領域)");
                EXPECT_EQ(doc->registered.m_strDataFile, source + "history.dat");
                // Shown again (the window was told), then deleted while the window shows it.
                WriteTitles();
                Show(k);
                Repaint();
                ASSERT_TRUE(DeleteInAnotherWindow(j));
            } else {
                EXPECT_TRUE(script->messageBoxes().empty());
                EXPECT_EQ(doc->registered.m_strDataFile, source + BinderSourceFileName(j < k ? k - 1 : k));
            }

            script = vd::ui::Script::install();
            doc->repaint.m_nMapDisplayMode = map_display::kIdle;
            RegisterAPoint(name);
            // Every title's file holds its own points only; the new one is in title k's.
            const std::vector<std::string> left = [&] {
                std::vector<std::string> titles = kTitles;
                titles.erase(titles.begin() + (j - 1));
                return titles;
            }();
            for (std::size_t n = 0; n < left.size(); ++n) {
                std::vector<std::string> expected = {left[n], left[n]};
                if (left[n] == title)
                    expected.push_back(name);
                EXPECT_EQ(ItemsOf(BinderSourceFileName(int(n) + 1)), expected) << left[n];
            }
            const std::vector<std::string> kept = KeptFiles();
            ASSERT_EQ(kept.size(), 1u);
            EXPECT_EQ(ItemsOf(kept[0]),
                      (std::vector<std::string>{kTitles[std::size_t(j - 1)], kTitles[std::size_t(j - 1)]}));
            EXPECT_EQ(DataBytes(), commonBefore) << "nothing in the common area";
            if (j == k) {
                ASSERT_EQ(script->messageBoxes().size(), 1u);
                EXPECT_EQ(script->messageBoxes()[0].text,
                          DataSourceTitleGoneMessage(title) + "\nデータファイルには何も書き込んでいません。");
                EXPECT_EQ(doc->registered.m_nDataSource, 0);
                EXPECT_EQ(doc->registered.m_strDataFile, source + "history.dat");
                EXPECT_EQ(doc->repaint.m_nMapDisplayMode, map_display::kMainMap) << "the common area is drawn";
                const auto& drawn = view->DrawFrame().m_astrHitRecord;
                EXPECT_TRUE(std::none_of(drawn.begin(), drawn.end(),
                                         [&](const std::string& record) { return record.starts_with(name + " "); }))
                    << "the point refused is not drawn";
            } else {
                EXPECT_TRUE(script->messageBoxes().empty());
                EXPECT_EQ(doc->registered.m_strDataFileTitle, title);
            }
        }
}

// A new title's data file is made with the title, so that its first point is written there and
// read back.
TEST_F(DataSourceTitleView, ANewTitleTakesItsFirstPoint)
{
    WriteTitles();
    ASSERT_EQ(RegisterBinderTitle(source + "BINDER.DAT", "信州の山"), BinderRegistration::Registered);
    Show(4, "信州の山");
    RegisterAPoint("槍ヶ岳");
    EXPECT_TRUE(script->messageBoxes().empty());
    EXPECT_EQ(ReadRecordLines(source + "Source4.dat", 10),
              (std::vector<std::string>{"槍ヶ岳 35.4000 140.3000 新しい点 c:\\memo\\new.txt"}));
}

} // namespace datasourcetitleview
