#include "platform/dc/FontWarmUp.h"

#include "platform/sys/HelperThread.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>

#include <atomic>

namespace vd {

namespace {
std::atomic<bool> started{false};
}

FontWarmUp::FontWarmUp(const std::string& sample)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()) || started.exchange(true))
        return;
    // The database's functions are safe from any thread; the first text of the thread that waits
    // for this one waits on the database's own lock until the helper is done. The helper reads
    // only its own copies.
    const QFont font = QGuiApplication::font();
    const QString text = QString::fromStdString(sample);
    helper_ = std::make_unique<HelperThread>([font, text] {
        if (text.isEmpty())
            (void)QFontDatabase::families();
        else
            QFontMetrics(font).horizontalAdvance(text);
    });
}

FontWarmUp::~FontWarmUp() = default;

} // namespace vd
