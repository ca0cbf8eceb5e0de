#include "platform/ui/filedialogs/FileDialogColumns.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QTreeView>

namespace vd::ui {

namespace {

// The file-system model's columns.
enum Column { kName, kSize, kKind, kDate };

QLocale japanese() { return QLocale(QLocale::Japanese, QLocale::Japan); }

} // namespace

void useJapaneseColumns(QFileDialog& files)
{
    files.setProxyModel(new FileDialogColumns(&files));
    // The name takes the room left; the other columns show their words whole.
    if (auto* details = files.findChild<QTreeView*>(QStringLiteral("treeView")))
        for (int column : {kSize, kKind, kDate})
            details->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

QString entryKind(const QFileInfo& entry)
{
    if (entry.isDir())
        return QStringLiteral("フォルダー");
    const QString suffix = entry.suffix();
    return suffix.isEmpty() ? QStringLiteral("ファイル") : suffix.toUpper() + QStringLiteral(" ファイル");
}

QString entrySize(qint64 bytes)
{
    return japanese().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

QString entryDate(const QDateTime& modified) { return japanese().toString(modified, QLocale::ShortFormat); }

QVariant FileDialogColumns::data(const QModelIndex& index, int role) const
{
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || !index.isValid() || index.column() == kName)
        return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    const QFileInfo entry = files->fileInfo(source);
    switch (index.column()) {
    case kSize:
        // A folder has no size of its own, as the model shows it.
        return entry.isDir() ? QString() : entrySize(files->size(source));
    case kKind:
        return entryKind(entry);
    case kDate:
        return entryDate(files->lastModified(source));
    default:
        return QIdentityProxyModel::data(index, role);
    }
}

QVariant FileDialogColumns::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QIdentityProxyModel::headerData(section, orientation, role);
    switch (section) {
    case kName: return QStringLiteral("名前");
    case kSize: return QStringLiteral("サイズ");
    case kKind: return QStringLiteral("種類");
    case kDate: return QStringLiteral("更新日時");
    default: return QIdentityProxyModel::headerData(section, orientation, role);
    }
}

} // namespace vd::ui
