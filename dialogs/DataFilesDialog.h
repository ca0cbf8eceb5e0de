#pragma once
// The data file catalogue (template 134): chooses the point data file the map shows (entry 0 the
// common area SOURCE\history.dat, entry n SOURCE\Source<n>.dat by the n-th title of BINDER.DAT),
// whether the common area is shown beside it, and registers or deletes titles. Registration and
// deletion write BINDER.DAT at once; only the answer carries the choice back.
#include "platform/fs/RewriteProblem.h"
#include "platform/ui/Dialog.h"

#include <array>
#include <string>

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

private:
    void FillList();
    void OnSelchangeFile();
    void OnRegister();
    void OnUseCommonArea();
    void OnDelete();
    void ShowPosition();
    void ShowWhatIsShown();
    // The cause, when known, goes on a line of its own.
    void ReportUnwritable(const vd::RewriteProblem& problem);
    std::string BinderPath() const { return m_strFolder + "BINDER.DAT"; }
};

inline constexpr const char* kCommonAreaTitle = "HD(共通領域)";
inline constexpr const char* kRegisteredMessage = "登録されました！";
inline constexpr const char* kBinderTitleGoneMessage =
    "選んだデータファイルはもう一覧(BINDER.DAT)にありません。ほかのウィンドウで削除されました。";
inline constexpr const char* kBinderUnwritableMessage =
    "データファイルの一覧(BINDER.DAT)に書き込めません。登録も削除もされていません。";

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
