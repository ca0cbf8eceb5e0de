#pragma once
// Work handed to a thread of its own while the caller goes on; the destructor waits for it.
#include <functional>
#include <memory>

class QThread;

namespace vd {

class HelperThread {
public:
    explicit HelperThread(std::function<void()> work);
    ~HelperThread();
    HelperThread(const HelperThread&) = delete;
    HelperThread& operator=(const HelperThread&) = delete;

private:
    std::unique_ptr<QThread> thread_;
};

} // namespace vd
