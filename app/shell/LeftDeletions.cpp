/*
 * Tells the user what interrupted deletions left behind. SettleLeftDeletions does this once at
 * start for the application folder. TellLeftDeletionsWhenFree hooks the platform's notice so that
 * what a window's settling reports is queued and shown by a zero-delay timer. LeftDeletionsMessage
 * builds one text from every list's journal report (its cause, the files found, what became of the
 * journal) and then adds all unrestored files. After a message is closed, leftDeletionsTold marks
 * what was met as told, unless `ending` reports that the run is ending.
 */
#include "app/shell/LeftDeletions.h"

#include "platform/fs/rewrite/DeletionJournal.h"
#include "platform/fs/rewrite/UntoldDeletions.h"
#include "platform/ui/seam/Ui.h"
#include "platform/ui/WinConstants.h"

#include <cstdio>
#include <set>
#include <utility>

namespace {

// Shared closing sentence for the causes under which the deletion could be neither finished nor
// undone.
constexpr const char* kNeitherDone = "削除を終えることも元に戻すこともできませんでした。";

// What stands under a name where a file should, as the user is told.
std::string FoundEntryName(vd::FoundEntry found)
{
    // Folder, Fifo and Link each get their own word; File and Other share the generic wording
    // after the switch.
    switch (found) {
    case vd::FoundEntry::Folder:
        return "フォルダー";
    case vd::FoundEntry::Fifo:
        return "名前付きパイプ(FIFO)";
    case vd::FoundEntry::Link:
        return "シンボリックリンク";
    case vd::FoundEntry::File:
    case vd::FoundEntry::Other:
        break;
    }
    return "ファイルではないもの";
}

// Why the journal was not used, after the list's name.
std::string UnusedJournalCause(const vd::LeftDeletion& left)
{
    // Each text begins with a space so it reads straight on from the list name that
    // UnusedJournalText puts before it. NotAFile and NotAList name the entry found through
    // FoundEntryName. Damaged, NoteUnreadable, No and any unlisted value share the closing
    // damaged-or-outside-the-folder wording.
    switch (left.unused) {
    case vd::UnusedJournal::CutShort:
        return " の削除の記録が途中で切れていて、削除で動かしたファイルの全部は分からないため、" +
               std::string(kNeitherDone);
    case vd::UnusedJournal::NotAFile:
        return " の削除の記録がファイルではなく" + FoundEntryName(left.found) + "だったため、使えませんでした。";
    case vd::UnusedJournal::ListChanged:
        return " が、削除の途中か削除が止まったあとに、ほかのプログラムか手で書き換えられていたため、" +
               std::string(kNeitherDone);
    case vd::UnusedJournal::FilesChanged:
        return " の削除で動かすファイルのうち、元の名前にも削除で付けた名前にもないものがあるため、" +
               std::string(kNeitherDone);
    case vd::UnusedJournal::NotAList:
        return " がファイルではなく" + FoundEntryName(left.found) + "のため、その削除の記録は使えませんでした。";
    case vd::UnusedJournal::OlderForm:
        return " の削除の記録は以前の版が書いたもので、いまの一覧が削除で書いたものか、ほかのプログラムや手で"
               "書き換えられたものかを見分けられないため、" +
               std::string(kNeitherDone);
    case vd::UnusedJournal::FolderUnwritable:
        return " のフォルダーに書き込めないため、" + std::string(kNeitherDone);
    case vd::UnusedJournal::Damaged:
    case vd::UnusedJournal::NoteUnreadable:
    case vd::UnusedJournal::No:
        break;
    }
    return " の削除の記録が壊れているか、一覧のフォルダーの外を指しているため、使えませんでした。";
}

// Where one file of the deletion was found, a line of its own.
std::string FoundFileText(const vd::FoundFile& file)
{
    // The entry name is quoted and prefixed only when present, so a file with an empty entry
    // starts at "ファイル".
    const std::string whose =
        (file.entry.empty() ? std::string() : "「" + file.entry + "」の") + "ファイル " + file.from;
    // Moved reports the file still sitting at `to`. Missing adds one sentence for each name in
    // `taken`, saying that what is there is another file. ChangedSince ends up after the switch
    // and names only `to`.
    switch (file.state) {
    case vd::FoundFile::State::Moved:
        return whose + " は " + file.to + " に動かされたままです。";
    case vd::FoundFile::State::Missing: {
        std::string text = whose + " は " + file.from + " にも " + file.to + " にも見つかりません。";
        for (const std::string& name : file.taken)
            text += name + " にあるのはそのファイルではありません。";
        return text;
    }
    case vd::FoundFile::State::ChangedSince:
        break;
    }
    return file.to +
           " は削除の記録ができたあとに名前か中身が変わったファイルで、この削除で動かしたものかもしれません。";
}

// What becomes of the journal, and what the user may do.
std::string KeptJournalText(const vd::LeftDeletion& left)
{
    // An unwritable folder takes precedence: the journal stays under its own name and is checked
    // again at the next start. Otherwise an empty keptAside means moving the journal aside failed.
    if (!left.folderWritable)
        return "フォルダーに書き込めないため、記録は元の名前のまま残しています。フォルダーを書き込めるようにすると、"
               "次に起動したときにもう一度確かめます。";
    return (left.keptAside.empty() ? std::string("記録を別の名前に移せませんでした。")
                                   : "記録は " + left.keptAside + " として残しました。") +
           "一覧の項目とファイルが合っているか確かめてください。";
}

std::string UnusedJournalText(const vd::LeftDeletion& left)
{
    // An unreadable note gets a message of its own that names keptAside, with no cause and no file
    // list.
    if (left.unused == vd::UnusedJournal::NoteUnreadable)
        return "一覧 " + left.list + " の削除について、まだ伝えていなかったことの記録 " + left.keptAside +
               " が壊れていて読めませんでした。一覧の項目とファイルが合っているか確かめてください。";
    // Otherwise the text runs: list name and cause, then the files found (only if any), then the
    // journal's fate.
    std::string text = "一覧 " + left.list + UnusedJournalCause(left) + "ファイルは何も動かしていません。";
    if (!left.files.empty()) {
        text += "見つかったファイルは次のとおりです:";
        for (const vd::FoundFile& file : left.files)
            text += "\n・" + FoundFileText(file);
        text += "\n";
    }
    return text + KeptJournalText(left);
}

void Tell(const std::string& message)
{
    // Also where a session that starts without anyone at the screen leaves its trace.
    std::fprintf(stderr, "veldoran: %s\n", message.c_str());
    // Written to stderr before the box, which blocks until the user closes it.
    vd::ui::AfxMessageBox(message, vd::MB_OK | vd::MB_ICONEXCLAMATION);
}

// Tells `left`; once the user has closed the message (not the run's end), it is told for good.
void TellUntilSeen(const std::vector<vd::LeftDeletion>& left, const std::vector<vd::LeftDeletion>& seen,
                   const std::function<bool()>& ending)
{
    // Even when `left` is empty, `seen` is still marked as told. Nothing is marked when `ending`
    // returns true, so the same report comes back at the next start.
    if (!left.empty())
        Tell(LeftDeletionsMessage(left));
    if (!ending || !ending())
        vd::leftDeletionsTold(seen);
}

// What the windows' settling left, waiting for the user interface to be free.
struct PendingLeftDeletions {
    std::vector<vd::LeftDeletion> waiting;
    std::set<std::string> told; // each thing is told once, however often a lock meets it
    // Zero while no timer is pending.
    int timer = 0;
    std::function<bool()> ending;

