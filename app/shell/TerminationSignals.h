#pragma once
// SIGTERM, SIGINT and SIGHUP end the program through its normal shut-down path (windows closed, the
// event loop left, destructors run) instead of killing it on the spot. The signal handler only
// asks for the end (vd::ui::endRequested, which a long command checks at each file or step) and
// writes to a pipe; the event loop reads it and runs the action. During the start (its reads come
// before the event loop runs, and the first map's in its first rounds) a signal that the loop has
// not taken up within a few seconds is not waited for: it then ends the process as its default
// action does.
#include <functional>
#include <memory>

class TerminationSignals {
public:
    // Handles the signals while the object lives; one object per process.
    explicit TerminationSignals(std::function<void()> onSignal);
    ~TerminationSignals(); // the previous action again: a second signal during shut-down kills

    // The start is over (the first map is drawn): from now on a signal waits for the event loop,
    // which a running long command returns to at its next step, so the run ends the normal way
    // with its settings written.
    static void startIsOver();

    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
