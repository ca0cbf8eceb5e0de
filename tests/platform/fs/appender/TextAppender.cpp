// A window of the program reduced to its registrations: says it is ready on standard output,
// waits for the end of standard input (the word given to several at once), then appends lines
// "<tag> <n>" for n from 0, each in an append of its own, as each registration is. Ends with
// status 0 when every append was reported written.
//   text-appender <file> <tag> <count>
#include "platform/fs/TextWriter.h"

#include <cstdlib>
#include <string>

#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    const std::string tag = argv[2];
    const int count = std::atoi(argv[3]);
    if (::write(STDOUT_FILENO, "r", 1) != 1)
        return 2;
    char ignored;
    while (::read(STDIN_FILENO, &ignored, 1) > 0) {
    }
    bool all = true;
    for (int n = 0; n < count; ++n) {
        vd::TextWriter writer;
        const bool written = writer.open(argv[1], vd::WriteMode::AppendExisting) &&
                             writer.writeLine(tag + " " + std::to_string(n)) && writer.close();
        all = all && written;
    }
    return all ? 0 : 1;
}
