#pragma once
// Controls whose texts are file paths (private to the platform): a path wider than its room
// shows its file name whole and as much of its drive and folders as fits, the rest elided in
// the middle. The label, the combo box's field and the list items of such controls, and
// what each shows, which the layout check reads.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyledItemDelegate>

class QAbstractItemView;
class QFontMetrics;

namespace vd {

// The path as it fits in `width` pixels: whole, or its start, "…" and its file name (with the
// folder mark before it); a file name that alone does not fit is elided in its middle.
QString elidedPath(const QString& path, const QFontMetrics& metrics, int width);

// A one-line label of a path.
class PathLabel : public QLabel {
public:
    explicit PathLabel(QWidget* parent);
    void setPath(const QString& path);
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showFitting();
    QString path_;
};

// The field of an editable combo box of paths: a path the program put there shows as it fits,
// the whole text only once the user clicks or types in the field to edit it.
class PathLineEdit : public QLineEdit {
public:
    explicit PathLineEdit(QWidget* parent);
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QRect textRect() const;
    bool editing_ = false;
};

// A combo box of paths: its field shows the chosen path as it fits. An editable one edits
// in a PathLineEdit.
class PathComboBox : public QComboBox {
public:
    explicit PathComboBox(QWidget* parent, bool editable);
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The items of a list of paths, each as it fits the list's width (the list does not scroll
// sideways).
class PathItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static void install(QAbstractItemView& view);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

// The room a list item's text has, and the text the item shows there.
int itemTextRoom(const QAbstractItemView& view);
QString shownItemText(const QAbstractItemView& view, const QString& text);

} // namespace vd
