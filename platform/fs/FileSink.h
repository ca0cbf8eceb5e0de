#pragma once
// A file opened for writing with a buffer of its own: the common ground of the text and binary
// writers. A failed write is remembered, so close() reports any failure since open(). Whatever
// fails, the file stays as it was: a replacement never takes the old file's place, and an append
// is taken back (the old length, a dropped end-of-text mark, a file the append made).
#include "platform/fs/WriteMode.h"

#include <string>
#include <string_view>
#include <sys/types.h>

namespace vd {

// Removes the temporary files of replacements that an ended run left behind (killed mid-save)
// in a folder, given as a Linux path, and in the folders directly inside it. Only the names this
// writer makes (".<name>.<16 hex digits>.tmp") are touched.
void removeLeftReplacements(const std::string& linuxFolder);

class FileSink {
public:
    FileSink() = default;
    ~FileSink(); // closes an append; an unclosed Replace is abandoned (the old file stays)
    FileSink(const FileSink&) = delete;
    FileSink& operator=(const FileSink&) = delete;

    [[nodiscard]] bool open(std::string_view winPath, WriteMode mode);
    // The same for a file named by its Linux path as it stands (no case-insensitive match).
    [[nodiscard]] bool openLinuxPath(std::string linuxPath, WriteMode mode);
    bool isOpen() const { return fd_ >= 0; }

    // False once any write has failed.
    bool write(std::string_view bytes);

    // Appending text: what is appended takes the place of a Ctrl-Z that ends the old text, and a
    // last line without its line end gets CR LF first, so what is appended starts a line of its
    // own and stays readable.
    bool startTextAppend();

    // Flushes and closes; a Replace then takes the old file's place. False when anything failed
    // since open(): the file is then as it was before (an append taken back).
    [[nodiscard]] bool close();
    // Closes without finishing: the temporary file of a Replace is removed, an append taken back.
    void abandon();

    // The Linux path written to (for a Replace, the file that close() replaces).
    const std::string& target() const { return target_; }

private:
    bool flush();
    bool openReplacement();
    bool openAppend();
    // What the destructor does, before the sink is opened again.
    void release();
    // Puts the appended file back as it was at open(), through `fd` (the open file, or the same
    // file opened again).
    void takeBackAppend(int fd);
    // takeBackAppend for a file already closed, found again by its path.
    void takeBackClosedAppend();

    int fd_ = -1;
    WriteMode mode_ = WriteMode::Replace;
    std::string target_;
    std::string temporary_;
    std::string buffer_;
    bool failed_ = false;
    // An append: the file's length at open(), whether open() made it, and whether a Ctrl-Z at its
    // end is being written over (startTextAppend).
    off_t oldSize_ = 0;
    bool created_ = false;
    bool overwritesEndMark_ = false;
    dev_t device_ = 0;
    ino_t inode_ = 0;
};

} // namespace vd
