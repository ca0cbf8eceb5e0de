/*
 * Forwards each free function of the vd::ui seam to backend(), which is the installed Backend or,
 * when none is installed, a function-local QtBackend built on first use. Guards in front of the
 * backend drop empty argument lists and non-positive handles, so a backend only sees a named
 * program or a handle it could have issued. editAndWait builds on runAndWait and the message box,
 * and time derives whole seconds from nowMilliseconds. Process-wide state behind
 * deliveringPendingEvents and endRequested is kept here too.
 */
#include "platform/ui/seam/Ui.h"

#include "platform/ui/filedialogs/PathForm.h"
#include "platform/ui/seam/QtBackend.h"

#include <QCoreApplication>

#include <atomic>

namespace vd::ui {

namespace {

// A count rather than a flag, so nested processPendingEvents calls (a handler that itself delivers
// events) keep deliveringPendingEvents true until the outermost call returns.
int g_pendingDeliveries = 0; // processPendingEvents calls under way
// Set from a signal handler too: a lock-free atomic is safe there.
std::atomic<bool> g_endRequested = false;
static_assert(std::atomic<bool>::is_always_lock_free);

// A function-local static is constructed on first use, whatever order other translation units'
// statics call into the seam in; the title slot below works the same way.
std::shared_ptr<Backend>& installed()
{
    static std::shared_ptr<Backend> current;
    return current;
}

std::string& titleSlot()
{
    static std::string title = "Veldoran";
    return title;
}

bool isUrl(const std::string& target)
{
    for (const char* scheme : {"http:", "https:", "mailto:", "ftp:", "file:"}) {
        const std::string s = scheme;
        if (target.size() >= s.size()) {
            bool same = true;
            for (size_t i = 0; i < s.size() && same; ++i)
                same = std::tolower(static_cast<unsigned char>(target[i])) == s[i];
            if (same)
                return true;
        }
    }
    return false;
}

} // namespace

Backend::~Backend() = default;

void Backend::modelessCreated(Dialog&) {}

void Backend::dialogDestroyed(Dialog&) {}

void Backend::progress(const std::string&) {}

// The QtBackend is built only on the first fallback and then kept for the process, so
// installBackend(nullptr) returns to that same object.
Backend& backend()
{
    if (auto& current = installed())
        return *current;
    static QtBackend qt;
    return qt;
}

void installBackend(std::shared_ptr<Backend> replacement)
{
    installed() = std::move(replacement);
}

const std::string& applicationTitle()
{
    return titleSlot();
}

void setApplicationTitle(std::string title)
{
    titleSlot() = std::move(title);
}

int MessageBox(const std::string& text, const std::string& caption, unsigned style)
{
    // An empty caption takes the application title current at the call, so a later
    // setApplicationTitle changes later boxes.
    return backend().messageBox({text, caption.empty() ? applicationTitle() : caption, style});
}

int AfxMessageBox(const std::string& text, unsigned style)
{
    return MessageBox(text, applicationTitle(), style);
}

void MessageBeep()
{
    backend().beep();
}

void showProgress(const std::string& text)
{
    backend().progress(text);
}

ProcessResult runAndWait(const std::vector<std::string>& argv)
{
    // An empty argv or program name gives a default ProcessResult with started false and never
    // reaches the backend; editAndWait relies on this to report that no program is set.
    if (argv.empty() || argv.front().empty())
        return {};
    return backend().runProcess(argv);
}

bool editAndWait(const std::vector<std::string>& argv)
{
    const ProcessResult result = runAndWait(argv);
    if (!result.started) {
        // No program named at all (no editor set and none found) says so, not a name left blank.
        const std::string program = argv.empty() ? std::string() : argv.front();
        AfxMessageBox(program.empty() ? std::string("起動するプログラムが設定されていません")
                                      : "プログラムを起動できません: " + program,
                      MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // Example: an editor that exits after 300 ms (under 1500) is followed by the wait-for-OK box;
    // one that ran 5000 ms returns true with no box.
    if (result.elapsedMs < kReturnedAtOnceMs)
        AfxMessageBox(kEditDoneMessage, MB_OK | MB_ICONINFORMATION);
    return true;
}

int startProgram(const std::vector<std::string>& argv)
{
    // 0 is also what the backend returns for a failed start, so the caller sees both cases alike.
    if (argv.empty() || argv.front().empty())
        return 0;
    return backend().startProcess(argv);
}

bool endProgram(int handle)
{
    // endProgram(0) after a failed start is false without asking the backend.
    return handle > 0 && backend().endProcess(handle);
}

bool isProgramRunning(int handle)
{
    return handle > 0 && backend().processRunning(handle);
}

bool openWithDesktop(const std::string& target)
{
    if (target.empty())
        return false;
    return backend().openWithDesktop(isUrl(target) ? target : toLinuxForm(target));
}

std::int64_t nowMilliseconds()
{
    return backend().nowMilliseconds();
}

std::time_t time()
{
    const std::int64_t ms = nowMilliseconds();
    // Rounds toward negative infinity instead of truncating: 1999 ms gives 1 s, -1 ms gives -1 s,
    // -1001 ms gives -2 s.
    return static_cast<std::time_t>(ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000));
}

std::uint32_t GetTickCount()
{
    return backend().tickCount();
}

int startTimer(int intervalMs, std::function<void()> onTick)
{
    return backend().startTimer(intervalMs, std::move(onTick));
}

void stopTimer(int handle)
{
    if (handle > 0)
        backend().stopTimer(handle);
}

Size fullScreenSize()
{
    return backend().fullScreenSize();
}

Size screenSize()
{
    return backend().screenSize();
}

void processPendingEvents()
{
    // The guard object's destructor takes the count back down even when event delivery throws.
    struct Delivering {
        Delivering() { ++g_pendingDeliveries; }
        ~Delivering() { --g_pendingDeliveries; }
    } delivering;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

bool deliveringPendingEvents()
{
    return g_pendingDeliveries > 0;
}

bool endRequested()
{
    // Both accesses are sequentially consistent atomic operations, so a set from the signal
    // handler is seen by the next check.
    return g_endRequested;
}

void setEndRequested(bool requested)
{
    g_endRequested = requested;
}

bool chooseColour(std::uint32_t& colour, bool fullOpen)
{
    return backend().chooseColour(colour, fullOpen);
}

bool chooseFont(LogFont& font)
{
    return backend().chooseFont(font);
}

} // namespace vd::ui
