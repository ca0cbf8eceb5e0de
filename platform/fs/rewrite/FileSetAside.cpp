/*
 * Answers the first numbered ".del" name beside a file that nothing stands under yet.
 */
#include "platform/fs/rewrite/FileSetAside.h"

#include "platform/fs/FileSystem.h"

namespace vd {
namespace {

constexpr std::string_view kAsideTail = ".del";

} // namespace

std::optional<std::string> freeAsideName(const std::string& winPath, int namesTried)
{
    for (int n = 0; n < namesTried; ++n) {
        // For "a.txt" and n = 2 this tries "a.txt.2.del".
        std::string aside = winPath + "." + std::to_string(n) + std::string(kAsideTail);
        if (!pathExists(aside))
            return aside;
    }
    return std::nullopt;
}

} // namespace vd
