#pragma once
// The point data file of one read or write, found at that moment. The data source follows its
// title, not its number: another window's deletion of an earlier title moves the later titles'
// files down a number (dialogs/files/BinderFile.h). So each use looks the title up in the
// catalogue SOURCE\BINDER.DAT as it is then, and a write holds the catalogue's lock until it is
// done, so that no deletion renumbers the files under it and no point goes into another title's
// file. A title that is gone (or an old catalogue's twin no longer told apart) is told; the
// document is on the common area (SOURCE\history.dat) from then on, nothing is written, and the
// window is asked to show the common area. Without a catalogue nothing was renumbered, and the
// document stays where it is. No lock is held while the user reads a message: what the hold has
// to tell while it holds the catalogue is told once it lets go, and a writer writes through
// Write(), which lets go before the writer can tell anything of its write.
#include "app/registration/RegisteredData.h"
#include "platform/fs/rewrite/AppendLock.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

enum class DataFileUse {
    Read,  // a look at the file: a catalogue held by another window is read as it stands
    Write, // the file changes: the catalogue is held to the end, or nothing is written
};

inline constexpr const char* kCatalogueBusyMessage =
    "ほかのウィンドウがデータファイルの一覧(BINDER.DAT)に書き込み中です。データファイルには何も書き込んでいません。"
    "しばらくしてからやり直してください。";
inline constexpr const char* kCatalogueUnreadableMessage =
    "データファイルの一覧(BINDER.DAT)を読めません。データファイルには何も書き込んでいません。";

// Who may have changed the catalogue since the window last looked it up: another window, or,
// once the window's own data-file dialog has ended, that dialog as well (which does not say).
enum class CatalogueChangedBy { AnotherWindow, ThisWindowOrAnother };

// What the title looked up says of the data source. The text names the title.
std::string DataSourceTitleGoneMessage(const std::string& title,
                                       CatalogueChangedBy by = CatalogueChangedBy::AnotherWindow);
std::string DataSourceListChangedMessage(const std::string& title,
                                         CatalogueChangedBy by = CatalogueChangedBy::AnotherWindow);

class PointDataFileHold {
public:
    // A file of its own, followed by nothing (a guide map's point file).
    explicit PointDataFileHold(std::string path) : path_(std::move(path)) {}
    // The data source's file. `showCommonArea`, when given, has the window draw the common area
    // once the document is back on it; `changedBy` words what is told of a title gone.
    PointDataFileHold(RegisteredData& registered, const std::string& sourceDir, DataFileUse use,
                      const std::function<void()>& showCommonArea = {},
                      CatalogueChangedBy changedBy = CatalogueChangedBy::AnotherWindow);
    ~PointDataFileHold();
    PointDataFileHold(const PointDataFileHold&) = delete;
    PointDataFileHold& operator=(const PointDataFileHold&) = delete;

    // Whether the file may be used: false when nothing may be written (the user was told, or is
    // told once the hold lets go).
    explicit operator bool() const { return usable_; }
    const std::string& path() const { return path_; }

    // Runs `write` on the file's path while the catalogue is held, then lets the catalogue go (and
    // tells what waited for that) before it answers what `write` answered, so that whatever the
    // writer then tells of its outcome is read with no lock held. Only for a usable hold; the file
    // is not written after.
    template <class WriteFile>
    auto Write(WriteFile&& write) -> decltype(write(std::declval<const std::string&>()))
    {
        auto outcome = write(std::as_const(path_));
        Release();
        return outcome;
    }

private:
    // Lets go of the catalogue, then tells what waited for that.
    void Release();
    // Tells the user now, or once the catalogue is let go.
    void Tell(const std::string& text);

    std::string path_;
    bool usable_ = true;
    std::optional<vd::AppendLock> lock_;
    std::vector<std::string> untold_;
};

// Where the registration and update flows read and write their points: a guide map's own point
// file while one is shown, else the data source's file as its title finds it at each use.
class PointDataTarget {
public:
    // `guideMapFile` empty: no guide map is shown.
    PointDataTarget(RegisteredData& registered, std::string sourceDir, std::function<void()> showCommonArea,
                    std::string guideMapFile = {})
        : registered_(&registered), sourceDir_(std::move(sourceDir)), showCommonArea_(std::move(showCommonArea)),
          guideMapFile_(std::move(guideMapFile))
    {
    }

    // The file the points are in now.
    PointDataFileHold Hold(DataFileUse use) const;
    // The data source's file, also while a guide map is shown.
    PointDataFileHold HoldDataSource(DataFileUse use) const;

private:
    RegisteredData* registered_;
    std::string sourceDir_;
    std::function<void()> showCommonArea_;
    std::string guideMapFile_;
};
