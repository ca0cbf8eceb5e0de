#pragma once
// What tells two pictures of the program apart, for the tests that compare the screen with a
// fresh drawing: the pixels of an area that differ, but for those of a part left out.
#include <QImage>
#include <QRect>

#include <string>

namespace testsupport {

// The pixels of `area` that differ between two pictures, but for those of `except`: "" when none,
// else their count and bounds.
inline std::string PictureDifferences(const QImage& a, const QImage& b, const QRect& area, const QRect& except = {})
{
    if (a.size() != b.size())
        return "pictures of different sizes";
    int count = 0;
    QRect bounds;
    const QRect inside = area & a.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && !except.contains(x, y)) {
                ++count;
                bounds |= QRect(x, y, 1, 1);
            }
    if (count == 0)
        return "";
    return std::to_string(count) + " pixels in " + std::to_string(bounds.left()) + "," + std::to_string(bounds.top()) +
           " - " + std::to_string(bounds.right()) + "," + std::to_string(bounds.bottom());
}

} // namespace testsupport
