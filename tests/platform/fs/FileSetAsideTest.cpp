// A file moved out of its name while its list is rewritten: beside it under the first free
// "<name>.<n>.del", nothing to move when there is no file.
#include "platform/fs/FileSetAside.h"
#include "tests/platform/fs/FsTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace fs = std::filesystem;
using namespace vd::test;

TEST(FileSetAside, MovesTheFileToAFreeNameBesideIt)
{
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> prepare;
        const char* aside; // "" nothing moved
    };
    const Case cases[] = {
        {"a file", [](const fs::path& f) { writeBytes(f / "Atlas2.plt", "set"); }, "Atlas2.plt.0.del"},
        {"the first name taken",
         [](const fs::path& f) {
             writeBytes(f / "Atlas2.plt", "set");
             writeBytes(f / "Atlas2.plt.0.del", "left over");
         },
         "Atlas2.plt.1.del"},
        {"no file", [](const fs::path&) {}, ""},
        {"a folder", [](const fs::path& f) { fs::create_directories(f / "Atlas2.plt"); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = scratchFolder() / "aside" / c.name;
        fs::create_directories(folder);
        c.prepare(folder);
        const std::optional<std::string> aside = vd::setFileAside(win(folder / "Atlas2.plt"));
        ASSERT_TRUE(aside.has_value());
        if (*c.aside == '\0') {
            EXPECT_EQ(*aside, "");
            continue;
        }
        EXPECT_EQ(*aside, win(folder / c.aside));
        EXPECT_FALSE(fs::exists(folder / "Atlas2.plt"));
        EXPECT_EQ(readBytes(folder / c.aside), "set");
    }
}
