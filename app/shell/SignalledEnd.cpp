#include "app/shell/SignalledEnd.h"

#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>

namespace {

// Closes a modal window (a message box) as soon as it is shown: from the next round of the loop
// it runs, so its own showing is over first.
class ModalCloser : public QObject {
public:
    ModalCloser() { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* window = static_cast<QWidget*>(watched);
            if (window->isWindow() && window->isModal())
                QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

SignalledEnd::SignalledEnd() = default;

SignalledEnd::~SignalledEnd() = default;

void SignalledEnd::begin()
{
    if (!watcher_)
        watcher_ = std::make_unique<ModalCloser>();
    if (QWidget* modal = QApplication::activeModalWidget())
        modal->close();
}
