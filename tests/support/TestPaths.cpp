#include "tests/support/TestPaths.h"

#include <stdexcept>

namespace vd::test {

std::string testDataDir() { return sourceDir() + "/tests/data"; }
std::string sampleDataDir() { return sourceDir() + "/data"; }
std::string sampleDataInputs() { return sourceDir() + "/tools/sampledata/inputs"; }

std::string fakeLibrary(std::string_view target)
{
    const auto& built = detail::fakeLibraries();
    // The map's std::less<> lets find take the string_view without building a string.
    const auto found = built.find(target);
    if (found == built.end())
        throw std::invalid_argument("no stand-in library is built as target " + std::string(target));
    return found->second;
}

} // namespace vd::test