    void tellWaiting()
    {
        // Clears the timer id first so that a notice arriving later starts a new timer. The
        // exchange empties `waiting` before the message box runs its loop, so notices that arrive
        // meanwhile form a new batch.
        vd::ui::stopTimer(timer);
        timer = 0;
        const std::vector<vd::LeftDeletion> met = std::exchange(waiting, {});
        std::vector<vd::LeftDeletion> fresh;
        // Duplicates are found by the text each entry alone would produce: the same list reported
        // by two locks gives the same text and is shown once. All of `met`, duplicates included,
        // is still passed on as seen.
        for (const vd::LeftDeletion& left : met)
            if (told.insert(LeftDeletionsMessage({left})).second)
                fresh.push_back(left);
        TellUntilSeen(fresh, met, ending);
    }
};

} // namespace

// Only lists whose journal went unused add a paragraph. The unrestored files of every list are
// gathered into one withUnrestoredFiles call.
std::string LeftDeletionsMessage(const std::vector<vd::LeftDeletion>& left)
{
    std::string message = kLeftDeletionsMessage;
    std::vector<vd::FileMove> unrestored;
    for (const vd::LeftDeletion& list : left) {
        if (list.unused != vd::UnusedJournal::No)
            message += "\n" + UnusedJournalText(list);
        unrestored.insert(unrestored.end(), list.unrestored.begin(), list.unrestored.end());
    }
    return vd::withUnrestoredFiles(message, unrestored);
}

void SettleLeftDeletions(const std::string& linuxFolder, const std::function<bool()>& ending)
{
    std::vector<vd::LeftDeletion> left = vd::settleLeftDeletions(linuxFolder);
    // Entries whose tells() is false are dropped, and if none remain nothing is shown or marked.
    std::erase_if(left, [](const vd::LeftDeletion& l) { return !l.tells(); });
    if (!left.empty())
        TellUntilSeen(left, left, ending);
}

void TellLeftDeletionsWhenFree(const std::function<bool()>& ending)
{
    // Static so that the capture-free lambdas can reach it. A later call replaces `ending` and the
    // notice handler but keeps what is already queued.
    static PendingLeftDeletions pending;
    pending.ending = ending;
    vd::setLeftDeletionNotice([](const vd::LeftDeletion& left) {
        pending.waiting.push_back(left);
        // Only the first notice of a batch starts the zero-delay timer, which fires once the event
        // loop runs again, after the lock holder has returned.
        if (pending.timer == 0)
            pending.timer = vd::ui::startTimer(0, [] { pending.tellWaiting(); });
    });
}
