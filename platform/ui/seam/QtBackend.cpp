/*
 * Carries out the seam's calls on Qt widgets. Message boxes are built from Win32-style style bits.
 * External programs run in one of two ways: blocking, in a nested event loop while InputBlocker
 * swallows input, or tracked by an integer handle. Timers are tracked by an integer handle too.
 * The handle maps and counters live in the backend object, while the tick clock is a
 * function-local static that the constructor starts.
 */
#include "platform/ui/seam/QtBackend.h"

#include "platform/ui/dialogs/DialogWorkArea.h"
#include "platform/ui/menus/MenuImpl.h"
#include "platform/ui/toolkit/QtBridge.h"
#include "platform/ui/seam/TallMessageText.h"

#include <QApplication>
#include <QColorDialog>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace vd::ui {

namespace {

// Swallows user input while the program waits for an external program; paint and timer
// events still pass, so the windows stay painted.
class InputBlocker : public QObject {
public:
    // A window's close request waits for the end of the wait, as the old platform's queued
    // message did: it is asked again once the handler that waited has returned.
    ~InputBlocker() override
    {
        // Each window whose close was refused during the wait gets close() queued, so it runs once
        // control is back in the event loop. A window destroyed in the meantime is skipped because
        // its QPointer has become null.
        for (const QPointer<QWidget>& window : closeRequests_)
            if (window)
                QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A window is recorded once, however many close events arrive during the wait.
        if (event->type() == QEvent::Close) {
            if (QWidget* window = topLevelOf(watched);
                window && std::find(closeRequests_.begin(), closeRequests_.end(), window) == closeRequests_.end())
                closeRequests_.emplace_back(window);
            // Refused, not only swallowed: an accepted close event hides the window.
            event->ignore();
            return true;
        }
        // Returning true stops delivery. Paint, timer and every other event type go to the default
        // handling.
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    // The top-level widget of a close event: it comes to the widget's native window first.
    static QWidget* topLevelOf(QObject* watched)
    {
        // A close sent to a child widget records nothing. A native QWindow is mapped to the
        // top-level widget that owns it.
        if (auto* widget = qobject_cast<QWidget*>(watched))
            return widget->isWindow() ? widget : nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->windowHandle() == watched)
                return widget;
        return nullptr;
    }

    std::vector<QPointer<QWidget>> closeRequests_;
};

// The clock starts on the first call, which the constructor makes, so tickCount counts from the
// backend's creation.
QElapsedTimer& startClock()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock;
}

struct ButtonSpec {
    QMessageBox::StandardButton button;
    int id;
    const char* text;
};

// The specs are in display order, and each id is the value messageBox returns for that button. An
// unknown type falls back to a single OK.
std::vector<ButtonSpec> buttonsFor(unsigned style)
{
    using B = QMessageBox;
    switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{B::Ok, IDOK, "OK"}, {B::Cancel, IDCANCEL, "キャンセル"}};
    case MB_ABORTRETRYIGNORE:
        return {{B::Abort, IDABORT, "中止(&A)"}, {B::Retry, IDRETRY, "再試行(&R)"}, {B::Ignore, IDIGNORE, "無視(&I)"}};
    case MB_YESNOCANCEL:
        return {{B::Yes, IDYES, "はい(&Y)"}, {B::No, IDNO, "いいえ(&N)"}, {B::Cancel, IDCANCEL, "キャンセル"}};
    case MB_YESNO: return {{B::Yes, IDYES, "はい(&Y)"}, {B::No, IDNO, "いいえ(&N)"}};
    case MB_RETRYCANCEL: return {{B::Retry, IDRETRY, "再試行(&R)"}, {B::Cancel, IDCANCEL, "キャンセル"}};
    default: return {{B::Ok, IDOK, "OK"}};
    }
}

