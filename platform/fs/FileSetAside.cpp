#include "platform/fs/FileSetAside.h"

#include "platform/fs/FileSystem.h"

namespace vd {

std::optional<std::string> setFileAside(const std::string& winPath, int namesTried)
{
    if (!fileExists(winPath))
        return std::string();
    for (int n = 0; n < namesTried; ++n) {
        const std::string aside = winPath + "." + std::to_string(n) + ".del";
        if (renamePath(winPath, aside))
            return aside;
        if (!pathExists(aside))
            return std::nullopt; // the file cannot be moved, not just this name taken
    }
    return std::nullopt;
}

} // namespace vd
