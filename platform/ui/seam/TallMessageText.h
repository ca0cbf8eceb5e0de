#pragma once
// A message box whose text is taller than its screen holds (a long list of files that could not
// go back under their names) shows the text in a scrolled area, so that the box, its buttons
// first, stays whole on the screen; a message that fits keeps Qt's own box. (Private to the
// platform.)
class QMessageBox;

namespace vd {

// Called once the box has its text and buttons, before it is shown.
void scrollTallMessageText(QMessageBox& box);

} // namespace vd
