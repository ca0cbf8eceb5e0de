#pragma once
// Where the tests find this checkout's files, the build tree's program and libraries, and the
// stand-in libraries. The folders come from one source generated into the build tree, so no
// compile line carries them: a clone at another path recompiles that one file only.
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace vd::test {

std::string sourceDir();        // the checkout's top folder
std::string binDir();           // the build tree's bin/: program, libraries, bundled data
std::string testDataDir();      // tests/data: the tests' small fixtures
std::string sampleDataDir();    // data/: the bundled sample data of the checkout
std::string sampleDataInputs(); // tools/sampledata/inputs: the converter's hand-made inputs

// The file of the stand-in library built as CMake target `target` (vd_fake_library); throws
// std::invalid_argument for a target the build did not register.
std::string fakeLibrary(std::string_view target);

namespace detail {
// Generated: the registered stand-in targets and their files.
const std::map<std::string, std::string, std::less<>>& fakeLibraries();
} // namespace detail

} // namespace vd::test
