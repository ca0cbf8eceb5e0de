#include "dialogs/files/BinderFile.h"

#include "platform/fs/DeletionJournal.h"
#include "platform/fs/FileSetAside.h"
#include "platform/fs/FileSystem.h"
#include "platform/fs/TextFileRewrite.h"
#include "platform/fs/TextReader.h"
#include "platform/fs/TextWriter.h"
#include "platform/fs/WinPath.h"

#include <optional>

namespace {

// The files of deleted titles are kept, so they pile up beside the titles' files: far more names
// than deletions ever leave are tried.
constexpr int kKeptFileNamesTried = 100000;

// A ";" byte cannot start a double-byte character, so the raw line tells as well as the text.
bool IsTitle(std::string_view line) { return !line.empty() && line[0] != ';'; }

} // namespace

std::vector<std::string> ReadBinderTitles(std::string_view winPath)
{
    std::vector<std::string> titles;
    vd::TextReader reader;
    if (!reader.open(winPath))
        return titles;
    std::string line;
    while (int(titles.size()) < kMaxBinderTitles && reader.readLine(line))
        if (IsTitle(line))
            titles.push_back(line);
    return titles;
}

int CountBinderTitles(std::string_view winPath)
{
    int count = 0;
    vd::TextReader reader;
    std::string_view line;
    if (reader.open(winPath))
        while (reader.readRawLine(line))
            count += IsTitle(line) ? 1 : 0;
    return count;
}

bool AppendBinderTitle(std::string_view winPath, std::string_view title)
{
    vd::TextWriter writer;
    if (!writer.open(winPath, vd::WriteMode::AppendExisting))
        return false;
    writer.writeLine(title);
    return writer.close();
}

std::string BinderSourceFileName(int number)
{
    return "Source" + std::to_string(number) + ".dat";
}

BinderRemoval RemoveBinderTitle(std::string_view winPath, int number, std::string_view title,
                                vd::RewriteProblem* problem, std::string* unmoved,
                                std::vector<vd::FileMove>* unrestored)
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
    std::optional<Holding> atNumber;
    std::vector<Holding> holding;
    int titles = 0;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (!IsTitle(lines.raw(n)))
            continue;
        ++titles;
        if (lines.text(n) != title)
            continue;
        holding.push_back({n, titles});
        if (titles == number)
            atNumber = holding.back();
    }
    if (!atNumber && holding.size() != 1)
        return BinderRemoval::Gone;
    const Holding removed = atNumber.value_or(holding.front());
    // Each later title keeps its points: its file moves down with it, while the lock keeps other
    // windows from registering or deleting meanwhile.
    vd::DeletionJournal journal(rewrite, winPath);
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
    if (vd::fileExists(removedFile)) {
        const std::optional<std::string> aside = vd::freeAsideName(removedFile, kKeptFileNamesTried);
        if (!aside)
            return told(BinderRemoval::FileUnmoved, {}, BinderSourceFileName(removed.number));
        moves.push_back({removedFile, *aside});
    }
    for (int n = removed.number + 1; n <= titles; ++n) {
        // A title without points yet has no file to move.
        if (vd::pathExists(folder + BinderSourceFileName(n)))
            moves.push_back({folder + BinderSourceFileName(n), folder + BinderSourceFileName(n - 1)});
    }
    if (!journal.record(moves))
        return told(BinderRemoval::Unwritten, journal.problem());
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (!journal.move(i)) {
            journal.undo();
            return told(BinderRemoval::FileUnmoved, {}, vd::winFileName(moves[i].from));
        }
    }
    lines.erase(removed.line);
    if (!journal.writeList())
        return told(BinderRemoval::Unwritten, rewrite.problem());
    return told(BinderRemoval::Removed, {});
}
