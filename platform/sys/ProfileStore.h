#pragma once
// The registry profile of the system (key Lxo\Veldoran) kept as an INI file. Sections and keys
// compare case-insensitively, as the registry did: a value stored as "System/Editer" is read
// and rewritten through "SYSTEM/editer". The file is read once per process and then read from
// memory; every write reaches the file at once, in one save of the whole file, and a write that
// would leave the file's values as they are does not touch it. Several windows of the program may
// share the file: a value a run writes back as it read it leaves another window's change alone.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vd {

struct ProfileEntry {
    std::string section;
    std::string key;
    std::string value;
    // The value is the one the run read (or started with), not one it set: when another program
    // has changed the entry since this process last read or wrote it, that change is kept and this
    // value is not written. An entry the file no longer holds is written.
    bool asRead = false;
};

class ProfileStore {
public:
    // The program's profile: $VELDORAN_PROFILE, else $XDG_CONFIG_HOME/Lxo/Veldoran.ini.
    ProfileStore();
    explicit ProfileStore(std::filesystem::path file);

    static std::filesystem::path defaultFile();
    const std::filesystem::path& file() const { return m_file; }

    // The program writes some five hundred values, the longest of them paths: a profile of
    // tens of kilobytes, a hundred or two with every list full of long paths. A larger file is no
    // profile of the program (a stray or damaged file) and is neither read nor written over: read
    // whole it would take memory without bound. At this size even a file of tiny entries is read
    // and written back in under a hundred megabytes. No save makes a larger file either: the next
    // start would read none of its settings.
    static constexpr std::uintmax_t kLargestFile = std::uintmax_t(1) << 20;

    // Why a write failed.
    enum class WriteFailure {
        Unwritten, // the file could not be written, or is there and cannot be read
        TooLarge,  // the file would have grown past kLargestFile: it was left as it was
    };

    // The stored value, or `defaultValue` when there is none. A stored empty text is a value.
    // An integer that is not a whole decimal number in the range of int reads as the default.
    int getInt(std::string_view section, std::string_view key, int defaultValue) const;
    std::string getString(std::string_view section, std::string_view key,
                          std::string_view defaultValue = {}) const;

    // False when the file could not be written, or would have grown past kLargestFile (it is
    // then left as it was), or a name is empty or holds "/" or "\".
    bool writeInt(std::string_view section, std::string_view key, int value);
    bool writeString(std::string_view section, std::string_view key, std::string_view value);
    // Several values in one save of the file (one wait for the disk instead of one per value).
    // False when the file could not be written or a name is refused (the others are written).
    bool writeAll(const std::vector<ProfileEntry>& entries);

    // Called with the file and the cause when a write to it fails, once until a write succeeds
    // again, so the many keys of one save tell it once. The program shows a message; none by
    // default.
    using WriteFailureHandler = std::function<void(const std::filesystem::path&, WriteFailure)>;
    static void setWriteFailureHandler(WriteFailureHandler handler);

    // Reads the file again when another program changed it since this process last read or wrote
    // it: for a caller about to act on what the file holds now (a list another window added to).
    void refresh() const;

    // Every profile file is read again at its next use: for a caller that rewrote one behind the
    // store's back (tests, fuzz targets). A write finds such a change itself.
    static void rereadFiles();

private:
    std::filesystem::path m_file;
};

} // namespace vd
