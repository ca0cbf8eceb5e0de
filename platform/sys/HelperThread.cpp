/*
 * Starts `work` on its own Qt thread at construction; the destructor waits until it returns.
 */
#include "platform/sys/HelperThread.h"

#include <QThread>

namespace vd {

HelperThread::HelperThread(std::function<void()> work) : thread_(QThread::create(std::move(work))) { thread_->start(); }

HelperThread::~HelperThread() { thread_->wait(); }

} // namespace vd
