#include "app/shell/TerminationSignals.h"

#include "platform/ui/seam/Ui.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <iterator>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A closed terminal (SIGHUP) ends the program as a desktop session's end (SIGTERM) does.
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// How long the event loop has to take up a signal during the start. A loop that does not (the
// start still reading before it runs, or drawing the first map) is not waited for: the signal then
// ends the process as its default action does. What a killed save leaves behind goes at the next
// start.
constexpr unsigned kGraceSeconds = 3;

// Whether the start still runs: only then is a signal's grace bounded.
volatile sig_atomic_t g_starting = 1;

// The write end of the pipe, for the signal handler (only async-signal-safe calls there).
volatile sig_atomic_t g_writeEnd = -1;
// The first signal not yet taken up by the event loop; 0 when none waits.
volatile sig_atomic_t g_waitingSignal = 0;

void onTerminationSignal(int signalNumber)
{
    const int savedErrno = errno;
    // Heard at once by a long command that delivers no events.
    vd::ui::setEndRequested(true);
    const char byte = static_cast<char>(signalNumber);
    // A full pipe already holds a byte that ends the program: nothing is lost.
    if (g_writeEnd >= 0 && write(g_writeEnd, &byte, 1) < 0) {
    }
    if (g_starting && g_waitingSignal == 0) {
        g_waitingSignal = signalNumber;
        alarm(kGraceSeconds);
    }
    errno = savedErrno;
}

// The grace is over and the loop never took the signal up: the signal's default action.
void onGraceOver(int)
{
    const int signalNumber = g_waitingSignal;
    if (signalNumber == 0)
        return;
    struct sigaction byDefault = {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    sigaction(signalNumber, &byDefault, nullptr);
    raise(signalNumber);
    _exit(128 + signalNumber); // not reached: the default action of these signals ends the process
}

} // namespace

struct TerminationSignals::Impl {
    int ends[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier;
    struct sigaction previous[std::size(kSignals)] = {};
    bool handled[std::size(kSignals)] = {};
    struct sigaction previousAlarm = {};
    bool alarmHandled = false;
};

TerminationSignals::TerminationSignals(std::function<void()> onSignal)
    : d(std::make_unique<Impl>())
{
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, d->ends) != 0)
        return; // the signals keep their default action
    g_writeEnd = d->ends[0];
    d->notifier = std::make_unique<QSocketNotifier>(d->ends[1], QSocketNotifier::Read);
    QObject::connect(d->notifier.get(), &QSocketNotifier::activated, d->notifier.get(),
                     [readEnd = d->ends[1], onSignal = std::move(onSignal)] {
                         char bytes[16];
                         while (read(readEnd, bytes, sizeof bytes) > 0) {
                         }
                         // Taken up: the normal end follows, however long it takes.
                         alarm(0);
                         g_waitingSignal = 0;
                         onSignal();
                     });
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    struct sigaction graceOver = action;
    graceOver.sa_handler = onGraceOver;
    d->alarmHandled = sigaction(SIGALRM, &graceOver, &d->previousAlarm) == 0;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        // A signal ignored when the program was started (nohup, a background job of a script)
        // stays ignored, as the starter meant.
        if (sigaction(kSignals[i], nullptr, &d->previous[i]) != 0 || d->previous[i].sa_handler == SIG_IGN)
            continue;
        d->handled[i] = sigaction(kSignals[i], &action, nullptr) == 0;
    }
}

void TerminationSignals::startIsOver() { g_starting = 0; }

TerminationSignals::~TerminationSignals()
{
    if (d->ends[0] < 0)
        return;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        if (d->handled[i])
            sigaction(kSignals[i], &d->previous[i], nullptr);
    alarm(0);
    g_waitingSignal = 0;
    if (d->alarmHandled)
        sigaction(SIGALRM, &d->previousAlarm, nullptr);
    g_writeEnd = -1;
    d->notifier.reset();
    close(d->ends[0]);
    close(d->ends[1]);
}
