// Fuzz target: the start's settling of deletions cut short (platform/fs/rewrite/LeftDeletionSettling.h),
// not only the reading of a journal: the bytes become the journal beside a list in a throwaway
// application folder, with a folder of someone else's files beside it, a link in the list's
// folder that leads there, and the process's current folder in it. Whatever the journal says,
// the start changes nothing in that folder, and in the list's own folder it loses no file and no
// byte: a file may only be renamed, or removed where the deletion is finished (the list is what
// the journal noted it would write) and the file is one the deletion set aside to go (an abort
// otherwise); what it notes for the user stands beside the journal's name.
//
// So that inputs can name real files, "$ROOT" in the bytes becomes the throwaway folder's
// Windows-form path, "$DEV" the device, "$XINO", "$YINO", "$1INO" and "$LISTINO" the inodes of the
// decoy's x.dat and y.dat and of the list's 1.txt and of the list, "$XCONTENT", "$1CONTENT" and
// "$LISTCONTENT" x.dat's, 1.txt's and the list's size and hash as a journal writes them. Marks
// anywhere in the bytes change the folder before the start: "$LISTMISSING" (no list),
// "$LISTLINK" (the list a link to a file in the decoy), "$LISTFOLDER" (a folder under the list's
// name), "$JOURNALLINK" (the journal a link to the bytes in the decoy), "$JOURNALFOLDER" (a folder
// under the journal's name, the bytes in it); a link asked for with a folder gives the link.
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

// Whether the file was written; the set-up never throws.
bool write(const fs::path& path, const std::string& bytes)
{
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return !error && out.good();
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

// Takes the mark out of the text; whether it was there.
bool marked(std::string& text, const std::string& mark)
{
    const bool found = text.find(mark) != std::string::npos;
    replaceAll(text, mark, "");
    return found;
}

struct Entry {
    std::string kind; // "file", "link", "folder", "other"
    std::string bytes;
};

// The entries of the list's folder by inode (the journal left out): what a rename keeps.
std::map<ino_t, Entry> byInode(const fs::path& folder)
{
    std::map<ino_t, Entry> entries;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(".LIST.DAT.deleting"))
            continue;
        struct stat info {};
        ::lstat(entry.path().c_str(), &info);
        Entry& e = entries[info.st_ino];
        if (S_ISREG(info.st_mode)) {
            e = {"file", read(entry.path())};
        } else if (S_ISLNK(info.st_mode)) {
            e = {"link", fs::read_symlink(entry.path()).string()};
        } else if (S_ISDIR(info.st_mode)) {
            e = {"folder", ""};
            for (const auto& [name, what] : snapshot(entry.path()))
                e.bytes += name + "=" + what + ";";
        } else {
            e = {"other", ""};
        }
    }
    return entries;
}

// Whether the deletion the journal `text` records may be finished by the start: its list is what
// it noted it would write (a journal of an earlier form noted nothing, so never). Then a file it
// set aside to go may go.
bool mayRemove(const std::string& text, const fs::path& list, ino_t inode, const Entry& entry)
{
    const std::optional<vd::DeletionRecord> record = vd::parseDeletionJournal(text);
    const std::optional<vd::FileContent> listNow = vd::fileContentAt(list.string(), true);
    if (!record || !listNow)
        return false;
    if (!record->written || listNow != record->written)
        return false;
    for (const vd::RecordedMove& m : record->moves)
        if (m.move.discard &&
            (m.file.inode == inode || (entry.kind == "file" && m.content == vd::contentOf(entry.bytes))))
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fs::path root = vd::fuzz::scratchFolder() / "settling";
    const fs::path app = root / "app";
    const fs::path folder = app / "SOURCE";
    const fs::path decoy = root / "decoy";
    std::error_code error;
    fs::remove_all(root, error);
    bool made = !error && write(folder / "LIST.DAT", "A\r\nB\r\nC\r\n");
    for (const char* n : {"1", "2", "3"})
        made = write(folder / (std::string(n) + ".txt"), n) && made;
    made = write(decoy / "x.dat", "someone else's x") && write(decoy / "y.dat", "someone else's y") &&
           write(decoy / "inner" / "z.dat", "someone else's z") && write(decoy / "list.dat", "A\r\nB\r\n") && made;
    fs::create_directory_symlink(decoy, folder / "out", error);
    made = made && !error;
    fs::create_symlink(decoy / "x.dat", folder / "x-link", error);
    made = made && !error;

    std::string journal = vd::fuzz::bytesText(data, size);
    const bool listMissing = marked(journal, "$LISTMISSING");
    const bool listLink = marked(journal, "$LISTLINK");
    const bool listFolder = marked(journal, "$LISTFOLDER");
    const bool journalLink = marked(journal, "$JOURNALLINK");
    const bool journalFolder = marked(journal, "$JOURNALFOLDER");
    replaceAll(journal, "$ROOT", vd::toWindowsPath(root.string()).value_or(""));
    struct stat device {};
    ::stat(decoy.c_str(), &device);
    replaceAll(journal, "$DEV", std::to_string(device.st_dev));
    replaceAll(journal, "$XINO", inode(decoy / "x.dat"));
    replaceAll(journal, "$YINO", inode(decoy / "y.dat"));
    replaceAll(journal, "$1INO", inode(folder / "1.txt"));
    replaceAll(journal, "$LISTINO", inode(folder / "LIST.DAT"));
    replaceAll(journal, "$XCONTENT", contentFields(decoy / "x.dat"));
    replaceAll(journal, "$1CONTENT", contentFields(folder / "1.txt"));
    replaceAll(journal, "$LISTCONTENT", contentFields(folder / "LIST.DAT"));
    // One thing stands under a name: a link asked for beside a folder gives the link.
    if (listMissing || listLink || listFolder)
        made = fs::remove(folder / "LIST.DAT", error) && made;
    if (listLink) {
        fs::create_symlink(decoy / "list.dat", folder / "LIST.DAT", error);
        made = made && !error;
    } else if (listFolder) {
        made = write(folder / "LIST.DAT" / "inside.txt", "a file of the folder") && made;
    }
    if (journalLink) {
        made = write(decoy / "journal", journal) && made;
        fs::create_symlink(decoy / "journal", folder / ".LIST.DAT.deleting", error);
        made = made && !error;
    } else if (journalFolder) {
        made = write(folder / ".LIST.DAT.deleting" / "inside", journal) && made;
    } else {
        made = write(folder / ".LIST.DAT.deleting", journal) && made;
    }
    // A folder that cannot be laid out is no input of the settling's.
    if (!made)
        return 0;

    const std::map<std::string, std::string> before = snapshot(decoy);
    const std::map<ino_t, Entry> ownBefore = byInode(folder);
    // A name without a folder would be taken in the current folder.
    const fs::path previous = fs::current_path();
    fs::current_path(decoy);
    (void)vd::settleLeftDeletions(app.string());
    fs::current_path(previous);
    if (snapshot(decoy) != before)
        std::abort();
    // Renamed, or removed as the finished deletion's own; never changed.
    const std::map<ino_t, Entry> ownAfter = byInode(folder);
    for (const auto& [inode, entry] : ownBefore) {
        const auto after = ownAfter.find(inode);
        if (after == ownAfter.end() ? !mayRemove(journal, folder / "LIST.DAT", inode, entry)
                                    : after->second.kind != entry.kind || after->second.bytes != entry.bytes)
            std::abort();
    }
    return 0;
}
