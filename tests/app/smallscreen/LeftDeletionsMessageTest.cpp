// The start's message on the smallest screen the program is made for, 1024 x 768: a deletion of
// the first of 60 numbered files cut short after its 60 moves (the first set aside, each other one
// number down), and the name the last one left taken by another program, so none of the 60 files
// can go back. The message names all 60, and the box with its OK
// stays whole on the screen (the list scrolls).
#include "app/shell/LeftDeletions.h"
#include "platform/fs/PathResolver.h"
#include "platform/fs/rewrite/DeletionJournal.h"
#include "platform/fs/rewrite/TextFileRewrite.h"
#include "platform/ui/seam/Ui.h"
#include "tests/support/DeletionSteps.h"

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
#include <iterator>

namespace {

namespace fs = std::filesystem;

constexpr int kFiles = 60;

std::string Win(const fs::path& path) { return vd::toWindowsPath(path.string()).value_or(""); }

// Inside its window and not hidden behind the edge of a scrolled area.
bool WholeInView(const QWidget* control)
{
    return control && !control->visibleRegion().isEmpty() && control->visibleRegion().boundingRect() == control->rect();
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
    const auto deletion = [&] {
        vd::TextFileRewrite list(Win(folder / "LIST.DAT"));
        vd::DeletionJournal journal(list, Win(folder / "LIST.DAT"));
        if (!list.readWhole() || !journal.record(moves))
            return false;
        for (std::size_t i = 0; i < moves.size(); ++i)
            if (!journal.move(i))
                return false;
        return false;
    };
    ASSERT_EQ(testsupport::runKilledAfterStep(1 + kFiles, deletion), testsupport::DeletionEnd::Killed);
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
