#pragma once
// The master list's maintenance (template 156), opened by the route map choice: deletes the
// chosen route or area map (its line and its route file) or renames it in place. Both write the
// master list at once and list it anew; a new choice is then needed for the next one. The chosen
// entry is found in the list by its line, so another window's change of the list meanwhile never
// turns the change onto another entry. An entry no longer listed and a route file that cannot be
// removed are told, change nothing, and the list is shown anew as the files hold it; a list that
// cannot be rewritten is told with its cause, keeps every line and file, and the choice stays.
#include "platform/fs/rewrite/DeletionJournalFile.h"
#include "platform/fs/rewrite/RewriteProblem.h"
#include "platform/ui/dialogs/Dialog.h"

#include <string>
#include <vector>

// The dialog's control ids (template 156).
namespace routemapupdateids {
inline constexpr int IDC_COUNT = 1077;
inline constexpr int IDC_LIST = 1078;
inline constexpr int IDC_DELETE = 1079;
inline constexpr int IDC_NAME = 1080;
inline constexpr int IDC_RENAME = 1081;
} // namespace routemapupdateids

// Followed by the chosen map's name.
inline constexpr const char* kRouteMapGoneMessage =
    "選んだ地図はもう一覧にありません。ほかのウィンドウで削除または名称変更されました: ";
// Followed by the path of the map's route file.
inline constexpr const char* kRouteFileKeptMessage = "ファイルを削除できないため、地図を一覧から削除しませんでした: ";

class CDlgRouteMapUpdate : public vd::Dialog {
public:
    enum { IDD = 156 };
    CDlgRouteMapUpdate();

    int m_nKind = 0;             // 0 route maps, any other area maps
    std::string m_strRouteFolder; // ROUTAREA\, with a trailing backslash
    std::vector<std::string> m_astrMaster; // the master lines as stored, at most 512
    int m_nSelected = -1;        // -1 while nothing is chosen
    std::string m_strName;
    std::string m_strPath;
    std::string m_strLoaded;     // "on" once the table has been read

    bool OnInitDialog() override;

private:
    void FillList();
    void OnSelchangeList();
    void OnDelete();
    void OnRename();
    void ListAnew();
    // Followed by the files a deletion could not put back, when there are any.
    void Tell(const std::string& message, const std::vector<vd::FileMove>& unrestored = {});
    void TellListUnwritten(const vd::RewriteProblem& problem, const std::vector<vd::FileMove>& unrestored = {});
};
