#include "platform/ui/FontWarmUp.h"

#include <QApplication>
#include <QFontMetrics>
#include <QThread>

namespace vd::ui {

FontWarmUp::FontWarmUp(const std::string& sample)
{
    if (!qApp)
        return;
    // Taken here: the worker only reads its own copies.
    const QFont font = QApplication::font("QMenuBar");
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
