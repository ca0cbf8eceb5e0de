#include "platform/dc/PictureMemory.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace vd {
namespace {

constexpr std::size_t kLargePage = std::size_t(2) << 20;

// The memory of a large picture, and how much of it there is.
struct Block {
    void* pixels;
    std::size_t bytes;
};

// The memory of released pictures is kept for the next ones of that size (a map redrawn makes
// the same pictures again), up to a few; pages already touched fault no more. With
// AddressSanitizer it goes back at once, so that a use after the end is seen.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kKept = 0;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr std::size_t kKept = 0;
#else
constexpr std::size_t kKept = 2;
#endif
#else
constexpr std::size_t kKept = 2;
#endif

std::mutex& keptMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Never destroyed: a picture may be released during the program's exit.
std::vector<Block>& kept()
{
    static auto* blocks = new std::vector<Block>;
    return *blocks;
}

void* takeKept(std::size_t bytes)
{
    const std::lock_guard lock(keptMutex());
    std::vector<Block>& blocks = kept();
    for (auto it = blocks.begin(); it != blocks.end(); ++it) {
        if (it->bytes == bytes) {
            void* pixels = it->pixels;
            blocks.erase(it);
            return pixels;
        }
    }
    return nullptr;
}

void release(void* info)
{
    auto* block = static_cast<Block*>(info);
    {
        const std::lock_guard lock(keptMutex());
        if (kept().size() < kKept) {
            kept().push_back(*block);
            delete block;
            return;
        }
    }
    std::free(block->pixels);
    delete block;
}

} // namespace

QImage newPicture(int width, int height)
{
    const std::size_t rowBytes = std::size_t(width) * 4;
    const std::size_t bytes = rowBytes * std::size_t(height);
    if (width <= 0 || height <= 0 || bytes < kLargePage)
        return QImage(width, height, QImage::Format_RGB32);
    // Whole large pages, aligned to them: only these can be backed by one.
    const std::size_t rounded = (bytes + kLargePage - 1) / kLargePage * kLargePage;
    void* pixels = takeKept(rounded);
    if (!pixels) {
        if (posix_memalign(&pixels, kLargePage, rounded) != 0)
            return QImage(width, height, QImage::Format_RGB32);
        // Only advice: without it (or where the kernel has no large pages) the picture is as
        // before.
        madvise(pixels, rounded, MADV_HUGEPAGE);
    }
    auto* block = new Block{pixels, rounded};
    QImage image(static_cast<uchar*>(pixels), width, height, qsizetype(rowBytes), QImage::Format_RGB32, release, block);
    if (image.isNull())
        release(block);
    return image;
}

} // namespace vd
