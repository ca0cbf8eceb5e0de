#pragma once
// A line of the window that reports the work in progress: each text written there replaces the
// one before whole (a shorter one leaves nothing of a longer one), stays within the window's
// width, and when the work ends the band shows again what lay under it before the first text.
#include "platform/dc/ImageDc.h"

#include <string>

class StatusLineBand {
public:
    // The band across the window (0 to width) whose texts' cells start at y = top, in the font
    // the device context holds now; what lies there now is kept.
    StatusLineBand(vd::Dc& dc, int top, int width);

    // Writes the text at x, or further left when it would run past the window's right edge.
    void Write(int x, const std::string& text);
    // Shows again what lay under the band before.
    void Clear();

private:
    vd::Dc& dc_;
    int top_;
    int width_;
    int height_;
    vd::ImageDc under_;
};
