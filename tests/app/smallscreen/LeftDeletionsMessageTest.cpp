// The start's message on the smallest screen the program is made for, 1024 x 768: a deletion of
// the first of 60 numbered files cut short after its 60 moves (the first set aside, each other one
// number down), and the name the last one left taken by another program, so none of the 60 files
// can go back. The message names all 60, and the box with its OK
// stays whole on the screen (the list scrolls). And a title deletion whose journal was cut short,
// beside 100 files that finished deletions set aside.
#include "app/shell/LeftDeletions.h"
#include "platform/fs/PathResolver.h"
#include "platform/fs/rewrite/DeletionJournal.h"
#include "platform/ui/seam/Ui.h"
#include "platform/ui/WinConstants.h"
#include "platform/text/Cp932.h"
#include "tests/support/DeletionSteps.h"
#include "tests/support/FileClock.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/UnwritableFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>

namespace {

namespace fs = std::filesystem;

constexpr int kFiles = 60;

std::string Win(const fs::path& path) { return vd::toWindowsPath(path.string()).value_or(""); }

// Inside its window and not hidden behind the edge of a scrolled area.
bool WholeInView(const QWidget* control)
{
    return control && !control->visibleRegion().isEmpty() && control->visibleRegion().boundingRect() == control->rect();
}

// Shows `message` as the program does, and looks at the box on the screen: it stays whole on the
// screen with its OK in view, and its text is cut nowhere (it wraps, or scrolls where long). The
// box's text, as shown.
QString ShownWhole(const std::function<void()>& show)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    vd::ui::installBackend(nullptr);
    QString shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->text();
        EXPECT_TRUE(screen.contains(box->frameGeometry())) << "the box is " << box->frameGeometry().width() << " x "
                                                           << box->frameGeometry().height();
        const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->wordWrap() ? label->height() >= label->heightForWidth(label->width())
                                      : label->width() >= label->sizeHint().width())
            << "a line cut at the box's edge";
        EXPECT_TRUE(screen.contains(QRect(label->mapToGlobal(QPoint(0, 0)), QSize(label->width(), 1))));
        ASSERT_EQ(box->buttons().size(), 1);
        QAbstractButton* ok = box->buttons().front();
        EXPECT_TRUE(WholeInView(ok));
        ok->click();
    });
    show();
    return shown;
}

} // namespace

TEST(SmallScreen, TheStartsMessageOfSixtyFilesThatCannotGoBackStaysOnTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(screen.size(), QSize(1024, 768));
    const fs::path home = fs::path(std::getenv("VELDORAN_HOME")) / "left-deletions";
    const fs::path folder = home / "SOURCE";
    fs::remove_all(home);
    fs::create_directories(folder);
    std::ofstream(folder / "LIST.DAT", std::ios::binary) << "1\r\n";
    std::vector<vd::FileMove> moves = {{Win(folder / "1.dat"), Win(folder / "1.dat.0.del"), false}};
    for (int n = 1; n <= kFiles; ++n) {
        std::ofstream(folder / (std::to_string(n) + ".dat"), std::ios::binary) << n;
        if (n > 1)
            moves.push_back(
                {Win(folder / (std::to_string(n) + ".dat")), Win(folder / (std::to_string(n - 1) + ".dat"))});
    }
    // The journal and the 60 moves, then killed before the list is written.
    ASSERT_EQ(moves.size(), std::size_t(kFiles));
    ASSERT_EQ(testsupport::movesKilledAfterStep(1 + kFiles, Win(folder / "LIST.DAT"), moves),
              testsupport::DeletionEnd::Killed);
    std::ofstream(folder / (std::to_string(kFiles) + ".dat"), std::ios::binary) << "another program's";

    vd::ui::installBackend(nullptr);
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = true;
        EXPECT_TRUE(screen.contains(box->frameGeometry())) << "the box is " << box->frameGeometry().height() << " high";
        const QString text = box->text();
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(kLeftDeletionsMessage)));
        for (int n = 1; n <= kFiles; ++n)
            EXPECT_TRUE(text.contains(QString::fromStdString("(元の名前: " + std::to_string(n) + ".dat)")))
                << n << ".dat is named";
        ASSERT_EQ(box->buttons().size(), 1);
        QAbstractButton* ok = box->buttons().front();
        EXPECT_TRUE(WholeInView(ok));
        EXPECT_TRUE(screen.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size())));
        ok->click();
    });
    SettleLeftDeletions(home.string());
    EXPECT_TRUE(shown);
    std::ifstream taken(folder / (std::to_string(kFiles) + ".dat"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(taken), {}), "another program's");
}

namespace {

const std::vector<std::string> kTitles = {"題1", "題2", "題3", "題4", "題5"};

// The titles' folder: five titles with their files, and 100 files that earlier deletions, which
// ran to their end, set aside (of titles 1, 3, 4 and 5, 25 each).
struct TitlesWithOldFiles {
    fs::path home = fs::path(std::getenv("VELDORAN_HOME")) / "left-deletions-aside";
    fs::path folder = home / "SOURCE";
    std::vector<std::string> old;

    TitlesWithOldFiles()
    {
        fs::remove_all(home);
        fs::create_directories(folder);
        std::string list;
        for (const std::string& title : kTitles)
            list += vd::utf8ToCp932(title) + "\r\n";
        std::ofstream(folder / "BINDER.DAT", std::ios::binary) << list;
        for (std::size_t n = 1; n <= kTitles.size(); ++n)
            std::ofstream(folder / Source(n), std::ios::binary) << vd::utf8ToCp932(kTitles[n - 1] + "の地点");
        for (const std::size_t n : {1, 3, 4, 5})
            for (int k = 0; k < 25; ++k) {
                old.push_back(Source(n) + "." + std::to_string(k) + ".del");
                std::ofstream(folder / old.back(), std::ios::binary) << "an old title's points " << k;
            }
        // The deletion comes later than they were set aside.
        EXPECT_TRUE(testsupport::waitForNextTick(folder));
    }

