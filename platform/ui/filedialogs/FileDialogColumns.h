#pragma once
// The columns of the file dialog's list in the program's language whatever the user's locale: the
// kind of each entry, its size and its date in Japanese, and the columns' titles. Qt words them
// after the system locale (and has no Japanese for a folder's kind). (Private to the platform.)
#include <QDateTime>
#include <QFileInfo>
#include <QIdentityProxyModel>

class QFileDialog;

namespace vd::ui {

// The file-system model's columns.
enum FileColumn { kNameColumn, kSizeColumn, kKindColumn, kDateColumn };

// Puts the columns below between the dialog and its file-system model.
void useJapaneseColumns(QFileDialog& files);

// Stands between the file dialog and its file-system model (QFileDialog::setProxyModel).
class FileDialogColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
};

// The words of one column for an entry: its kind ("フォルダー", "TXT ファイル"), its size
// ("5 バイト", "1.2 KB"), its date ("2026/12/15 9:05").
QString entryKind(const QFileInfo& entry);
QString entrySize(qint64 bytes);
QString entryDate(const QDateTime& modified);

} // namespace vd::ui
