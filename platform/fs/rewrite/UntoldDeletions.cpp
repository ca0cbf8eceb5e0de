/*
 * Keeps untold-deletion notes as numbered files beside a list's journal: noteUntold writes one
 * through a part name and a rename, untoldBeside reads them all oldest first, and
 * leftDeletionsTold removes each once told, under its list's lock. Every LeftDeletion records its
 * note's path, device and inode, so unnote can check that the file still reads the same before
 * removing it.
 */
#include "platform/fs/rewrite/UntoldDeletions.h"

#include "platform/fs/PathResolver.h"
#include "platform/fs/rewrite/AppendLock.h"
#include "platform/fs/rewrite/LeftDeletionSettling.h"
#include "platform/fs/rewrite/UntoldNoteFile.h"

#include <algorithm>
#include <filesystem>
#include <tuple>

namespace vd {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kNoteTail = ".untold";
// What a note is written under until it is whole.
constexpr std::string_view kPartTail = ".untold-part";
// Far more than the note of a list of 512 entries takes.
constexpr std::size_t kLargestNote = std::size_t{4} << 20;

// Whether `name` is "<journal>.<n><tail>".
bool numberedAfter(std::string_view name, std::string_view journalName, std::string_view tail)
{
    // The size test leaves at least one character for the number: with journal "j", "j.3.untold"
    // passes and "j..untold" does not.
    if (name.size() <= journalName.size() + 1 + tail.size() || !name.starts_with(journalName) ||
        name[journalName.size()] != '.' || !name.ends_with(tail))
        return false;
    const std::string_view number =
        name.substr(journalName.size() + 1, name.size() - journalName.size() - 1 - tail.size());
    return number.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string shownPath(const std::string& linuxPath) { return toWindowsPath(linuxPath).value_or(linuxPath); }

FileIdentity identityOf(const struct stat& info) { return {std::uint64_t(info.st_dev), std::uint64_t(info.st_ino)}; }

struct Note {
    std::string name;
    struct stat info;
};

// What the note `name` beside the list `listPath` tells; one that cannot be read tells only that.
LeftDeletion readNote(const DeletionFolder& folder, const std::string& listPath, const Note& note)
{
    const std::string folderPath = fs::path(listPath).parent_path().string();
    const auto shown = [&](std::string_view name) { return shownPath(folderPath + "/" + std::string(name)); };
    const std::optional<std::string> bytes = folder.readFile(note.name, kLargestNote);
    // A note whose read gives nothing, or whose text parseUntoldNote rejects, is still told, as
    // NoteUnreadable with the note itself kept aside.
    std::optional<LeftDeletion> left = bytes ? parseUntoldNote(*bytes, shownPath(listPath), shown) : std::nullopt;
    if (!left) {
        left = LeftDeletion{};
        left->list = shownPath(listPath);
        left->unused = UnusedJournal::NoteUnreadable;
        left->keptAside = shown(note.name);
    }
    // Set in both cases, so that the told note can be found and removed later.
    left->note = folderPath + "/" + note.name;
    left->noteFile = identityOf(note.info);
    return std::move(*left);
}

} // namespace

bool noteUntold(DeletionFolder& folder, const std::string& folderPath, std::string_view journalName, LeftDeletion& left)
{
    const std::optional<std::string> part = folder.freeName(journalName, kPartTail);
    if (!part || !folder.writeNewFile(*part, formatUntoldNote(left)))
        return false;
    const std::optional<std::string> name = folder.freeName(journalName, kNoteTail);
    // Taken before the rename, which within the folder keeps the same file, so this is the note's
    // identity.
    const std::optional<struct stat> info = folder.status(*part);
    if (!name || !info || !folder.renameFresh(*part, *name)) {
        (void)folder.removeFile(*part);
        return false;
    }
    (void)folder.sync();
    left.note = folderPath + "/" + *name;
    left.noteFile = identityOf(*info);
    return true;
}

void unnote(DeletionFolder& folder, LeftDeletion& left)
{
    const fs::path note(left.note);
    const std::string name = note.filename().string();
    const std::optional<std::string> list = listOfNote(name);
    // The same file, saying the same: not a later note under a name (and an inode number) freed.
    if (const std::optional<struct stat> info = folder.status(name);
        list && info && readNote(folder, (note.parent_path() / *list).string(), {name, *info}) == left)
        (void)folder.removeFile(name);
    // left is cleared whether or not the file went, so it names no note afterwards.
    left.note.clear();
    left.noteFile = {};
}

std::optional<std::string> listOfNote(std::string_view name)
{
    if (!name.ends_with(kNoteTail))
        return std::nullopt;
    const std::string_view numbered = name.substr(0, name.size() - kNoteTail.size());
    const std::size_t dot = numbered.rfind('.');
    // For "<j>.12.untold" the last dot splits off "12", and numberedAfter checks that "<j>." is
    // followed by digits alone.
    if (dot == std::string_view::npos || !numberedAfter(name, numbered.substr(0, dot), kNoteTail))
        return std::nullopt;
    return listNameOfJournal(numbered.substr(0, dot));
}

std::vector<LeftDeletion> untoldBeside(const std::string& listPath)
{
    const fs::path list(listPath);
    const std::string folderPath = list.parent_path().string();
    const std::string journalName = fs::path(deletionJournalPath(listPath)).filename().string();
    DeletionFolder folder(folderPath);
    std::vector<Note> notes;
    for (const std::string& name : folder.names()) {
        // Part files are left by a writer that stopped before its rename; the caller holds the
        // list's lock, so none is being written now.
        if (numberedAfter(name, journalName, kPartTail))
            (void)folder.removeFile(name);
        else if (const std::optional<struct stat> info = folder.status(name);
                 info && !S_ISDIR(info->st_mode) && numberedAfter(name, journalName, kNoteTail))
            notes.push_back({name, *info});
    }
    // Sorting by modification time gives the order noted; equal times fall back to the name.
    std::sort(notes.begin(), notes.end(), [](const Note& a, const Note& b) {
        return std::tie(a.info.st_mtim.tv_sec, a.info.st_mtim.tv_nsec, a.name) <
               std::tie(b.info.st_mtim.tv_sec, b.info.st_mtim.tv_nsec, b.name);
    });
    std::vector<LeftDeletion> untold;
    for (const Note& note : notes)
        untold.push_back(readNote(folder, listPath, note));
    return untold;
}

void leftDeletionsTold(const std::vector<LeftDeletion>& told)
{
    for (const LeftDeletion& left : told) {
        const fs::path note(left.note);
        const std::optional<std::string> list = left.note.empty() ? std::nullopt : listOfNote(note.filename().string());
        if (!list)
            continue;
        // The lock is taken on the list the note belongs to, which lies in the note's own folder.
        const AppendLock lock((note.parent_path() / *list).string());
        // Any state but these two goes on to the removal.
        if (lock.state() == AppendLock::State::Busy || lock.state() == AppendLock::State::Moving)
            continue; // told again at the next start
        DeletionFolder folder(note.parent_path().string());
        // A copy, as unnote clears the fields of what it is given and `told` is const.
        LeftDeletion noted = left;
        unnote(folder, noted);
    }
}

} // namespace vd
