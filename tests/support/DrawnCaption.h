#pragma once
// What a push button really shows of its caption, for the layout checks: the button is drawn by
// its style twice, with its caption and without, in its font and state and wide enough for any
// caption; the pixels that differ are the caption's ink (with its icon, if any). The caption shows
// whole when that ink is no wider than the room the style gives the contents of the button as it
// stands (the style cuts a wider one at the edges of that room).
#include <QFont>
#include <QRect>

class QPushButton;

namespace drawncheck {

struct DrawnCaption {
    QRect ink;  // the caption's pixels on the wide button; empty for no caption
    QRect room; // the contents rectangle the style draws the caption in on the button as it stands
    bool whole() const { return ink.width() <= room.width(); }
};

// The caption as the button draws it; in another font when one is given.
DrawnCaption drawnCaption(const QPushButton& button);
DrawnCaption drawnCaption(const QPushButton& button, const QFont& font);

} // namespace drawncheck
