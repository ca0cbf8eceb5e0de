/*
 * Reads, counts, extends and shortens the title catalogue. Title lines are told from other lines
 * by IsTitle everywhere, so numbers agree across calls. Plain reads run under a ListLook.
 * Registration and removal run through a TextFileRewrite that reads the whole file, edits its
 * lines and writes them back. Removal also records its file renames in a DeletionJournal before
 * making them, so that they can be undone. FindChosenBinderTitle maps the number a window chose to
 * the title's line as the catalogue stands now.
 */
#include "dialogs/files/BinderFile.h"

#include "platform/fs/FileSystem.h"
#include "platform/fs/TextReader.h"
#include "platform/fs/WinPath.h"
#include "platform/fs/rewrite/DeletionJournal.h"
#include "platform/fs/rewrite/FileSetAside.h"
#include "platform/fs/rewrite/FreeFileName.h"
#include "platform/fs/rewrite/ListLook.h"
#include "platform/fs/rewrite/TextFileRewrite.h"

#include <algorithm>

namespace {

// The files of deleted titles are kept, so they pile up beside the titles' files: far more names
// than deletions ever leave are tried.
constexpr int kKeptFileNamesTried = 100000;

// A ";" byte cannot start a double-byte character, so the raw line tells as well as the text.
bool IsTitle(std::string_view line) { return !line.empty() && line[0] != ';'; }

} // namespace

std::string BinderFilePath(std::string_view sourceFolder) { return std::string(sourceFolder) + kBinderFileName; }

std::vector<std::string> ReadBinderTitles(std::string_view winPath, int most)
{
    // The look is held until the function returns, so the whole read happens under it.
    const vd::ListLook look(winPath);
    std::vector<std::string> titles;
    vd::TextReader reader;
    if (!reader.open(winPath))
        return titles;
    std::string line;
    // Reading stops once `most` titles are taken, so a `most` of 0 or less gives no titles.
    while (int(titles.size()) < most && reader.readLine(line))
        if (IsTitle(line))
            titles.push_back(line);
    return titles;
}

int CountBinderTitles(std::string_view winPath)
{
    const vd::ListLook look(winPath);
    // Every title line is counted, with no cap at kMaxBinderTitles.
    return vd::countRawLines(winPath, IsTitle);
}

std::string BinderSourceFileName(int number)
{
    return "Source" + std::to_string(number) + ".dat";
}

std::string DataSourceFilePath(std::string_view sourceFolder, int number)
{
    // A number of 0 or less gives history.dat; 3 gives the folder followed by "Source3.dat".
    return std::string(sourceFolder) + (number < 1 ? std::string(kCommonAreaFileName) : BinderSourceFileName(number));
}

std::vector<std::string> DataSourceFilePaths(std::string_view sourceFolder, int titles)
{
    std::vector<std::string> files;
    // There are titles + 1 paths, so a path's index equals its data source number: 2 titles give
    // history.dat, Source1.dat and Source2.dat.
    for (int number = 0; number <= titles; ++number)
        files.push_back(DataSourceFilePath(sourceFolder, number));
    return files;
}

BinderTitlePlace FindChosenBinderTitle(const std::vector<std::string>& titles, const std::vector<std::string>& listed,
                                       int number, std::string_view title)
{
    using Kind = BinderTitlePlace::Kind;
    // Numbers are 1-based; a number out of range is never a match.
    const auto at = [&](const std::vector<std::string>& list, int n) {
        return n >= 1 && n <= int(list.size()) && list[std::size_t(n - 1)] == title;
    };
    // A title with twins is identified only by its number. For example, listed {A,B,A}, number 3
    // and title A give Found 3 against {A,B,A,C}, but Changed against {B,A}.
    if (at(listed, number) && std::count(listed.begin(), listed.end(), title) > 1) {
        const bool unchanged =
            listed.size() <= titles.size() && std::equal(listed.begin(), listed.end(), titles.begin());
        return unchanged ? BinderTitlePlace{Kind::Found, number} : BinderTitlePlace{Kind::Changed};
    }
    // The line at the chosen number still holding the title wins, even when the title now appears
    // more than once.
    if (at(titles, number))
        return {Kind::Found, number};
    if (std::count(titles.begin(), titles.end(), title) != 1)
        return {Kind::Gone};
    // Titles {B,A}, number 1 and title A give Found 2.
    return {Kind::Found, int(std::find(titles.begin(), titles.end(), title) - titles.begin()) + 1};
}