    static std::string Source(std::size_t n) { return "Source" + std::to_string(n) + ".dat"; }

    // The deletion of 題2 as the data files' dialog makes it (its file set aside, the later ones
    // one number down), killed after `steps` steps (the journal, then each move).
    void KilledAfter(int steps) const
    {
        std::vector<vd::FileMove> moves = {{Win(folder / Source(2)), Win(folder / "Source2.dat.0.del"), false, "題2"}};
        for (std::size_t n = 3; n <= kTitles.size(); ++n)
            moves.push_back({Win(folder / Source(n)), Win(folder / Source(n - 1)), false, kTitles[n - 1]});
        ASSERT_EQ(testsupport::movesKilledAfterStep(steps, Win(folder / "BINDER.DAT"), moves),
                  testsupport::DeletionEnd::Killed);
    }

    // The journal cut inside its move line `line` (from 0), or to nothing.
    void JournalCutInMove(std::optional<std::size_t> line) const
    {
        const fs::path journal = folder / ".BINDER.DAT.deleting";
        std::ifstream in(journal, std::ios::binary);
        const std::string whole((std::istreambuf_iterator<char>(in)), {});
        std::size_t at = 0;
        for (std::size_t skipped = 0; line && skipped < 2 + *line; ++skipped)
            at = whole.find('\n', at) + 1;
        // Same file: it keeps the time it was made.
        std::ofstream(journal, std::ios::binary) << whole.substr(0, line ? at + 12 : 0);
    }
};

} // namespace

// A title deletion beside 100 files that finished deletions set aside, its journal then cut short:
// in its second move line or its first, every move made, the message names the file the first move
// set aside and the files the lost moves renumbered, and none of the 100 (the box stays whole on
// the screen, its text cut nowhere); in a folder that cannot be written it says so, and nothing
// moves. Killed while the journal was written (empty, or cut in its first move, nothing moved),
// the journal goes in silence.
TEST(SmallScreen, ACutJournalBesideAHundredOldFilesSetAsideNamesOnlyWhatItsMovesMayHaveTouched)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1024, 768));
    struct Case {
        const char* name;
        int steps;
        std::optional<std::size_t> cutInMove;
        bool unwritable;
        std::vector<std::string> named; // empty: the journal goes in silence
    };
    const std::vector<std::string> renumbered = {"Source2.dat", "Source3.dat", "Source4.dat"};
    const Case cases[] = {
        {"cut in its second move, every move made", 5, 1, false,
         {"「題2」のファイル Source2.dat は Source2.dat.0.del に動かされたままです。", "Source2.dat は削除の記録ができたあとに",
          "Source3.dat は削除の記録ができたあとに", "Source4.dat は削除の記録ができたあとに"}},
        {"cut in its first move, every move made", 5, 0, false,
         {"Source2.dat.0.del は削除の記録ができたあとに", "Source2.dat は削除の記録ができたあとに",
          "Source3.dat は削除の記録ができたあとに", "Source4.dat は削除の記録ができたあとに"}},
        {"cut in its second move, every move made, in a folder that cannot be written", 5, 1, true,
         {"「題2」のファイル Source2.dat は Source2.dat.0.del に動かされたままです。",
          "Source4.dat は削除の記録ができたあとに", "フォルダーに書き込めないため、記録は元の名前のまま残しています。"}},
        {"empty, nothing moved", 1, std::nullopt, false, {}},
        {"cut in its first move, nothing moved", 1, 0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TitlesWithOldFiles titles;
        titles.KilledAfter(c.steps);
        titles.JournalCutInMove(c.cutInMove);
        std::map<std::string, std::string> before = testsupport::folderSnapshot(titles.folder);

        QString shown;
        if (c.unwritable) {
            const std::optional<std::string> message = testsupport::inUnwritableFolder(titles.folder, [&] {
                return LeftDeletionsMessage(vd::settleLeftDeletions(titles.home.string()));
            });
            ASSERT_TRUE(message);
            EXPECT_EQ(testsupport::folderSnapshot(titles.folder), before) << "nothing moves";
            shown = ShownWhole([&] { vd::ui::AfxMessageBox(*message, vd::MB_OK | vd::MB_ICONEXCLAMATION); });
        } else if (!c.named.empty()) {
            shown = ShownWhole([&] { SettleLeftDeletions(titles.home.string()); });
            before[".BINDER.DAT.deleting.0.kept"] = before[".BINDER.DAT.deleting"];
            before.erase(".BINDER.DAT.deleting");
            EXPECT_EQ(testsupport::folderSnapshot(titles.folder), before) << "nothing moves";
        } else {
            EXPECT_TRUE(vd::settleLeftDeletions(titles.home.string()).empty()) << "in silence";
            before.erase(".BINDER.DAT.deleting");
            EXPECT_EQ(testsupport::folderSnapshot(titles.folder), before) << "only the journal goes";
            continue;
        }
        EXPECT_TRUE(shown.startsWith(QString::fromUtf8(kLeftDeletionsMessage)));
        for (const std::string& named : c.named)
            EXPECT_TRUE(shown.contains(QString::fromStdString(named))) << named << "\n" << shown.toStdString();
        for (const std::string& old : titles.old)
            EXPECT_FALSE(shown.contains(QString::fromStdString(old))) << old << " is named";
    }
}
