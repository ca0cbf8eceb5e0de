// Fuzz target: the start's settling of deletions cut short (platform/fs/rewrite/LeftDeletionSettling.h),
// not only the reading of a journal: the bytes become the journal beside a list in a throwaway
// application folder, with a folder of someone else's files beside it, a link in the list's
// folder that leads there, and the process's current folder in it. Whatever the journal says,
// the start changes nothing in that folder (an abort otherwise).
//
// So that inputs can name real files, "$ROOT" in the bytes becomes the throwaway folder's
// Windows-form path, "$DEV" the device, "$XINO", "$YINO" and "$1INO" the inodes of the decoy's x.dat
// and y.dat and of the list's 1.txt, "$XCONTENT" x.dat's size and hash as a journal writes them,
// and "$LISTCONTENT" the list's.
#include "fuzz/support/FuzzScratch.h"
#include "platform/fs/PathResolver.h"
#include "platform/fs/rewrite/DeletionFolder.h"
#include "platform/fs/rewrite/LeftDeletionSettling.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

void write(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string inode(const fs::path& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? std::to_string(info.st_ino) : std::string("0");
}

std::string contentFields(const fs::path& path)
{
    const std::optional<vd::FileContent> content = vd::fileContentAt(path.string(), true);
    return content ? std::to_string(content->size) + "\t" + std::to_string(content->hash) : std::string("-\t-");
}

void replaceAll(std::string& text, const std::string& token, const std::string& by)
{
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + by.size()))
        text.replace(at, token.size(), by);
}

// Every entry under `root`: its kind, bytes or link target, and its mode.
std::map<std::string, std::string> snapshot(const fs::path& root)
{
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        struct stat info {};
        ::lstat(entry.path().c_str(), &info);
        std::string what = std::to_string(info.st_mode) + " " + std::to_string(info.st_ino) + " ";
        if (S_ISLNK(info.st_mode))
            what += fs::read_symlink(entry.path()).string();
        else if (S_ISREG(info.st_mode))
            what += read(entry.path());
        entries[fs::relative(entry.path(), root).string()] = what;
    }
    return entries;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fs::path root = vd::fuzz::scratchFolder() / "settling";
    const fs::path app = root / "app";
    const fs::path folder = app / "SOURCE";
    const fs::path decoy = root / "decoy";
    std::error_code ignored;
    fs::remove_all(root, ignored);
    write(folder / "LIST.DAT", "A\r\nB\r\nC\r\n");
    for (const char* n : {"1", "2", "3"})
        write(folder / (std::string(n) + ".txt"), n);
    write(decoy / "x.dat", "someone else's x");
    write(decoy / "y.dat", "someone else's y");
    write(decoy / "inner" / "z.dat", "someone else's z");
    fs::create_directory_symlink(decoy, folder / "out");
    fs::create_symlink(decoy / "x.dat", folder / "x-link");

    std::string journal = vd::fuzz::bytesText(data, size);
    replaceAll(journal, "$ROOT", vd::toWindowsPath(root.string()).value_or(""));
    struct stat device {};
    ::stat(decoy.c_str(), &device);
    replaceAll(journal, "$DEV", std::to_string(device.st_dev));
    replaceAll(journal, "$XINO", inode(decoy / "x.dat"));
    replaceAll(journal, "$YINO", inode(decoy / "y.dat"));
    replaceAll(journal, "$1INO", inode(folder / "1.txt"));
    replaceAll(journal, "$XCONTENT", contentFields(decoy / "x.dat"));
    replaceAll(journal, "$LISTCONTENT", contentFields(folder / "LIST.DAT"));
    write(folder / ".LIST.DAT.deleting", journal);

    const std::map<std::string, std::string> before = snapshot(decoy);
    // A name without a folder would be taken in the current folder.
    const fs::path previous = fs::current_path();
    fs::current_path(decoy);
    (void)vd::settleLeftDeletions(app.string());
    fs::current_path(previous);
    if (snapshot(decoy) != before)
        std::abort();
    return 0;
}
