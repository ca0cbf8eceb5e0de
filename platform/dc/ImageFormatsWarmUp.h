#pragma once
// The toolkit's first picture read looks into every image plug-in to learn the formats it can
// read, about a millisecond and a half on a slow machine; the menu bar reads one (its overflow
// arrow) as it is made. The program's start holds an ImageFormatsWarmUp over the building of its
// document and frame: the plug-ins are looked into on a helper thread meanwhile. The destructor
// waits for the helper; nothing starts without a GUI application.
#include <memory>

namespace vd {

class HelperThread;

class ImageFormatsWarmUp {
public:
    ImageFormatsWarmUp();
    ~ImageFormatsWarmUp();
    ImageFormatsWarmUp(const ImageFormatsWarmUp&) = delete;
    ImageFormatsWarmUp& operator=(const ImageFormatsWarmUp&) = delete;

private:
    std::unique_ptr<HelperThread> helper_;
};

} // namespace vd
