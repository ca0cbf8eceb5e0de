#include "platform/ui/FontWarmUp.h"

#include <QApplication>
#include <QFontMetrics>
#include <QThread>

namespace vd::ui {

FontWarmUp::FontWarmUp(const std::string& sample)
{
    if (!QCoreApplication::instance())
        return;
    // Taken here: the worker only reads its own copies. A program without widgets measures in
    // the application's font.
    const QFont font = qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::font("QMenuBar")
                                                                                 : QGuiApplication::font();
    const QString text = QString::fromStdString(sample);
    worker_.reset(QThread::create([font, text] { QFontMetrics(font).horizontalAdvance(text); }));
    worker_->start();
}

FontWarmUp::~FontWarmUp()
{
    if (worker_)
        worker_->wait();
}

} // namespace vd::ui
