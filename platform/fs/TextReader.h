#pragma once
// Reads a CP932 text file line by line: lines ending in CR LF or LF or not at all (the last one).
// As the old runtime's text mode did, a Ctrl-Z byte (0x1A) ends the text.
//
// A line keeps at most the reader's line limit in bytes and the rest of a longer line is passed
// over, so no file (a damaged one, a huge one without line ends) makes a reader hold more than
// one line's room. The default limit is far above any line of a text file the system reads or
// writes; a reader whose records have a length of their own sets that.
//
// readLine converts each line to UTF-8; readRawLine keeps its bytes, for fixed-column records
// that must be cut into fields before conversion (RawFields.h) and for lines kept to be written
// back unchanged (TextLines.h).
#include "platform/fs/FileSource.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vd {

class TextReader {
public:
    static constexpr std::size_t kDefaultLineLimit = std::size_t{1} << 20;

    [[nodiscard]] bool open(std::string_view winPath);
    void close() { source_.close(); }
    bool isOpen() const { return source_.isOpen(); }

    // The next line without its line end. False at the end of the text, or on a read error
    // (then failed() is true).
    [[nodiscard]] bool readLine(std::string& utf8);
    [[nodiscard]] bool readRawLine(std::string& cp932);
    // The same bytes as readRawLine, in place where the line lies whole in the read buffer: the
    // view holds until the next read.
    [[nodiscard]] bool readRawLine(std::string_view& cp932);
    bool failed() const { return source_.failed(); }
    // Once the text has ended: the bytes from the Ctrl-Z that ended it to the end of the file, as
    // they stand (empty when the file ended without one), so that a rewrite can keep them. False
    // on a read error, or when they are more than the line limit.
    [[nodiscard]] bool readPastEndMark(std::string& bytes);

    // The most bytes a line keeps (at least 1); the bytes after them up to the line's end are
    // skipped. lineCut() tells whether the last line read lost bytes so.
    void setLineLimit(std::size_t bytes) { lineLimit_ = bytes > 0 ? bytes : 1; }
    std::size_t lineLimit() const { return lineLimit_; }
    bool lineCut() const { return lineCut_; }

    // The byte offset of the next line, and a jump to one (fixed-length records are found by
    // offset).
    std::uint64_t position() const { return source_.position(); }
    [[nodiscard]] bool seek(std::uint64_t offset);

private:
    FileSource source_;
    std::size_t lineLimit_ = kDefaultLineLimit;
    bool lineCut_ = false;
    bool atEndMark_ = false;
    std::string spanning_; // a line the buffer did not hold whole
    // Where the buffered bytes are first an end mark (or end), found once per filling of the
    // buffer instead of once per line; markFree_ is false when the buffer changed since.
    bool markFree_ = false;
    const char* markFreeEnd_ = nullptr;
};

// Every line of a text file in UTF-8, or as its raw CP932 bytes, each within the default line
// limit; nullopt when the file cannot be opened or read.
[[nodiscard]] std::optional<std::vector<std::string>> readTextLines(std::string_view winPath);
[[nodiscard]] std::optional<std::vector<std::string>> readRawTextLines(std::string_view winPath);

// How many lines of a text file, as raw CP932 bytes, `counted` answers true for, past any bound a
// list keeps; 0 when the file cannot be opened.
[[nodiscard]] int countRawLines(std::string_view winPath, const std::function<bool(std::string_view)>& counted);

} // namespace vd
