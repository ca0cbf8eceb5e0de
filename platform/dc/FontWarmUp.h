#pragma once
// The toolkit reads its font database (all of fontconfig's configuration and the font list, some
// milliseconds) when a text is first measured or drawn, and finds a fallback font for each script
// a text mixes. A stretch of work that comes before its first text (the program's start before the
// menu bar is measured, a mesh layer's cells before their legend) holds a FontWarmUp over it: that
// work is done on a helper thread meanwhile, and the first text finds it ready. The destructor
// waits for the helper. Nothing starts without a GUI application, and only the first warm-up of a
// process starts anything.
#include <memory>
#include <string>

namespace vd {

class HelperThread;

class FontWarmUp {
public:
    // `sample`: UTF-8 text with a character of each script the first texts mix, measured in the
    // application's font; with none, the database alone is read.
    explicit FontWarmUp(const std::string& sample = {});
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

private:
    std::unique_ptr<HelperThread> helper_;
};

} // namespace vd
