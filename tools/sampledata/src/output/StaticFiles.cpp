/*
 * Re-encodes the hand-written UTF-8 files under a source folder into CP932 with CR LF line ends,
 * and writes each one to the same relative path under the output folder. staticFileBytes converts
 * one file line by line; writeStaticFiles walks the tree and returns the sorted relative paths.
 */
#include "tools/sampledata/src/output/StaticFiles.h"

#include "tools/sampledata/src/output/Output.h"

#include <algorithm>
#include <filesystem>

namespace sampledata {

std::string staticFileBytes(const std::string& utf8Text) {
  ByteBuffer out;
  size_t start = 0;
  // A final LF adds no empty line, because start then equals the size and the loop stops. A last
  // line without LF still gets CR LF, and empty text gives no bytes.
  while (start < utf8Text.size()) {
    size_t end = utf8Text.find('\n', start);
    if (end == std::string::npos) end = utf8Text.size();
    std::string line = utf8Text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    appendLine(&out, toCp932(line));
    start = end + 1;
  }
  return out.bytes();
}

std::vector<std::string> writeStaticFiles(const std::string& staticDir, const std::string& outDir) {
  namespace fs = std::filesystem;
  std::vector<std::string> written;
  for (const auto& entry : fs::recursive_directory_iterator(staticDir)) {
    if (!entry.is_regular_file()) continue;
    const std::string relative = fs::relative(entry.path(), staticDir).generic_string();
    ByteBuffer bytes;
    bytes.text(staticFileBytes(readFile(entry.path().string())));
    writeFile(outDir + "/" + relative, bytes);
    written.push_back(relative);
  }
  // Sorting replaces the directory iterator's unspecified order with a stable one.
  std::sort(written.begin(), written.end());
  return written;
}

}  // namespace sampledata
