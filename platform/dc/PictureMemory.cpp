#include "platform/dc/PictureMemory.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

namespace vd {
namespace {

constexpr std::size_t kLargePage = std::size_t(2) << 20;

void release(void* pixels) { std::free(pixels); }

} // namespace

QImage newPicture(int width, int height)
{
    const std::size_t rowBytes = std::size_t(width) * 4;
    const std::size_t bytes = rowBytes * std::size_t(height);
    if (width <= 0 || height <= 0 || bytes < kLargePage)
        return QImage(width, height, QImage::Format_RGB32);
    // Whole large pages, aligned to them: only these can be backed by one.
    const std::size_t rounded = (bytes + kLargePage - 1) / kLargePage * kLargePage;
    void* pixels = nullptr;
    if (posix_memalign(&pixels, kLargePage, rounded) != 0)
        return QImage(width, height, QImage::Format_RGB32);
    // Only advice: without it (or where the kernel has no large pages) the picture is as before.
    madvise(pixels, rounded, MADV_HUGEPAGE);
    QImage image(static_cast<uchar*>(pixels), width, height, qsizetype(rowBytes), QImage::Format_RGB32, release,
                 pixels);
    if (image.isNull())
        std::free(pixels);
    return image;
}

} // namespace vd
