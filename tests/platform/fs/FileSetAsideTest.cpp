// The name a file moves to while its list is rewritten: beside it, the first "<name>.<n>.del"
// that no file or folder has in any letter case.
#include "platform/fs/rewrite/FileSetAside.h"
#include "tests/platform/fs/FsTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace fs = std::filesystem;
using namespace vd::test;

// Each case builds its own folder, asks for a set-aside name for Atlas2.plt there, and compares
// the whole path in Windows form.
TEST(FileSetAside, TheFirstFreeNameBesideTheFile)
{
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> prepare;
        // Only numbers 0 up to namesTried - 1 are tried, so with 2 only .0.del and .1.del are
        // looked at.
        int namesTried;
        const char* aside; // "" none free
    };
    const Case cases[] = {
        {"a file", [](const fs::path& f) { writeBytes(f / "Atlas2.plt", "set"); }, 100, "Atlas2.plt.0.del"},
        {"the first name taken by a file",
         [](const fs::path& f) {
             writeBytes(f / "Atlas2.plt", "set");
             // With .0.del taken, the answer moves on to .1.del.
             writeBytes(f / "Atlas2.plt.0.del", "left over");
         },
         100, "Atlas2.plt.1.del"},
        {"the first taken by a folder in another case",
         [](const fs::path& f) { fs::create_directories(f / "ATLAS2.PLT.0.DEL"); }, 100, "Atlas2.plt.1.del"},
        {"every name tried taken",
         [](const fs::path& f) {
             // Atlas2.plt itself need not exist for a name to be worked out beside it.
             writeBytes(f / "Atlas2.plt.0.del", "left over");
             writeBytes(f / "Atlas2.plt.1.del", "left over");
         },
         2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = scratchFolder() / "aside" / c.name;
        // Clearing the case's folder first keeps entries left by an earlier run from taking names.
        fs::remove_all(folder);
        fs::create_directories(folder);
        c.prepare(folder);
        const std::optional<std::string> aside = vd::freeAsideName(win(folder / "Atlas2.plt"), c.namesTried);
        // An empty expected name stands for no free name.
        if (*c.aside == '\0') {
            EXPECT_FALSE(aside.has_value());
            continue;
        }
        // ASSERT ends the test here, so the empty optional is never read below.
        ASSERT_TRUE(aside.has_value());
        EXPECT_EQ(*aside, win(folder / c.aside));
    }
}