BinderRegistration RegisterBinderTitle(std::string_view winPath, std::string_view title, vd::RewriteProblem* problem,
                                       int* number)
{
    vd::TextFileRewrite rewrite(winPath);
    if (!rewrite.readWhole()) {
        if (problem)
            *problem = rewrite.problem();
        return BinderRegistration::Unwritten;
    }
    vd::TextLines& lines = rewrite.lines();
    int titles = 0;
    // The duplicate check and the count both cover every title line, including any past the 99th.
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (!IsTitle(lines.raw(n)))
            continue;
        ++titles;
        if (lines.text(n) == title)
            return BinderRegistration::Listed;
    }
    if (titles >= kMaxBinderTitles)
        return BinderRegistration::Full;
    // Made while the catalogue is held, so the number is still the title's; a file of that name
    // already there (of the user's, or left by an old deletion) is the title's as it stands.
    const int added = titles + 1;
    if (number)
        *number = added;
    const std::string folder = vd::winFolderOf(winPath);
    vd::ReservedFileName dataFile =
        vd::reserveFreeFileName(folder, 1, [added](int) { return BinderSourceFileName(added); }, {});
    if (dataFile.empty() && !vd::fileExists(folder + BinderSourceFileName(added)))
        return BinderRegistration::NoDataFile;
    lines.appendText(title);
    if (!rewrite.write()) {
        if (problem)
            *problem = rewrite.problem();
        return BinderRegistration::Unwritten;
    }
    // keep() is reached only after the catalogue is written; every earlier return leaves dataFile
    // unkept.
    dataFile.keep();
    return BinderRegistration::Registered;
}

BinderRemoval RemoveBinderTitle(std::string_view winPath, int number, std::string_view title,
                                const std::vector<std::string>& listed, vd::RewriteProblem* problem,
                                std::string* unmoved, std::vector<vd::FileMove>* unrestored)
{
    vd::TextFileRewrite rewrite(winPath);
    if (!rewrite.readWhole()) {
        if (problem)
            *problem = rewrite.problem();
        return BinderRemoval::Unwritten;
    }
    vd::TextLines& lines = rewrite.lines();
    struct Holding {
        std::size_t line;
        int number;
    };
    std::vector<std::string> titleTexts;
    std::vector<std::size_t> titleLines;
    for (std::size_t n = 0; n < lines.size(); ++n)
        if (IsTitle(lines.raw(n))) {
            titleTexts.push_back(lines.text(n));
            titleLines.push_back(n);
        }
    const int titles = int(titleTexts.size());
    const BinderTitlePlace place = FindChosenBinderTitle(titleTexts, listed, number, title);
    if (place.kind != BinderTitlePlace::Kind::Found)
        return place.kind == BinderTitlePlace::Kind::Changed ? BinderRemoval::Changed : BinderRemoval::Gone;
    // place.number is 1-based, so it is shifted down by one to index titleLines.
    const Holding removed{titleLines[std::size_t(place.number - 1)], place.number};
    // Each later title keeps its points: its file moves down with it, while the lock keeps other
    // windows from registering or deleting meanwhile.
    vd::DeletionJournal journal(rewrite, winPath);
    // Every exit after the journal exists goes through here, so unrestored receives the journal's
    // list even on success.
    const auto told = [&](BinderRemoval result, const vd::RewriteProblem& why, const std::string& file = {}) {
        if (problem)
            *problem = why;
        if (unmoved && !file.empty())
            *unmoved = file;
        if (unrestored)
            *unrestored = journal.unrestored();
        return result;
    };
    if (!journal.ready())
        return told(BinderRemoval::Unwritten, journal.problem());
    const std::string folder = vd::winFolderOf(winPath);
    const std::string removedFile = folder + BinderSourceFileName(removed.number);
    std::vector<vd::FileMove> moves;
    // A title that has no file yet gets no set-aside move.
    if (vd::fileExists(removedFile)) {
        const std::optional<std::string> aside = vd::freeAsideName(removedFile, kKeptFileNamesTried);
        // Nothing has moved yet, so this return leaves both files and catalogue untouched.
        if (!aside)
            return told(BinderRemoval::FileUnmoved, {}, BinderSourceFileName(removed.number));
        moves.push_back({removedFile, *aside, false, titleTexts[std::size_t(removed.number - 1)]});
    }
    // Renames run upward: number n + 1 moves into n only after n has moved away, so each target
    // name is already free.
    for (int n = removed.number + 1; n <= titles; ++n) {
        // A title without points yet has no file to move.
        if (vd::pathExists(folder + BinderSourceFileName(n)))
            moves.push_back({folder + BinderSourceFileName(n), folder + BinderSourceFileName(n - 1), false,
                             titleTexts[std::size_t(n - 1)]});
    }
    // The moves are written down before any is made, so an interrupted deletion can be settled
    // later.
    if (!journal.record(moves))
        return told(BinderRemoval::Unwritten, journal.problem());
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (!journal.move(i)) {
            // The first failed move undoes the moves already made, and the catalogue line stays.
            journal.undo();
            return told(BinderRemoval::FileUnmoved, {}, vd::winFileName(moves[i].from));
        }
    }
    // The line is erased by index only after all moves succeed, so comments and other lines keep
    // their bytes.
    lines.erase(removed.line);
    if (!journal.writeList())
        return told(BinderRemoval::Unwritten, journal.problem());
    return told(BinderRemoval::Removed, {});
}
