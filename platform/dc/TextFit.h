#pragma once
// A text fitted to the room it has on a device context: lines drawn at a fixed place (a status
// line, a progress panel) whose text may be longer than the window or panel is wide, cut, or such
// a line that names a file, shortened in its folders instead; a short text that must show whole
// (a counter beside a box), written in a narrowed font; and a title in a box of its own, narrowed
// while it stays readable and else cut with "…".
#include "platform/dc/GdiObjects.h"

#include <string>
#include <string_view>
#include <vector>

namespace vd {

class Dc;

// The longest start of the text, cut between characters, that is at most `width` pixels wide in
// the font the device context holds; empty when not even one character fits.
std::string textFittingWidth(const Dc& dc, std::string_view text, int width);

// A line that names a file (a path, or a text that ends in one), as it fits in `width` pixels:
// whole, or with the path's folders shortened to the drive's start and "…" so that the file's
// name shows whole, as the controls of paths show them; cut as textFittingWidth cuts when not
// even the name fits.
std::string pathFittingWidth(const Dc& dc, std::string_view text, int width);

// The text as lines of at most `width` pixels each, in the font the device context holds, for a
// message written on the map whose whole must show: each line the longest start of the rest that
// fits (cut between characters, as textFittingWidth cuts), broken after the last blank, folder
// mark or Japanese comma or stop of its second half when it has one. Nothing of the text is
// dropped: the lines joined are the text. A line always holds one character at least.
std::vector<std::string> linesFittingWidth(const Dc& dc, std::string_view text, int width);

// The font the device context holds, or, when the text is wider than `width` pixels in it, that
// font narrowed (its characters' width reduced, its height kept) so that the whole text fits.
// The device context keeps its font.
Font fontFittingWidth(Dc& dc, std::string_view text, int width);

// A title for a box `width` pixels wide: whole in the font the device context holds when it fits;
// else whole in that font narrowed (fontFittingWidth), but to no less than `narrowestPercent` of
// its characters' width; else its longest start that fits with "…" after it, in the font so
// narrowed. The device context keeps its font.
struct FittedText {
    Font font;
    std::string text;
    bool endCut = false; // its end is lost (cut with "…" after its start)
};
FittedText titleFittingWidth(Dc& dc, std::string_view text, int width, int narrowestPercent);

// The same for a title that is a file's path followed by words about the file (a text page's
// heading: the file and its category): too wide in the narrowest font, it is shortened in the
// path's folders (as pathFittingWidth shortens them) so that the file's own name and the words
// show whole; only where not even they fit is its start cut with "…".
FittedText pathTitleFittingWidth(Dc& dc, std::string_view path, std::string_view words, int width,
                                 int narrowestPercent);

} // namespace vd
