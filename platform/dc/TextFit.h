#pragma once
// A text cut to the room it has on a device context: lines drawn at a fixed place (a status line,
// a progress panel) whose text may be longer than the window or panel is wide.
#include <string>
#include <string_view>

namespace vd {

class Dc;

// The longest start of the text, cut between characters, that is at most `width` pixels wide in
// the font the device context holds; empty when not even one character fits.
std::string textFittingWidth(const Dc& dc, std::string_view text, int width);

} // namespace vd
