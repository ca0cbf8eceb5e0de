#include "platform/dc/FontWarmUp.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <atomic>
#include <system_error>

namespace vd {

namespace {
std::atomic<bool> started{false};
}

FontWarmUp::FontWarmUp()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()) || started.exchange(true))
        return;
    try {
        // The database's functions are safe from any thread; the drawing thread's first text
        // waits on the database's own lock until the helper is done.
        helper_ = std::thread([] { (void)QFontDatabase::families(); });
    } catch (const std::system_error&) {
        // No thread: the first text reads the database itself.
    }
}

FontWarmUp::~FontWarmUp()
{
    if (helper_.joinable())
        helper_.join();
}

} // namespace vd
