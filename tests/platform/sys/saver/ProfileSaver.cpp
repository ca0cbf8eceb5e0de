// A window of the program reduced to its profile: reads the profile as a start does, says so on
// standard output, waits for the end of standard input (the word to end, given to several at
// once) and writes its settings back as an ending window does: the one key it changed, every
// other as it read it.
//   profile-saver <profile> <section> <key count> <changed key> <new value>
#include "platform/sys/ProfileStore.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 6)
        return 2;
    const vd::ProfileStore profile{std::filesystem::path(argv[1])};
    const std::string section = argv[2];
    const int keys = std::atoi(argv[3]);
    const std::string changed = argv[4];
    std::vector<vd::ProfileEntry> entries;
    for (int n = 0; n < keys; ++n) {
        const std::string key = "Key" + std::to_string(n);
        entries.push_back({section, key, profile.getString(section, key), true});
    }
    if (::write(STDOUT_FILENO, "r", 1) != 1)
        return 2;
    char ignored;
    while (::read(STDIN_FILENO, &ignored, 1) > 0) {
    }
    for (vd::ProfileEntry& entry : entries)
        if (entry.key == changed)
            entry = {section, changed, argv[5], false};
    return vd::ProfileStore(profile.file()).writeAll(entries) ? 0 : 1;
}
