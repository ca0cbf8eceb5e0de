#pragma once
// Private (Qt): the pixels of a new 32-bit picture. A map-sized picture is hundreds of 4 KB
// pages, and each page's first touch is a page fault, costly on some machines (virtual ones
// above all); such pictures are placed where the kernel may back them with 2 MB pages instead.
#include <QImage>

namespace vd {

// An RGB32 image of the size, its pixels not yet set (a null image when there is no memory).
QImage newPicture(int width, int height);

} // namespace vd
