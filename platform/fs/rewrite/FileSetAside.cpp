#include "platform/fs/rewrite/FileSetAside.h"

#include "platform/fs/FileSystem.h"
#include "platform/fs/NameFolding.h"

namespace vd {
namespace {

constexpr std::string_view kAsideTail = ".del";

} // namespace

std::optional<std::string> freeAsideName(const std::string& winPath, int namesTried)
{
    for (int n = 0; n < namesTried; ++n) {
        std::string aside = winPath + "." + std::to_string(n) + std::string(kAsideTail);
        if (!pathExists(aside))
            return aside;
    }
    return std::nullopt;
}

bool isAsideName(std::string_view name)
{
    const std::string folded = foldName(name);
    if (!folded.ends_with(kAsideTail))
        return false;
    const std::string_view rest = std::string_view(folded).substr(0, folded.size() - kAsideTail.size());
    const std::size_t dot = rest.rfind('.');
    const std::string_view number = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
    return dot != std::string_view::npos && dot > 0 && !number.empty() &&
           number.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace vd
