#include "platform/ui/filedialogs/FileListFit.h"

#include "platform/ui/dialogs/DialogWorkArea.h"
#include "platform/ui/filedialogs/FileDialogColumns.h"

#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QMargins>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

namespace vd::ui {

namespace {

// The width the list's shown columns need for their words, titles included.
int wordsWidth(const QTreeView& list)
{
    const QHeaderView& header = *list.header();
    const QAbstractItemView& items = list; // QTreeView hides the measure its header uses
    int width = 0;
    for (int column = 0; column < header.count(); ++column)
        if (!header.isSectionHidden(column))
            width += std::max(header.sectionSizeHint(column), items.sizeHintForColumn(column));
    return width;
}

// Widens the list's window by the room its columns lack, as far as the work area allows: measured
// again once the list has laid out what changed. The folder's entries arrive a batch at a time,
// their sizes and dates later, and a scroll bar that comes with them narrows the list; a window
// the user made narrower is left so until the entries change.
class ColumnFit : public QObject {
public:
    explicit ColumnFit(QTreeView& list) : QObject(&list), list_(list)
    {
        refit_.setSingleShot(true);
        refit_.setInterval(0);
        connect(&refit_, &QTimer::timeout, this, &ColumnFit::widen);
        const QAbstractItemModel* model = list.model();
        connect(model, &QAbstractItemModel::rowsInserted, this, &ColumnFit::measureAgain);
        connect(model, &QAbstractItemModel::dataChanged, this, &ColumnFit::measureAgain);
        connect(model, &QAbstractItemModel::layoutChanged, this, &ColumnFit::measureAgain);
        connect(model, &QAbstractItemModel::modelReset, this, &ColumnFit::measureAgain);
        list.viewport()->installEventFilter(this);
        refit_.start();
    }

    void measureAgain() { refit_.start(); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize) {
            // The list narrowed inside a window of the same width: a scroll bar came.
            if (list_.window()->width() == windowWidth_)
                measureAgain();
            windowWidth_ = list_.window()->width();
        }
        return false;
    }

private:
    void widen()
    {
        if (!list_.isVisible())
            return;
        QWidget& window = *list_.window();
        const int lacking = wordsWidth(list_) - list_.viewport()->width();
        const QMargins frame = expectedFrame(window);
        const int most =
            workAreaFor(window.frameGeometry(), window.parentWidget()).width() - frame.left() - frame.right();
        const int wanted = std::min(window.width() + lacking, most);
        if (wanted <= window.width())
            return;
        // The width asked for: a shown window takes it once the platform has placed it.
        windowWidth_ = wanted;
        window.resize(wanted, window.height());
        keepInWorkArea(window);
    }

    QTreeView& list_;
    QTimer refit_;
    int windowWidth_ = -1;
};

} // namespace

void showColumnsWhole(QFileDialog& files)
{
    auto* list = files.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!list)
        return;
    QHeaderView& header = *list->header();
    header.setStretchLastSection(false);
    header.setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
    for (int column : {kSizeColumn, kKindColumn, kDateColumn})
        header.setSectionResizeMode(column, QHeaderView::ResizeToContents);
    auto* fit = new ColumnFit(*list);
    // A folder entered again shows entries the model holds already: no batch arrives.
    QObject::connect(&files, &QFileDialog::directoryEntered, fit, &ColumnFit::measureAgain);
}

} // namespace vd::ui
