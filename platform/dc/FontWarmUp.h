#pragma once
// The toolkit reads its font database (all of fontconfig's configuration and the font list, some
// milliseconds) when a text is first measured or drawn. A drawing that ends in text after a long
// stretch without any (a mesh layer's legend after its cells) holds a FontWarmUp over that
// stretch: the database is read on a helper thread meanwhile, and the first text finds it ready.
// The destructor waits for the helper. Nothing starts without a GUI application, and only the
// first warm-up of a process starts anything.
#include <thread>

namespace vd {

class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

private:
    std::thread helper_;
};

} // namespace vd
