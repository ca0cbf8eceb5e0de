#pragma once
// A path too wide for the room it is shown in, shortened the way its reader still knows it: the
// start of its drive and folders as far as it fits, "…", and its whole file name with the folder
// mark before it. The width of a text is the caller's (a font's metrics, a device context's
// extents), so controls and lines drawn on the map shorten their paths alike.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vd {

// The width in pixels of a UTF-8 text.
using TextWidth = std::function<int(std::string_view)>;

// The path whole when it fits in `room` pixels, else its start (cut between characters), "…" and
// its file name. Text after the file name that holds no folder mark (a closing bracket) stays
// with the name. Nothing when no folder stands before the name or the name alone does not fit:
// the caller cuts such a text as it cuts its other texts.
std::optional<std::string> shortenedPath(std::string_view path, const TextWidth& width, int room);

} // namespace vd
