#pragma once
// Writes a CP932 text file with CR LF line ends (see WriteMode.h for Replace and the two
// appends). A write that fails is remembered: close() reports every failure since open(), so a
// caller may check only open() and close().
#include "platform/fs/FileSink.h"
#include "platform/fs/WriteMode.h"

#include <string_view>

namespace vd {

class TextWriter {
public:
    [[nodiscard]] bool open(std::string_view winPath, WriteMode mode);

    // A line in UTF-8, converted to CP932 (a character CP932 lacks becomes "?"), then CR LF.
    bool writeLine(std::string_view utf8);
    // A line of CP932 bytes written as they stand (a line read raw and left unchanged), then CR LF.
    bool writeRawLine(std::string_view cp932);
    // Text without a line end.
    bool write(std::string_view utf8);
    // Bytes written as they stand.
    bool writeRaw(std::string_view bytes) { return sink_.write(bytes); }

    // Finishes the file; for a Replace the new file takes the old one's place only now.
    [[nodiscard]] bool close() { return sink_.close(); }
    // Stops without finishing: the file stays as it was (a Replace is dropped, an append taken back).
    void abandon() { sink_.abandon(); }

    // Whether close() failed because another window held the file's lock past the wait.
    bool lockBusy() const { return sink_.lockBusy(); }

private:
    FileSink sink_;
};

} // namespace vd
