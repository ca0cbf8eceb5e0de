#pragma once
// Where a page writes a line of its own over the window (the text page's heading, the picture
// page's caption line): from its place toward the window's right edge, clear of the view's
// buttons on its rows. A button standing where it starts, or leaving it too little room to keep
// its end, moves it past the button; it then has the stretch up to the next button or the edge.
#include "platform/dc/TextFit.h"

#include <functional>

class PageControls;

struct PlacedLabel {
    int left = 0;
    vd::FittedText fitted;
};

// The line fitted by `fit` to a width, in the first stretch of the client rows top to bottom,
// from `left` to `right`, between the buttons shown there, in which it keeps its end (whole,
// narrowed or shortened inside); else in the widest stretch, cut.
PlacedLabel PlaceLabelClearOfButtons(const PageControls& controls, int left, int right, int top, int bottom,
                                     const std::function<vd::FittedText(int width)>& fit);
