#pragma once
// The data file catalogue (template 134): chooses the point data file the map shows (entry 0 the
// common area SOURCE\history.dat, entry n SOURCE\Source<n>.dat by the n-th title of BINDER.DAT),
// whether the common area is shown beside it, and registers or deletes titles. Registration and
// deletion write BINDER.DAT at once; only the answer carries the choice back.
#include "dialogs/files/BinderFile.h"
#include "platform/fs/rewrite/RewriteProblem.h"
#include "platform/ui/dialogs/Dialog.h"

#include <array>
#include <string>
#include <vector>

// The dialog's control ids (template 134).
namespace datafilesids {
inline constexpr int IDC_FILE_COMBO = 135;
inline constexpr int IDC_POSITION = 1048;
inline constexpr int IDC_USE_COMMON = 1020;
inline constexpr int IDC_SHOWN = 1021;
inline constexpr int IDC_NEW_TITLE = 101;
inline constexpr int IDC_REGISTER = 103;
inline constexpr int IDC_DELETE = 109;
} // namespace datafilesids

class CDlgDataFiles : public vd::Dialog {
public:
    enum { IDD = 134 };
    CDlgDataFiles();

    int m_nSelected = 0;
    int m_nCount = 1;              // entries listed, the common area included
    std::string m_strUseCommon;    // "on" when the common area is shown beside the chosen file
    std::string m_strFolder;       // SOURCE\, with a trailing backslash
    std::string m_strSelectedTitle;
    std::array<std::string, 100> m_astrTitle;  // by entry number; entry 0 stays empty

    bool OnInitDialog() override;
    // Answers the chosen title at its number in the catalogue as it is now; a title another
    // window deleted meanwhile is told and the list read again.
    void OnOK() override;

private:
    void FillList();
    void OnSelchangeFile();
    void OnRegister();
    void OnUseCommonArea();
    void OnDelete();
    void ShowPosition();
    // The titles as listed (entries 1 to m_nCount - 1).
    std::vector<std::string> ListedTitles() const;
    // Tells that the chosen title has gone or that the list changed, and lists the catalogue as
    // it now is with the common area chosen.
    void TellListChanged(bool titleGone);
    void ShowWhatIsShown();
    // The cause, when known, goes on a line of its own.
    void ReportUnwritable(const vd::RewriteProblem& problem);
    std::string BinderPath() const;
};

inline constexpr const char* kRegisteredMessage = "登録されました！";
inline constexpr const char* kBinderTitleGoneMessage =
    "選んだデータファイルはもう一覧(BINDER.DAT)にありません。ほかのウィンドウで削除されました。";
inline constexpr const char* kBinderUnwritableMessage =
    "データファイルの一覧(BINDER.DAT)に書き込めません。登録も削除もされていません。";
// A title of an old catalogue listed twice: after another window's change the list no longer
// tells which of the two was chosen.
inline constexpr const char* kBinderListChangedMessage =
    "データファイルの一覧(BINDER.DAT)がほかのウィンドウで変更されました。同じ名称の題名があるため、"
    "選んだデータファイルを確かめられません。一覧を読み直しました。選び直してください。";
inline constexpr const char* kCommentTitleMessage =
    "「;」で始まる名称は登録できません。ﾃﾞｰﾀﾌｧｲﾙの名称を新規に入力してください！";
inline constexpr const char* kDuplicateTitleMessage =
    "同じ名称のﾃﾞｰﾀﾌｧｲﾙが登録されています。ﾃﾞｰﾀﾌｧｲﾙの名称を新規に入力してください！";

// The new title's data file could not be made in the SOURCE folder.
inline std::string BinderDataFileUnmadeMessage(const std::string& fileName)
{
    return "データファイル " + fileName + " を作れません。題名は登録されていません。";
}

// A full catalogue refuses a new title; titles past the 99th are not listed (told when the dialog
// opens, with the number of titles, the limit and the first title not listed).
inline constexpr const char* kBinderFullMessage =
    "データファイルは %d まで登録できます。新しく登録するには、先にいずれかを削除してください。";
inline constexpr const char* kBinderOverfullMessage =
    "データファイルの一覧(BINDER.DAT)には %d の題名がありますが、表示できるのは %d までです。"
    "%d 番目からは表示されません。";

// A deletion moves the data files of the later titles down with them; one that cannot be moved
// stops it, and nothing is deleted.
inline std::string BinderFileUnmovableMessage(const std::string& fileName)
{
    return "データファイル " + fileName + " の名前を変更できません。題名は削除されていません。";
}
