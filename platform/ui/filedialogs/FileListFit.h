#pragma once
// The file dialog's detail list shows every column whole: the size, the kind and the date as wide
// as their words in the list's font, the name the room left; and the dialog widens, within its
// screen's work area, until the names of the folder shown fit too. Qt sizes the columns by fixed
// sample words and lets the last pass the list's edge. (Private to the platform.)
class QFileDialog;

namespace vd::ui {

void showColumnsWhole(QFileDialog& files);

} // namespace vd::ui
