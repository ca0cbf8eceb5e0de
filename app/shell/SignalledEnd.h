#pragma once
// A termination signal asks for the end of a run that nobody may be watching: no message may hold
// the end waiting for an answer. From the signal on, the message on screen is closed, and so is
// each one shown later while the run starts or ends (a profile that cannot be written when the
// document goes is told on stderr as well, so nothing is lost in silence).
#include <memory>

class QObject;

class SignalledEnd {
public:
    SignalledEnd();
    ~SignalledEnd();
    SignalledEnd(const SignalledEnd&) = delete;
    SignalledEnd& operator=(const SignalledEnd&) = delete;

    // A signal came: closes the message on screen and every one shown from now on.
    void begin();
    // Whether a signal came.
    bool begun() const { return watcher_ != nullptr; }

private:
    std::unique_ptr<QObject> watcher_;
};
