/*
 * Holds the list's lock for the look's lifetime, unless this thread holds it already.
 */
#include "platform/fs/rewrite/ListLook.h"

#include "platform/fs/PathResolver.h"

#include <string>

namespace vd {

ListLook::ListLook(std::string_view winPath, std::chrono::milliseconds wait)
{
    const std::optional<std::string> linuxPath = resolvePath(winPath);
    // A path that does not resolve takes no lock, so busy() answers false.
    if (linuxPath && !AppendLock::heldOnThisThread(*linuxPath))
        lock_.emplace(*linuxPath, kReplacedNameWait, wait);
}

bool ListLook::busy() const
{
    return lock_ && (lock_->state() == AppendLock::State::Busy || lock_->state() == AppendLock::State::Moving);
}

} // namespace vd
