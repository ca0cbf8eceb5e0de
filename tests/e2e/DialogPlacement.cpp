// End to end on an X server with a window manager: every dialog a user opens from the program's
// menus (the right-click menu, the map menu bar and the text and picture menu bar, from their menu
// tables) and from its accelerator keys opens whole inside the screen's work area, title bar and
// borders counted, from a main window placed at the top or at the bottom of the screen. The
// program starts as it always does; once its first map is on screen the walk below runs inside its
// event loop and chooses each command as a user does: the pointer on the menu item it clicks, or
// resting on the map while an accelerator key is pressed. A DialogWatch measures each dialog that
// opens and closes it with Escape. Items greyed on the start sheet are chosen again on a prefecture
// map (chosen in the prefecture dialog), where the national-land layer dialogs are enabled.
//   VD_WORK_AREA=<x>,<y>,<width>,<height> VD_MAIN_WINDOW=top|bottom veldoran-e2e-dialog-placement
// The work area is the one the window manager must report for the test's screen and panel.
// Exit 0 when every dialog lay inside; the dialogs met are printed as they are measured.
#include "DialogWatch.h"
#include "XScreenReads.h"

#include "app/shell/ShellCommands.h"
#include "platform/ui/menus/MenuTemplate.h"
#include "program/ApplicationStart.h"
#include "tests/support/AcceleratorKeys.h"
#include "tests/support/WaitFor.h"
#include "tests/walkthrough/UserActions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace {

// Commands the walk does not choose: they end the run, replace the menu bar the walk is on (the
// walk switches bars itself), or start work that goes on by itself with no dialog (the slide
// show, the conversions into the depth files).
const std::set<int> kNotChosen = {shell::ID_APP_EXIT, shell::ID_SWITCH_MENU_BAR, 33150, 32815, 32816, 32817, 32818};

// A command has run its course once nothing has opened or closed for this long.
constexpr int kQuietMs = 250;
// An item that names a dialog may open it from a message it posts, after its command returned.
// Against a dialog that never opens only: the font dialog lists every installed font as it opens,
// which under the sanitizers on a busy machine has taken more than 5 s.
constexpr int kLateDialogMs = 30000;
// The prefecture map's command, the prefecture the walk chooses in its dialog and the dialog's OK.
constexpr int kPrefectureMap = 32812;
const QString kPrefecture = QStringLiteral("京都");
const QString kOk = QStringLiteral("OK");
// Against a hung step only.
constexpr int kStepPatienceMs = 60000;
// A menu opens, or closes at a click, within this; else the user tries again, a few times.
constexpr int kMenuPatienceMs = 3000;
constexpr int kAttempts = 3;

// An item whose text ends in "..." opens a dialog, as the menus write it: it must open one.
bool namesADialog(const QString& text) { return text.endsWith(QStringLiteral("...")); }

QRect parseRect(const char* text)
{
    int x = 0, y = 0, w = 0, h = 0;
    if (!text || std::sscanf(text, "%d,%d,%d,%d", &x, &y, &w, &h) != 4)
        return {};
    return QRect(x, y, w, h);
}

QMainWindow* mapWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<QMainWindow*>(w);
            main && main->isVisible() && main->windowTitle().contains(QStringLiteral("地勢図")))
            return main;
    return nullptr;
}

// Clicks the dialog's button of that caption, as a user does; false when there is none.
bool clickButton(QWidget& dialog, const QString& caption)
{
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (button->text() == caption && button->isVisible() && button->isEnabled()) {
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            return true;
        }
    return false;
}

class Walk {
public:
    Walk(QRect workArea, bool atBottom) : expectedArea_(workArea), atBottom_(atBottom) {}

    // Waits for the program's first map, then walks; ends the run when done.
    void startWhenIdle()
    {
        auto* poll = new QTimer(QCoreApplication::instance());
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll] {
            // Idle in the program's own event loop, not inside its start or a handler.
            if (QThread::currentThread()->loopLevel() != 1 || !mapWindow())
                return;
            poll->stop();
            poll->deleteLater();
            run();
        });
        poll->start(100);
    }

    int status() const { return ran_ && faults_.empty() ? 0 : 1; }

