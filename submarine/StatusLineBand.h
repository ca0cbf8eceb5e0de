#pragma once
// A line of the window that reports the work in progress: each text written there replaces the
// one before whole (a shorter one leaves nothing of a longer one) and stays within the window's
// width, moved left and, wider than the window, cut at its end (a file's path in its folders).
// Taking a text away puts back what lay under it where the text still shows, so whatever was
// drawn over it since stays.
#include "platform/dc/ImageDc.h"

#include <optional>
#include <string>

class StatusLineBand {
public:
    // The band across the window (0 to width) whose texts' cells start at y = top, in the font
    // the device context holds at each write.
    StatusLineBand(vd::Dc& dc, int top, int width);

    // Writes the text at x, or further left when it would run past the window's right edge.
    void Write(int x, const std::string& text);
    // The same for a text that ends in a file's path: wider than the window, its folders are
    // shortened so that the file's name shows whole.
    void WritePath(int x, const std::string& text);
    // Takes the last text away.
    void Clear();

private:
    void Show(int x, const std::string& fitted);

    vd::Dc& dc_;
    int top_;
    int width_;
    // The last text's cell, what lay there before it and what it drew; empty when none shows.
    vd::Rect shown_{};
    std::optional<vd::ImageDc> under_;
    std::optional<vd::ImageDc> drawn_;
};
