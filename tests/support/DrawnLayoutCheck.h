#pragma once
// The layout check of what the program's view draws, as the dialog driver's check is of the
// dialogs: every text a drawing leaves on the window lies inside the window, clear of the view's
// buttons and other controls, and inside the box (a legend, a label's frame) it was written into;
// every button on the view holds its caption. While a ViewDrawRecording lives, each drawing of
// the view goes through a RecordingDc on its back buffer, which keeps every text with the cell it
// covers; the buttons are the view's own widgets as they stand.
#include "platform/dc/RecordingDc.h"

#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace drawncheck {

// The calls of one drawing of the view, in order.
using Drawing = std::vector<vd::RecordedCall>;

class ViewDrawRecording {
public:
    ViewDrawRecording();
    ~ViewDrawRecording();
    ViewDrawRecording(const ViewDrawRecording&) = delete;
    ViewDrawRecording& operator=(const ViewDrawRecording&) = delete;

    // The drawings since the last call (or since the recording began).
    std::vector<Drawing> takeDrawings();

private:
    std::shared_ptr<std::vector<Drawing>> drawings_;
};

// What a user cannot read whole on the view as it stands after these drawings: a text past the
// window's edge, under a control or out of its box (a text that its drawing covered again does
// not count), and a button too small for its caption. Empty when all is readable.
std::vector<std::string> drawnLayoutFaults(const std::vector<Drawing>& drawings, const QWidget& view);

} // namespace drawncheck
