/*
 * Replaces the file dialog's size, kind and date texts with Japanese ones and gives every column a
 * Japanese header, through an identity proxy over the dialog's file system model. Display text of
 * the name column, and every other role, come from the source model unchanged.
 */
#include "platform/ui/filedialogs/FileDialogColumns.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QLocale>

namespace vd::ui {

namespace {

QLocale japanese() { return QLocale(QLocale::Japanese, QLocale::Japan); }

} // namespace

// The proxy is parented to the dialog, so the dialog owns it.
void useJapaneseColumns(QFileDialog& files) { files.setProxyModel(new FileDialogColumns(&files)); }

QString entryKind(const QFileInfo& entry)
{
    if (entry.isDir())
        return QStringLiteral("フォルダー");
    const QString suffix = entry.suffix();
    // The kind is the upper-cased suffix before the word for file, so "report.pdf" shows "PDF" and
    // that word; no suffix gives the word alone.
    return suffix.isEmpty() ? QStringLiteral("ファイル") : suffix.toUpper() + QStringLiteral(" ファイル");
}

QString entrySize(qint64 bytes)
{
    // One decimal in units of 1024: 1536 bytes shows as 1.5 KB.
    return japanese().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

QString entryDate(const QDateTime& modified) { return japanese().toString(modified, QLocale::ShortFormat); }

QVariant FileDialogColumns::data(const QModelIndex& index, int role) const
{
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    // Without a file system model as the source, there is no entry to read, so everything passes
    // through.
    if (role != Qt::DisplayRole || !files || !index.isValid() || index.column() == kNameColumn)
        return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    const QFileInfo entry = files->fileInfo(source);
    switch (index.column()) {
    case kSizeColumn:
        // A folder has no size of its own, as the model shows it.
        return entry.isDir() ? QString() : entrySize(files->size(source));
    case kKindColumn:
        return entryKind(entry);
    case kDateColumn:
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
    case kNameColumn:
        return QStringLiteral("名前");
    case kSizeColumn:
        return QStringLiteral("サイズ");
    case kKindColumn:
        return QStringLiteral("種類");
    case kDateColumn:
        return QStringLiteral("更新日時");
    default:
        return QIdentityProxyModel::headerData(section, orientation, role);
    }
}

} // namespace vd::ui
