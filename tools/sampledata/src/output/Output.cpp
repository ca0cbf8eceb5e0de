/*
 * Converts text between UTF-8 and CP932 through iconv, appends CR LF lines to a ByteBuffer, and
 * moves whole files between disk and memory as raw bytes. Writers build a buffer with toCp932 and
 * appendLine and hand it to writeFile; readers use readFile or readLines, and fromCp932 turns the
 * bytes read back into UTF-8.
 */
#include "tools/sampledata/src/output/Output.h"

#include <iconv.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace sampledata {

namespace {

// Converts in a single iconv call into room of twice the input size plus 4 bytes. Any iconv
// failure throws instead of substituting a character, including a character with no form in the
// target or running out of output room.
std::string convert(const std::string& text, const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error(std::string("iconv: no ") + from + " to " + to);
  // iconv takes a non-const input pointer, so the text is copied to get a writable buffer.
  std::string in = text;
  std::string out(in.size() * 2 + 4, '\0');
  char* inPtr = in.data();
  size_t inLeft = in.size();
  char* outPtr = out.data();
  size_t outLeft = out.size();
  const size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  if (rc == static_cast<size_t>(-1)) throw std::runtime_error(std::string("no ") + to + " form of: " + text);
  // outLeft is the room iconv did not fill. For example, 10 input bytes give 24 bytes of room; if
  // 6 are written, outLeft is 18 and the result is cut to 6.
  out.resize(out.size() - outLeft);
  return out;
}

}  // namespace

std::string toCp932(const std::string& utf8) { return convert(utf8, "CP932", "UTF-8"); }

std::string fromCp932(const std::string& cp932) { return convert(cp932, "UTF-8", "CP932"); }

// The line end is always CR LF on every platform, because the bytes go straight into the buffer.
void appendLine(ByteBuffer* buffer, const std::string& cp932Line) {
  buffer->text(cp932Line);
  buffer->text("\r\n");
}

void writeFile(const std::string& path, const ByteBuffer& buffer) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  // Binary mode keeps CR LF unchanged, and trunc drops any longer old content.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(buffer.bytes().data(), static_cast<std::streamsize>(buffer.size()));
  // The stream state is tested once, after the write, so a failed open is also reported here.
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> readLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> result;
  // A file that cannot be opened ends the loop at once and gives an empty vector. Dropping a
  // trailing CR makes CR LF and LF files give the same lines.
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    result.push_back(line);
  }
  return result;
}

}  // namespace sampledata
