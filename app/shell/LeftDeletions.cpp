#include "app/shell/LeftDeletions.h"

#include "platform/fs/rewrite/DeletionJournal.h"
#include "platform/ui/seam/Ui.h"
#include "platform/ui/WinConstants.h"

#include <cstdio>
#include <set>
#include <utility>

namespace {

// Why the journal was not used, after the list's name.
std::string UnusedJournalCause(vd::UnusedJournal why)
{
    switch (why) {
    case vd::UnusedJournal::ListChanged:
        return " が削除の途中でほかのプログラムか手で書き換えられていたため、"
               "削除を終えることも元に戻すこともできませんでした。";
    case vd::UnusedJournal::FilesChanged:
        return " の削除で動かしたファイルがその後ほかのファイルに置き換えられていたため、"
               "削除を終えることも元に戻すこともできませんでした。";
    case vd::UnusedJournal::NotAList:
        return " がファイルではない(フォルダーなど)ため、その削除の記録は使えませんでした。";
    case vd::UnusedJournal::Damaged:
    case vd::UnusedJournal::No:
        break;
    }
    return " の削除の記録が壊れているか、一覧のフォルダーの外を指しているため、使えませんでした。";
}

std::string UnusedJournalText(const vd::LeftDeletion& left)
{
    std::string text = "一覧 " + left.list + UnusedJournalCause(left.unused) + "ファイルは何も動かしていません。";
    if (!left.mixed.empty()) {
        text += "次の項目のファイルが入れ替わっているかもしれません: ";
        for (std::size_t i = 0; i < left.mixed.size(); ++i)
            text += (i ? "、" : "") + left.mixed[i];
        text += "。";
    }
    return text +
           (left.keptAside.empty() ? std::string("記録を別の名前に移せませんでした。")
                                   : "記録は " + left.keptAside + " として残しました。") +
           "一覧の項目とファイルが合っているか確かめてください。";
}

void Tell(const std::string& message)
{
    // Also where a session that starts without anyone at the screen leaves its trace.
    std::fprintf(stderr, "veldoran: %s\n", message.c_str());
    vd::ui::AfxMessageBox(message, vd::MB_OK | vd::MB_ICONEXCLAMATION);
}

// What the windows' settling left, waiting for the user interface to be free.
struct PendingLeftDeletions {
    std::vector<vd::LeftDeletion> waiting;
    std::set<std::string> told; // each thing is told once, however often a lock meets it
    int timer = 0;

    void tellWaiting()
    {
        vd::ui::stopTimer(timer);
        timer = 0;
        std::vector<vd::LeftDeletion> fresh;
        for (const vd::LeftDeletion& left : std::exchange(waiting, {}))
            if (told.insert(LeftDeletionsMessage({left})).second)
                fresh.push_back(left);
        if (!fresh.empty())
            Tell(LeftDeletionsMessage(fresh));
    }
};

} // namespace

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

void SettleLeftDeletions(const std::string& linuxFolder)
{
    std::vector<vd::LeftDeletion> left = vd::settleLeftDeletions(linuxFolder);
    std::erase_if(left, [](const vd::LeftDeletion& l) { return !l.tells(); });
    if (!left.empty())
        Tell(LeftDeletionsMessage(left));
}

void TellLeftDeletionsWhenFree()
{
    static PendingLeftDeletions pending;
    vd::setLeftDeletionNotice([](const vd::LeftDeletion& left) {
        pending.waiting.push_back(left);
        if (pending.timer == 0)
            pending.timer = vd::ui::startTimer(0, [] { pending.tellWaiting(); });
    });
}
