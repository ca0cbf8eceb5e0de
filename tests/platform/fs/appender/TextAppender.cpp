// A window of the program reduced to its registrations: says it is ready on standard output,
// waits for the end of standard input (the word given to several at once), then adds lines
// "<tag> <n>" for n from 0, each in an append of its own, as each registration is, or with
// "rewrite" each in a rewrite of the whole file of its own, as a deletion or an update rewrites
// the list with another window's registration back to back. Ends with status 0 when every line
// was reported written.
//   text-appender <file> <tag> <count> [rewrite]
#include "platform/fs/rewrite/TextFileRewrite.h"
#include "platform/fs/TextWriter.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include <unistd.h>

namespace {

bool append(const char* path, const std::string& line)
{
    vd::TextWriter writer;
    return writer.open(path, vd::WriteMode::AppendExisting) && writer.writeLine(line) && writer.close();
}

bool rewrite(const char* path, const std::string& line)
{
    vd::TextFileRewrite rewrite(path);
    if (!rewrite.readWhole())
        return false;
    rewrite.lines().appendText(line);
    return rewrite.write();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4 && !(argc == 5 && std::string_view(argv[4]) == "rewrite"))
        return 2;
    const auto add = argc == 5 ? rewrite : append;
    const std::string tag = argv[2];
    const int count = std::atoi(argv[3]);
    if (::write(STDOUT_FILENO, "r", 1) != 1)
        return 2;
    char ignored;
    while (::read(STDIN_FILENO, &ignored, 1) > 0) {
    }
    bool all = true;
    for (int n = 0; n < count; ++n)
        all = add(argv[1], tag + " " + std::to_string(n)) && all;
    return all ? 0 : 1;
}
