/*
 * Corrects an album point and lists its pages, or ends with a request to delete the album.
 * OnInitDialog either makes an empty album file for a new album or reads the pages into m_list and
 * the list box, and a page selection shows that page's memos and files. Three endings shape the
 * entry point's answer through m_nAnswerIndex. OK reads the edited point; "更新を終了" sets the index
 * to 0 and keeps the point as passed; "ｱﾙﾊﾞﾑを削除" ends with -1 and sets a delete flag. A plain
 * cancel answers an empty string.
 */
#include "dialogs/albums/AlbumUpdateDialog.h"

#include "contracts/tovendlg.h"
#include "dialogs/DialogLibraryApp.h"
#include "dialogs/MemoDialog.h"
#include "dialogs/albums/AlbumFieldText.h"
#include "dialogs/points/ExternalEditor.h"
#include "dialogs/points/PointEntryDisplay.h"
#include "platform/fs/TextWriter.h"
#include "platform/text/Format.h"
#include "platform/ui/dialogs/Controls.h"
#include "platform/ui/seam/Ui.h"

namespace {

using namespace vd::ui;

using namespace albumupdateids;

DialogTemplate AlbumUpdateTemplate()
{
    DialogTemplate t;
    t.id = CDlgAlbumUpdate::IDD;
    t.caption = "  アルバムデータの更新";
    t.controls = {
        ltext(vd::IDC_STATIC, "地点名"),
        edit(IDC_NAME),
        ltext(vd::IDC_STATIC, "項目"),
        edit(IDC_ITEM),
        ltext(vd::IDC_STATIC, "緯度"),
        edit(IDC_LATITUDE),
        ltext(vd::IDC_STATIC, "経度"),
        edit(IDC_LONGITUDE),
        ltext(vd::IDC_STATIC, "ｱﾙﾊﾞﾑのﾍﾟｰｼﾞ"),
        listBox(IDC_PAGES, {}, vd::LBS_NOTIFY | vd::WS_VSCROLL | vd::WS_TABSTOP),
        ltext(IDC_COUNT, ""),
        ltext(vd::IDC_STATIC, "ﾒﾓ1"),
        edit(IDC_PAGE_MEMO1),
        ltext(vd::IDC_STATIC, "ﾒﾓ2"),
        edit(IDC_PAGE_MEMO2),
        ltext(vd::IDC_STATIC, "ﾃｷｽﾄ"),
        edit(IDC_PAGE_TEXT),
        pushButton(IDC_SHOW_TEXT, "ﾃｷｽﾄ参照"),
        ltext(vd::IDC_STATIC, "画像"),
        edit(IDC_PAGE_PICTURE),
        pushButton(IDC_EDIT, "編集"),
        defPushButton(vd::IDOK, "OK"),
        pushButton(IDC_END_UPDATE, "更新を終了"),
        pushButton(IDC_DELETE, "ｱﾙﾊﾞﾑを削除"),
        pushButton(vd::IDCANCEL, "ｷｬﾝｾﾙ"),
    };
    return t;
}

const TemplateRegistration registration(CDialogLibraryApp::kModule, {AlbumUpdateTemplate()});

} // namespace

CDlgAlbumUpdate::CDlgAlbumUpdate() : vd::Dialog(IDD)
{
    OnControl(vd::LBN_SELCHANGE, IDC_PAGES, [this] { OnSelchangeList(); });
    OnClicked(IDC_SHOW_TEXT, [this] { OnShowText(); });
    OnClicked(IDC_EDIT, [this] { OnEdit(); });
    OnClicked(IDC_END_UPDATE, [this] { OnEndUpdate(); });
    OnClicked(IDC_DELETE, [this] { OnDelete(); });
}

