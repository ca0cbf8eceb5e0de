/*
 * Builds a hold on the point data file for one read or write. The constructor takes the
 * catalogue's lock, looks the chosen title up, and either moves the document to the title's
 * present number or drops it to the common area. Messages raised while the lock is held wait in
 * untold_ and are shown only when Release drops the lock, which Write or the destructor calls.
 * PointDataTarget hands out either a guide map's own file, which takes no lock, or a hold on the
 * data source.
 */
#include "app/registration/PointDataFileHold.h"

#include "dialogs/files/BinderFile.h"
#include "platform/fs/PathResolver.h"
#include "platform/fs/rewrite/ListLook.h"
#include "platform/ui/seam/Ui.h"

#include <utility>
#include <vector>

namespace {

constexpr const char* kNothingWritten = "データファイルには何も書き込んでいません。";

void TellNow(const std::string& text) { vd::ui::AfxMessageBox(text, vd::MB_OK | vd::MB_ICONEXCLAMATION); }

} // namespace

PointDataFileHold::~PointDataFileHold()
{
    // Release can show messages, and an exception leaving a destructor would end the program, so
    // every exception is swallowed here.
    try {
        Release();
    } catch (...) {
        // A message that cannot be shown at the end of a write changes nothing written.
    }
}

void PointDataFileHold::Release()
{
    // The lock goes before any queued message is shown. exchange empties untold_, so a second
    // Release, such as the destructor after Write, tells nothing twice.
    lock_.reset();
    for (const std::string& text : std::exchange(untold_, {}))
        TellNow(text);
}

void PointDataFileHold::Tell(const std::string& text)
{
    // A lock that exists but is not held, as in a read of a busy catalogue, does not delay the
    // message.
    if (lock_ && lock_->held())
        untold_.push_back(text);
    else
        TellNow(text);
}

std::string DataSourceTitleGoneMessage(const std::string& title, CatalogueChangedBy by)
{
    const std::string gone = by == CatalogueChangedBy::AnotherWindow
                                 ? "」はもう一覧(BINDER.DAT)にありません。ほかのウィンドウで削除されました。"
                                 : "」は一覧(BINDER.DAT)から削除されました。";
    return "データファイル「" + title + gone + kCommonAreaTitle + "を表示します。";
}

std::string DataSourceListChangedMessage(const std::string& title, CatalogueChangedBy by)
{
    const char* changed =
        by == CatalogueChangedBy::AnotherWindow ? "がほかのウィンドウで変更されました。「" : "が変更されました。「";
    return std::string("データファイルの一覧(BINDER.DAT)") + changed + title +
           "」は同じ名称の題名が二つあるため、どちらか確かめられません。" + kCommonAreaTitle +
           "を表示します。データファイルを選び直してください。";
}

PointDataFileHold::PointDataFileHold(RegisteredData& registered, const std::string& sourceDir, DataFileUse use,
                                     const std::function<void()>& showCommonArea, CatalogueChangedBy changedBy)
{
    path_ = registered.m_strDataFile;
    // A source number of 0 or below is the common area, which follows no title: the registered
    // file is kept and no lock is taken.
    if (registered.m_nDataSource < 1)
        return;
    const bool write = use == DataFileUse::Write;
    const std::string catalogue = BinderFilePath(sourceDir);
    const std::optional<std::string> linuxPath = vd::resolvePath(catalogue);
    // Without a catalogue no deletion renumbered anything: the document stays where it is.
    if (!linuxPath)
        return;
    // A write waits for the lock with kLockHeldWait and a read with kListLookWait.
    lock_.emplace(*linuxPath, vd::kReplacedNameWait, write ? vd::kLockHeldWait : vd::kListLookWait);
    switch (lock_->state()) {
    case vd::AppendLock::State::Held:
        break;
    case vd::AppendLock::State::Missing:
        // Handled like an unresolved catalogue path: nothing is looked up and the registered file
        // is used.
        return;
    case vd::AppendLock::State::Busy:
    case vd::AppendLock::State::Moving:
        // A read looks at the catalogue as it stands; a write without it could go astray.
        if (write) {
            usable_ = false;
            Tell(kCatalogueBusyMessage);
            return;
        }
        // A read of a busy or moving catalogue goes on without the lock and reads the titles as
        // they stand.
        break;
    case vd::AppendLock::State::Unopenable:
        // Unread, the catalogue tells nothing: the document stays where it is.
        usable_ = !write;
        if (write)
            Tell(kCatalogueUnreadableMessage);
        return;
    }
    const std::vector<std::string> titles = ReadBinderTitles(catalogue);
    // A profile without the title: the title at the number is the one the user chose.
    if (registered.m_strDataFileTitle.empty() && registered.m_nDataSource <= int(titles.size()))
        registered.m_strDataFileTitle = titles[std::size_t(registered.m_nDataSource - 1)];
    // The lookup gets the current titles, the titles seen at the last lookup, the number and the
    // title. Found carries the title's present number, Gone gets the title-gone message, and any
    // other kind gets the list-changed message.
    const BinderTitlePlace place = FindChosenBinderTitle(titles, registered.m_astrCatalogueSeen,
                                                         registered.m_nDataSource, registered.m_strDataFileTitle);
    if (place.kind == BinderTitlePlace::Kind::Found) {
        // The lock stays held on this path, so a write runs before another window can renumber.
        // The seen titles become the current list for the next lookup.
        registered.m_nDataSource = place.number;
        registered.m_strDataFile = sourceDir + BinderSourceFileName(place.number);
        registered.m_astrCatalogueSeen = titles;
        path_ = registered.m_strDataFile;
        return;
    }
    // Dropped before anything is told, so the message below is shown at once instead of waiting in
    // untold_.
    lock_.reset();
    // Copied before the common-area title overwrites it, so the message names the title that was
    // lost.
    const std::string title = registered.m_strDataFileTitle;
    registered.m_nDataSource = 0;
    registered.m_strDataFileTitle = kCommonAreaTitle;
    registered.m_strDataFile = DataSourceFilePath(sourceDir, 0);
    registered.m_astrCatalogueSeen.clear();
    path_ = registered.m_strDataFile;
    // A read may go on with the common area, but a write may not, since its point was meant for
    // another title's file.
    usable_ = !write;
    const std::string told = place.kind == BinderTitlePlace::Kind::Gone
                                 ? DataSourceTitleGoneMessage(title, changedBy)
                                 : DataSourceListChangedMessage(title, changedBy);
    Tell(write ? told + "\n" + kNothingWritten : told);
    if (showCommonArea)
        showCommonArea();
}

PointDataFileHold PointDataTarget::Hold(DataFileUse use) const
{
    // A guide map's hold takes no lock and stays usable.
    if (!guideMapFile_.empty())
        return PointDataFileHold(guideMapFile_);
    return HoldDataSource(use);
}

PointDataFileHold PointDataTarget::HoldDataSource(DataFileUse use) const
{
    // changedBy is left at its default, so a title gone is worded as another window's doing.
    return PointDataFileHold(*registered_, sourceDir_, use, showCommonArea_);
}
