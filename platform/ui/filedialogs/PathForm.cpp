/*
 * Converts paths between Linux and Windows form through the file layer's drive lookups, with a
 * plain re-slashing fallback when a lookup gives nothing.
 */
#include "platform/ui/filedialogs/PathForm.h"

#include "platform/fs/PathResolver.h"

#include <algorithm>

namespace vd::ui {

std::string toWindowsForm(const std::string& linuxPath)
{
    if (auto windows = toWindowsPath(linuxPath))
        return *windows;
    // No drive root matched, so "/tmp/a" becomes "Z:\tmp\a".
    std::string out = "Z:" + linuxPath;
    std::replace(out.begin(), out.end(), '/', '\\');
    return out;
}

std::string toLinuxForm(const std::string& windowsPath)
{
    if (auto resolved = resolvePath(windowsPath))
        return *resolved;
    if (auto partial = resolveExistingPart(windowsPath)) {
        std::string out = partial->existing;
        for (const auto& component : partial->missing) {
            // The missing components follow the resolved existing part, with exactly one slash
            // before each.
            if (out.empty() || out.back() != '/')
                out += '/';
            out += component;
        }
        return out;
    }
    std::string out = windowsPath;
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

std::string keptFileForm(const std::string& named)
{
    // A name that does not start with "/" but holds a ":" has a drive or scheme, so it is kept as
    // given.
    if (named.empty() || (named.front() != '/' && named.find(':') != std::string::npos))
        return named;
    return toWindowsForm(named);
}

} // namespace vd::ui
