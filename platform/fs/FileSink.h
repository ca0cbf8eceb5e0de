#pragma once
// A file opened for writing with a buffer of its own: the common ground of the text and binary
// writers. A failed write is remembered, so close() reports any failure since open(). Whatever
// fails, the file stays as it was: a replacement never takes the old file's place, and an append
// is taken back (the old length, a dropped end-of-text mark, a file the append made). A file the
// user marked read-only (no write bit for anyone) is neither replaced nor appended to: open() fails.
//
// Several windows may append to one file at once. An append is held until close(), which writes
// it in one go under an exclusive flock of the file, at the file's end as it is then; so appends
// never overlap, and a take-back removes only the bytes of its own append.
#include "platform/fs/WriteMode.h"

#include <string>
#include <string_view>
#include <sys/types.h>

namespace vd {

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
    // own and stays readable. A Ctrl-Z with bytes after it ends the text for every reader: what
    // is appended goes before it then (the file is replaced, keeping the mark and what follows it
    // byte for byte).
    bool startTextAppend();

    // Flushes and closes; a Replace then takes the old file's place. False when anything failed
    // since open(): the file is then as it was before (an append taken back).
    [[nodiscard]] bool close();
    // Closes without finishing: the temporary file of a Replace is removed, an append taken back.
    void abandon();

    // The Linux path written to (for a Replace, the file that close() replaces).
    const std::string& target() const { return target_; }

    // Whether the write failed because another window held the file's lock past the wait
    // (LockWait.h): nothing was written.
    bool lockBusy() const { return lockBusy_; }

private:
    bool flush();
    bool openReplacement();
    bool openAppend();
    // What the destructor does, before the sink is opened again.
    void release();
    // Locks the open file and keeps the lock in lock_ until the end of close() or abandon().
    bool holdLock();
    void releaseLock();
    bool closeReplacement();
    bool closeAppend();
    // Writes the held append at the end of the file as it is now (or before an inner Ctrl-Z).
    void commitAppend();
    void insertBeforeEndMark(off_t mark, off_t size);
    bool writeAt(off_t offset, std::string_view bytes);
    // Takes this append's own bytes back out of the locked file (through `fd`, a descriptor of
    // it): its length before the append again, an overwritten Ctrl-Z put back, a file the append
    // made removed.
    void takeBackAppend(int fd);

    int fd_ = -1;
    int lock_ = -1; // the same open file as fd_, holding its flock while fd_ is closed
    WriteMode mode_ = WriteMode::Replace;
    std::string target_;
    std::string temporary_;
    std::string buffer_;
    bool failed_ = false;
    bool lockBusy_ = false;
    // An append: whether it is text (startTextAppend), whether open() made the file, whether
    // it may read the file; from close() on the file's length before the append, the bytes the
    // append wrote and whether they took the place of a Ctrl-Z at the end.
    bool text_ = false;
    bool created_ = false;
    bool readable_ = false;
    off_t oldSize_ = 0;
    off_t written_ = 0;
    bool overwritesEndMark_ = false;
    dev_t device_ = 0;
    ino_t inode_ = 0;
};

} // namespace vd
