#pragma once
// The wait for another window's flock of a list file, and of the journal of its deletion: one
// wait serves every lock. A rewrite of a list holds its lock for milliseconds, so a lock still
// held after a few seconds belongs to a window that is stopped or stuck: the wait gives up then,
// and whoever waited writes nothing and tells the user. The list's lock and then its journal's
// are waited for within one bound together (waitLeft). While it waits, the user-interface thread
// runs the installed tick (the program keeps its windows painted, so that a dialog just closed
// does not stay on the map).
#include <chrono>
#include <functional>

namespace vd {

// How long a lock is waited for: far past any rewrite of the lists, short enough not to freeze.
inline constexpr std::chrono::milliseconds kLockHeldWait = std::chrono::seconds(3);

// What a wait runs every few tens of milliseconds on the thread that waits (nothing by default;
// the user interface installs a repaint of its windows, which does nothing off its own thread).
// Returns the tick it replaces.
std::function<void()> setLockWaitTick(std::function<void()> tick);

// Waits for the exclusive flock of the open file `fd` for at most `wait`, looking at it every
// millisecond. False when another still holds it then (nothing is locked, and nothing of the wait
// is left). A file system without locks counts as locked, as before locks were taken.
[[nodiscard]] bool lockExclusive(int fd, std::chrono::milliseconds wait = kLockHeldWait);

// What is left of a wait of `wait` begun at `began` (nothing once it is over).
std::chrono::milliseconds waitLeft(std::chrono::milliseconds wait, std::chrono::steady_clock::time_point began);

} // namespace vd