bool CDlgAlbumUpdate::OnInitDialog()
{
    vd::Dialog::OnInitDialog();
    SetDlgItemText(IDC_NAME, m_strName);
    SetDlgItemText(IDC_ITEM, m_strItem);
    SetDlgItemText(IDC_LATITUDE, m_strLatitude);
    SetDlgItemText(IDC_LONGITUDE, m_strLongitude);
    if (m_strState == "new") {
        vd::TextWriter writer;
        // Replace mode with nothing written leaves an empty file. A failed open or close is only
        // reported, and the dialog still opens.
        if (!writer.open(m_strAlbumFile, vd::WriteMode::Replace) || !writer.close())
            vd::ui::AfxMessageBox("ｱﾙﾊﾞﾑﾌｧｲﾙ " + m_strAlbumFile + " を作成できません。");
        // A new album has no pages yet, so nothing is read or listed.
        m_strState = "old";
    } else {
        m_list = ReadPointList(m_strAlbumFile, PointListFilter::Full);
        auto* pages = item<vd::ListBox>(IDC_PAGES);
        for (int i = 0; i < m_list.count; ++i)
            pages->AddString(ListedPart(m_list.entry[i]));
        ShowPointCount(*this, m_list, kAlbumUpdateControls);
    }
    GetDlgItem(IDC_PAGE_MEMO1)->SetFocus();
    // Answers false after placing the focus on the first memo itself.
    return false;
}

void CDlgAlbumUpdate::OnSelchangeList()
{
    const int selection = item<vd::ListBox>(IDC_PAGES)->GetCurSel();
    ShowPointEntry(*this, m_list, selection, kAlbumUpdateControls);
    ShowPointPosition(*this, m_list, selection, kAlbumUpdateControls);
}

void CDlgAlbumUpdate::OnShowText()
{
    ShowTextFileHead(GetDlgItemText(IDC_PAGE_TEXT));
}

void CDlgAlbumUpdate::OnEdit()
{
    // Nothing opens when no album file was passed, and the page list is not read again after
    // editing.
    if (!m_strAlbumFile.empty())
        RunExternalEditor(m_strEditor, m_strAlbumFile);
}

void CDlgAlbumUpdate::OnOK()
{
    // Only OK takes the edits: name and item go through AlbumFieldText, the coordinates are taken
    // as typed.
    m_strLatitude = GetDlgItemText(IDC_LATITUDE);
    m_strLongitude = GetDlgItemText(IDC_LONGITUDE);
    m_strName = AlbumFieldText(GetDlgItemText(IDC_NAME));
    m_strItem = AlbumFieldText(GetDlgItemText(IDC_ITEM));
    EndDialog(vd::IDOK);
}

void CDlgAlbumUpdate::OnEndUpdate()
{
    // Leaves the members as the caller passed them, so the answer repeats the original point with
    // code 2.
    m_nAnswerIndex = 0;
    EndDialog(vd::IDOK);
}

void CDlgAlbumUpdate::OnDelete()
{
    // Ending with -1 rather than IDOK skips Answer. The entry point sees the flag instead and
    // answers with the caller's own index.
    m_nAnswerIndex = -1;
    m_bDeleteAsked = true;
    EndDialog(-1);
}

std::string CDlgAlbumUpdate::Answer() const
{
    // Index 0 gives code 2 and any other index gives 1. For example, OK with index 5, name "A",
    // latitude "35", longitude "139" and item "B" gives "5|1|A 35 139 B ".
    return vd::format("%d|%d|", m_nAnswerIndex, m_nAnswerIndex == 0 ? 2 : 1) + m_strName + " " + m_strLatitude + " " +
           m_strLongitude + " " + m_strItem + " ";
}

extern "C" std::string OnAlbumUpdate(int index, std::string albumState, std::string albumFile, std::string name,
                                     std::string item, std::string longitude, std::string latitude,
                                     std::string editor)
{
    return RunEntryPoint(std::string(), [&] {
        CDlgAlbumUpdate dialog;
        dialog.m_nAnswerIndex = index;
        dialog.m_strState = std::move(albumState);
        dialog.m_strAlbumFile = std::move(albumFile);
        dialog.m_strName = std::move(name);
        dialog.m_strItem = std::move(item);
        dialog.m_strLongitude = std::move(longitude);
        dialog.m_strLatitude = std::move(latitude);
        dialog.m_strEditor = std::move(editor);
        const int result = dialog.DoModal();
        if (result == vd::IDOK)
            return dialog.Answer();
        if (dialog.m_bDeleteAsked)
            return vd::format("%d|%d|", index, 3);
        // Any other ending, such as ｷｬﾝｾﾙ, answers an empty string, which is also RunEntryPoint's
        // default.
        return std::string();
    });
}
