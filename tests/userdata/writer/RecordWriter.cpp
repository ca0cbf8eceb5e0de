// A window of the program reduced to one write of the point data file: says it is ready on
// standard output, waits for the end of standard input (the word given to several at once, as
// OKs pressed together), then writes as the window's command does. Ends with status 0 when the
// write was reported done.
//   record-writer append <file> <line>             a registration
//   record-writer remove <file> <key> <exact key>  ｶｰｿﾙ行削除 of the update dialog
//   record-writer replace <file> <key> <text>      OK of the update dialog
#include "app/registration/PointDataFileWrites.h"
#include "userdata/KeyLineRewrite.h"

#include <memory>
#include <string>

#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc < 4)
        return 2;
    const std::string command = argv[1];
    const std::string file = argv[2];
    if (::write(STDOUT_FILENO, "r", 1) != 1)
        return 2;
    char ignored;
    while (::read(STDIN_FILENO, &ignored, 1) > 0) {
    }
    if (command == "append")
        return AppendRecord(file, argv[3]) ? 0 : 1;
    if (argc != 5)
        return 2;
    if (command == "remove")
        return RemoveKeyLine(file, argv[3], argv[4]) == KeyLineRemoval::Removed ? 0 : 1;
    if (command == "replace") {
        const auto listed = std::make_unique<RecordList>();
        return ReplaceKeyLine(file, argv[3], argv[4], false, *listed) ? 0 : 1;
    }
    return 2;
}