private:
    void run()
    {
        main_ = mapWindow();
        ran_ = walkFromPlacedWindow();
        if (watch_) {
            for (const std::string& f : watch_->faults())
                faults_.push_back(f);
            if (watch_->dialogsMet() == 0)
                faults_.push_back("no dialog opened at all");
            std::printf("%d dialogs measured\n", watch_->dialogsMet());
        }
        for (const std::string& f : faults_)
            std::printf("FAULT: %s\n", f.c_str());
        std::fflush(stdout);
        QMetaObject::invokeMethod(main_, &QWidget::close, Qt::QueuedConnection);
    }

    bool walkFromPlacedWindow()
    {
        if (!x_.connected())
            return fault("no connection to the X server");
        const QRect area = x_.workArea();
        if (area != expectedArea_)
            return fault("the window manager's work area is " + rectText(area) + ", not " + rectText(expectedArea_));
        placement_ = atBottom_ ? "bottom" : "top";
        std::printf("work area %s of the screen %s, the main window at the %s\n", rectText(area).c_str(),
                    rectText(x_.screen()).c_str(), placement_.c_str());
        watch_ = std::make_unique<DialogWatch>(*main_, x_, area);
        // A window manager frames the main window in its own time (on a busy machine, after the
        // first map is drawn): the walk places the window by its frame once the frame is known.
        if (x_.windowManagerRuns() &&
            !waitFor([&] { return !x_.frameExtents(main_->winId()).isNull(); }, kStepPatienceMs))
            return fault("the window manager did not frame the main window");
        const int height = area.height() / 2;
        const QRect outer(area.left(), atBottom_ ? area.bottom() + 1 - height : area.top(), std::min(726, area.width()),
                          height);
        const QMargins frame = x_.frameExtents(main_->winId());
        std::printf("the window manager's frame: %d, %d, %d, %d (left, top, right, bottom)\n", frame.left(),
                    frame.top(), frame.right(), frame.bottom());
        if (!placeMainWindow(outer))
            return fault("the main window could not be placed at " + rectText(outer) + ": it is at " +
                         rectText(x_.outerRect(main_->winId()).value_or(QRect())));
        return walkCommands();
    }

    // The main window's frame moved and sized to the rectangle, as a user drags it there.
    bool placeMainWindow(const QRect& outer)
    {
        main_->setGeometry(outer.marginsRemoved(x_.frameExtents(main_->winId())));
        return waitFor([&] { return x_.outerRect(main_->winId()) == outer; }, 10000) && waitUntilDone();
    }

    // The right-click menu's commands, the map bar's, the text and picture bar's, then the keys.
    bool walkCommands()
    {
        std::set<int> chosen;
        for (int id : walk::menuCommands(shell::IDR_MAPPING_MENU))
            if (!chooseFromRightClickMenu(id))
                return false;
        for (int id : walk::menuCommands(shell::IDR_MAINFRAME))
            if (chosen.insert(id).second && !chooseFromBar(id))
                return false;
        if (!chooseFromBar(shell::ID_SWITCH_MENU_BAR, true))
            return false;
        for (int id : walk::menuCommands(shell::IDR_TEXTPICTURE_MENU))
            if (chosen.insert(id).second && !chooseFromBar(id))
                return false;
        if (!chooseFromBar(shell::ID_SWITCH_MENU_BAR, true))
            return false;
        if (const vd::ui::AcceleratorTable* keys = vd::ui::findAccelerators(shell::IDR_MAINFRAME))
            for (const vd::ui::Accelerator& key : keys->entries)
                if (!pressKey(key))
                    return false;
        // What was greyed on the start sheet, again on a prefecture map.
        watch_->answerNextDialog([](QWidget& dialog) {
            if (!clickButton(dialog, kPrefecture) || !clickButton(dialog, kOk))
                QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        if (!chooseFromBar(kPrefectureMap, true) || !chooseGreyedAgain())
            return false;
        for (int id : greyed_)
            std::printf("greyed on both maps: command %d\n", id);
        return true;
    }

    bool chooseGreyedAgain()
    {
        const std::set<int> greyed = std::exchange(greyed_, {});
        for (int id : greyed)
            if (!chooseFromBar(id))
                return false;
        return true;
    }

    // Clicks the command's item of the bar, the pointer on each menu title and item in turn. A menu
    // that did not open, or an item whose click did not close its menu (the pointer's own motion
    // can reach a busy server late), is tried again, as a user tries again.
    bool chooseFromBar(int id, bool evenIfNotChosen = false)
    {
        if (kNotChosen.count(id) && !evenIfNotChosen)
            return true;
        const auto items = walk::barCommands(main_->menuBar());
        const auto found = items.find(id);
        // A placeholder that the entries of a data file replaced.
        if (found == items.end())
            return true;
        const std::vector<QAction*>& path = found->second;
        const std::string step = placement_ + ": " + walk::pathText(path);
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            switch (clickItem(path, step)) {
            case Click::Made:
                return finished(step, namesADialog(path.back()->text()));
            case Click::Greyed:
                greyed_.insert(id);
                return true;
            case Click::Missed:
                closeMenus();
                break;
            }
        }
        return fault(step + ": the item could not be chosen");
    }

    enum class Click { Made, Greyed, Missed };

    Click clickItem(const std::vector<QAction*>& path, const std::string& step)
    {
        QMenuBar* bar = main_->menuBar();
        const QPoint title = bar->actionGeometry(path.front()).center();
        QCursor::setPos(bar->mapToGlobal(title));
        QTest::mouseClick(bar, Qt::LeftButton, {}, title);
        QMenu* menu = path.front()->menu();
        if (!waitFor([menu] { return menu->isVisible(); }, kMenuPatienceMs))
            return Click::Missed;
        for (std::size_t i = 1; i + 1 < path.size(); ++i) {
            if (!path[i]->isEnabled())
                return closeMenus(), Click::Greyed;
            pointAt(*menu, path[i]);
            menu->setActiveAction(path[i]);
            QMenu* sub = path[i]->menu();
            if (!waitFor([sub] { return sub->isVisible(); }, kMenuPatienceMs))
                return Click::Missed;
            menu = sub;
        }
        if (!path.back()->isEnabled())
            return closeMenus(), Click::Greyed;
        watch_->setStep(step);
        pointAt(*menu, path.back());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(path.back()).center());
        return waitFor([] { return !QApplication::activePopupWidget(); }, kMenuPatienceMs) ? Click::Made
                                                                                           : Click::Missed;
    }

    static void closeMenus()
    {
        walk::closeMenus();
        waitFor([] { return !QApplication::activePopupWidget(); }, kMenuPatienceMs);
    }

    // The right-click menu where the map's frame does not take the click, then its item.
    bool chooseFromRightClickMenu(int id)
    {
        if (kNotChosen.count(id))
            return true;
        QWidget* view = main_->centralWidget();
        const QPoint at(4, 20);
        QCursor::setPos(view->mapToGlobal(at));
        QTest::mouseMove(view, at);
        const std::string step = placement_ + ": right-click menu, command " + std::to_string(id);
        watch_->setStep(step);
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            watch_->chooseFromNextPopup(id);
            QTest::mouseClick(view, Qt::RightButton, {}, at);
            if (!waitUntilDone())
                return fault(step + ": still running after " + std::to_string(kStepPatienceMs / 1000) + " s");
            if (watch_->popupOpened())
                return true;
        }
        return fault(step + ": no right-click menu opened");
    }

    // The key pressed with the pointer resting on the map near the main window's bottom edge,
    // where a dialog placed at the pointer reaches furthest down.
    bool pressKey(const vd::ui::Accelerator& key)
    {
        if (kNotChosen.count(key.command))
            return true;
        QWidget* view = main_->centralWidget();
        QCursor::setPos(view->mapToGlobal(QPoint(view->width() / 2, view->height() - 10)));
        const std::string step = placement_ + ": key " + walk::keyText(key);
        watch_->setStep(step);
        walk::pressAccelerator(main_, key);
        return finished(step, false);
    }

    bool finished(const std::string& step, bool opensADialog)
    {
        if (!waitUntilDone())
            return fault(step + ": still running after " + std::to_string(kStepPatienceMs / 1000) + " s");
        if (!opensADialog)
            return true;
        if (watch_->metIn(step).empty() &&
            (!waitFor([&] { return !watch_->metIn(step).empty(); }, kLateDialogMs) || !waitUntilDone()))
            faults_.push_back(step + ": no dialog opened");
        return true;
    }

    // The command has run (it was queued when its item was clicked) and has run its course.
    bool waitUntilDone()
    {
        auto ran = std::make_shared<bool>(false);
        QMetaObject::invokeMethod(
            qApp, [ran] { *ran = true; }, Qt::QueuedConnection);
        return waitFor([&] { return *ran && (!watch_ || watch_->quietFor(kQuietMs)); }, kStepPatienceMs);
    }

    bool fault(const std::string& what)
    {
        faults_.push_back(what);
        return false;
    }

    const QRect expectedArea_;
    const bool atBottom_;
    XScreenReads x_;
    QMainWindow* main_ = nullptr;
    std::unique_ptr<DialogWatch> watch_;
    std::string placement_;
    std::vector<std::string> faults_;
    // The commands whose items were greyed when the walk came to them.
    std::set<int> greyed_;
    bool ran_ = false;
};

Walk* theWalk = nullptr;

} // namespace

int main(int, char** argv)
{
    const QRect area = parseRect(std::getenv("VD_WORK_AREA"));
    if (area.isEmpty()) {
        std::fprintf(stderr, "usage: VD_WORK_AREA=<x>,<y>,<width>,<height> VD_MAIN_WINDOW=top|bottom %s\n", argv[0]);
        return 2;
    }
    const char* placement = std::getenv("VD_MAIN_WINDOW");
    static Walk walk(area, placement && std::string(placement) == "bottom");
    theWalk = &walk;
    // As the program's application object is made, before its start.
    qAddPreRoutine([] { theWalk->startWhenIdle(); });
    // The program sees no argument of the test's.
    const int status = runApplication(1, argv);
    return status != 0 ? status : walk.status();
}