// Icon bits that match no case give no icon.
QMessageBox::Icon iconFor(unsigned style)
{
    switch (style & MB_ICONMASK) {
    case MB_ICONSTOP: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

} // namespace

QtBackend::QtBackend()
{
    startClock();
    // Qt's own dialogs (messages, files, colours, fonts, printing) open whole on the screen too.
    keepDialogsInWorkArea();
}

// The destructor is defined here, where QLabel is a complete type, because the unique_ptr member
// needs the full type in order to delete it.
QtBackend::~QtBackend() = default;

int QtBackend::messageBox(const MessageBoxRequest& request)
{
    QMessageBox box(iconFor(request.style), qs(request.caption), qs(request.text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    const auto specs = buttonsFor(request.style);
    std::map<QAbstractButton*, int> ids;
    for (const auto& spec : specs) {
        QAbstractButton* b = box.addButton(spec.button);
        b->setText(QString::fromUtf8(spec.text));
        ids[b] = spec.id;
    }
    // The default-button bits index specs: a value of 1 after the shift picks the second button,
    // such as No in a Yes/No box. An index past the end leaves Qt's own choice.
    const size_t def = (request.style & MB_DEFMASK) >> 8;
    if (def < specs.size())
        box.setDefaultButton(specs[def].button);
    // Escape answers Cancel where there is one, else the only button.
    for (const auto& spec : specs)
        if (spec.id == IDCANCEL || specs.size() == 1)
            box.setEscapeButton(box.button(spec.button));
    scrollTallMessageText(box);
    box.exec();
    // A box closed without a listed button gives IDOK when it had one button, otherwise IDCANCEL,
    // even for a Yes/No box.
    const auto found = ids.find(box.clickedButton());
    if (found != ids.end())
        return found->second;
    return specs.size() == 1 ? IDOK : IDCANCEL;
}

void QtBackend::beep()
{
    QApplication::beep();
}

void QtBackend::progress(const std::string& text)
{
    // Widgets need a widget application (a benchmark or tool may run with a GUI one only).
    if (text.empty() || !qobject_cast<QApplication*>(QCoreApplication::instance())) {
        // Empty text removes the label, and the next call with text creates a new one.
        progress_.reset();
        return;
    }
    if (!progress_) {
        progress_ = std::make_unique<QLabel>();
        progress_->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        progress_->setFrameStyle(QFrame::Box);
        progress_->setMargin(12);
    }
    progress_->setText(qs(text));
    progress_->adjustSize();
    // With no active window, the label keeps its previous position.
    if (QWidget* window = QApplication::activeWindow())
        progress_->move(window->geometry().center() - progress_->rect().center());
    progress_->show();
    progress_->repaint(); // the caller is inside a repaint: no event loop will paint it later
}

ProcessResult QtBackend::runProcess(const std::vector<std::string>& argv)
{
    ProcessResult result;
    QProcess process;
    QStringList args;
    // argv must hold at least the program, because front() is read without a check; the remaining
    // entries become its arguments.
    for (size_t i = 1; i < argv.size(); ++i)
        args << qs(argv[i]);
    QElapsedTimer clock;
    clock.start();
    process.start(qs(argv.front()), args);
    // If the program has not started within 10 s, the result is returned as constructed: started
    // is not set and no input is blocked.
    if (!process.waitForStarted(10000))
        return result;
    result.started = true;

    InputBlocker blocker;
    // A filter on the application sees the events of every object before they are delivered.
    qApp->installEventFilter(&blocker);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    // If the program has already finished before the connect, finished will not fire again, and
    // exec would wait forever.
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    qApp->removeEventFilter(&blocker);

    // A crashed program reports -1 instead of an exit code.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // The elapsed time includes the wait for the program to start.
    result.elapsedMs = clock.elapsed();
    return result;
}

int QtBackend::startProcess(const std::vector<std::string>& argv)
{
    // The QProcess outlives the call and belongs to processes_ until endProcess. Handles begin at
    // 1, so 0 is the failure value.
    auto* process = new QProcess;
    QStringList args;
    for (size_t i = 1; i < argv.size(); ++i)
        args << qs(argv[i]);
    process->start(qs(argv.front()), args);
    if (!process->waitForStarted(10000)) {
        delete process;
        return 0;
    }
    const int handle = nextProcess_++;
    processes_[handle] = process;
    return handle;
}

bool QtBackend::endProcess(int handle)
{
    const auto found = processes_.find(handle);
    if (found == processes_.end())
        return false;
    QProcess* process = found->second;
    processes_.erase(found);
    // A running program is asked to terminate and given 2 s, then killed and given another 2 s.
    // The call returns true only if the program was still running, and false for an unknown
    // handle.
    const bool wasRunning = process->state() != QProcess::NotRunning;
    if (wasRunning) {
        process->terminate();
        if (!process->waitForFinished(2000)) {
            process->kill();
            process->waitForFinished(2000);
        }
    }
    delete process;
    return wasRunning;
}

bool QtBackend::processRunning(int handle)
{
    const auto found = processes_.find(handle);
    return found != processes_.end() && found->second->state() != QProcess::NotRunning;
}

bool QtBackend::openWithDesktop(const std::string& target)
{
    // True means only that xdg-open started, not that the target was opened.
    return QProcess::startDetached(QStringLiteral("xdg-open"), {qs(target)});
}

std::int64_t QtBackend::nowMilliseconds()
{
    return QDateTime::currentMSecsSinceEpoch();
}

std::uint32_t QtBackend::tickCount()
{
    // The 32-bit cast wraps after 2^32 ms, about 49.7 days.
    return static_cast<std::uint32_t>(startClock().elapsed());
}

int QtBackend::startTimer(int intervalMs, std::function<void()> onTick)
{
    auto* timer = new QTimer;
    timer->setInterval(intervalMs);
    // The timer has no parent; timers_ holds it until stopTimer.
    QObject::connect(timer, &QTimer::timeout, [onTick = std::move(onTick)] { onTick(); });
    const int handle = nextTimer_++;
    timers_[handle] = timer;
    timer->start();
    return handle;
}

void QtBackend::stopTimer(int handle)
{
    const auto found = timers_.find(handle);
    if (found == timers_.end())
        return;
    found->second->stop();
    // deleteLater, not delete, so stopTimer can be called from inside the timer's own onTick.
    found->second->deleteLater();
    timers_.erase(found);
}

Size QtBackend::fullScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {800, 800};
    const QSize size = screen->availableGeometry().size();
    // The full-screen client area leaves room for the window's caption, as the old metric did;
    // the offscreen platform has no caption (and reports 800 x 800).
    int caption = 0;
    // For example, a 1920x1040 available area with a 30-pixel title bar gives 1920x1010.
    if (QGuiApplication::platformName() != QStringLiteral("offscreen"))
        caption = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return {size.width(), size.height() - caption};
}

Size QtBackend::screenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {800, 800};
    // This is the virtual desktop spanning all screens, with no work-area or caption reduction.
    const QSize size = screen->virtualSize();
    return {size.width(), size.height()};
}

bool QtBackend::chooseColour(std::uint32_t& colour, bool)
{
    const QColor chosen = QColorDialog::getColor(toQColor(colour), QApplication::activeWindow());
    // An invalid colour means the dialog was cancelled, and the caller's colour is left unchanged;
    // the fullOpen flag is not used.
    if (!chosen.isValid())
        return false;
    colour = fromQColor(chosen);
    return true;
}

bool QtBackend::chooseFont(LogFont& font)
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, toQFont(font), QApplication::activeWindow());
    if (!ok)
        return false;
    font = fromQFont(chosen, font);
    return true;
}

int QtBackend::trackPopupMenu(Menu& menu, Point screen)
{
    QMenu* qmenu = menu.impl() ? menu.impl()->menu.data() : nullptr;
    if (!qmenu)
        return 0;
    QAction* chosen = qmenu->exec(QPoint(screen.x, screen.y));
    // Returns 0 when the menu has no Qt menu, is dismissed, or the chosen action has no vdCommand,
    // since an invalid property converts to 0.
    return chosen ? chosen->property("vdCommand").toInt() : 0;
}

} // namespace vd::ui
