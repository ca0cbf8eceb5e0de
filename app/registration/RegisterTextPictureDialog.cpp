/*
 * Builds and registers the text/picture registration dialog and binds its buttons and edits to the
 * name, item and file fields. Edits copy into the fields when they lose focus, and the choosers
 * set both a file field and its edit. OK and 登録を終了 both pass the files, in FilesInLine order, to
 * RefuseUnreadableLineFile and close only when it does not refuse. 登録を終了 also sets m_nState to 0
 * and ends with IDOK.
 */
#include "app/registration/RegisterTextPictureDialog.h"

#include "app/registration/PictureFileChooser.h"
#include "contracts/bindings/TovendlgExports.h"
#include "contracts/tovendlg.h"
#include "dialogs/files/FileKind.h"
#include "platform/ui/dialogs/TemplateRegistry.h"

namespace {

using namespace vd::ui;

using namespace registertextpictureids;
constexpr int kMemoHead = 2; // the memo dialog shows the head of the file

DialogTemplate RegisterTextPictureTemplate()
{
    DialogTemplate t;
    t.id = CDlgRegisterTextPicture::IDD;
    t.caption = "       テキスト／画像の登録";
    t.controls = {
        ltext(vd::IDC_STATIC, "座標"),
        ltext(IDC_LATITUDE, "34.5000"),
        ltext(IDC_LONGITUDE, "135.0000"),
        ltext(vd::IDC_STATIC, "地名"),
        edit(IDC_NAME),
        ltext(vd::IDC_STATIC, "項目"),
        edit(IDC_ITEM),
        edit(IDC_TEXT_FILE),
        pushButton(IDC_TEXT_CHOOSER, "ﾌｧｲﾙ"),
        pushButton(IDC_SHOW_TEXT, "ﾃｷｽﾄ参照"),
        edit(IDC_PICTURE_FILE),
        pushButton(IDC_PICTURE_CHOOSER, "ﾌｧｲﾙ"),
        ltext(vd::IDC_STATIC, "ｳｪﾌﾞﾍﾟｰｼﾞはﾃｷｽﾄﾌｧｲﾙ欄で更新してください！"),
        pushButton(IDC_END_REGISTRATION, "登録を終了"),
        defPushButton(vd::IDOK, "OK"),
        pushButton(vd::IDCANCEL, "ｷｬﾝｾﾙ"),
    };
    return t;
}

const TemplateRegistration registration(kProgramModule, {RegisterTextPictureTemplate()});

} // namespace

CDlgRegisterTextPicture::CDlgRegisterTextPicture(vd::Window* parent) : vd::Dialog(IDD, parent)
{
    OnClicked(IDC_TEXT_CHOOSER, [this] { OnTextFileButton(); });
    OnClicked(IDC_PICTURE_CHOOSER, [this] { OnPictureFileButton(); });
    OnClicked(IDC_SHOW_TEXT, [this] { OnShowText(); });
    OnClicked(IDC_END_REGISTRATION, [this] { OnEndRegistration(); });
    OnControl(vd::EN_KILLFOCUS, IDC_NAME, [this] { m_strName = GetDlgItemText(IDC_NAME); });
    OnControl(vd::EN_KILLFOCUS, IDC_ITEM, [this] { m_strItem = GetDlgItemText(IDC_ITEM); });
    // A file edit emptied by hand keeps the file chosen before.
    OnControl(vd::EN_KILLFOCUS, IDC_TEXT_FILE, [this] {
        if (const std::string text = GetDlgItemText(IDC_TEXT_FILE); !text.empty())
            m_strTextFile = text;
    });
    OnControl(vd::EN_KILLFOCUS, IDC_PICTURE_FILE, [this] {
        if (const std::string text = GetDlgItemText(IDC_PICTURE_FILE); !text.empty())
            m_strPictureFile = text;
    });
}

bool CDlgRegisterTextPicture::OnInitDialog()
{
    vd::Dialog::OnInitDialog();
    SetDlgItemText(IDC_LATITUDE, m_strLatitude);
    SetDlgItemText(IDC_LONGITUDE, m_strLongitude);
    return true;
}

LineFiles CDlgRegisterTextPicture::FilesInLine() const
{
    // For example, a text a.txt plus a picture whose kind is below 5 gives {picture, a.txt}.
    // Otherwise, including when either one is empty, the order is {text, picture}.
    if (!m_strTextFile.empty() && !m_strPictureFile.empty() && GetFileKind(m_strPictureFile) < 5)
        return {m_strPictureFile, m_strTextFile};
    return {m_strTextFile, m_strPictureFile};
}

void CDlgRegisterTextPicture::OnOK()
{
    // The base OnOK runs only when the files are not refused, so a refusal keeps the dialog open.
    if (!RefuseUnreadableLineFile(FilesInLine()))
        vd::Dialog::OnOK();
}

void CDlgRegisterTextPicture::OnTextFileButton()
{
    // A cancelled chooser empties the field.
    m_strTextFile = ChooseTextOrWebPage();
    SetDlgItemText(IDC_TEXT_FILE, m_strTextFile);
}

void CDlgRegisterTextPicture::OnPictureFileButton()
{
    const std::string picture = ChoosePictureWithPreview();
    // Unlike the text chooser, an empty result here keeps the picture chosen before.
    if (picture.empty())
        return;
    m_strPictureFile = picture;
    SetDlgItemText(IDC_PICTURE_FILE, m_strPictureFile);
}

void CDlgRegisterTextPicture::OnShowText()
{
    // This does nothing when the OnMemoDisplay export is not set.
    if (auto* memo = Tovendlg().OnMemoDisplay.fn)
        memo(kMemoHead, 0, m_strTextFile, "");
}

void CDlgRegisterTextPicture::OnEndRegistration()
{
    if (RefuseUnreadableLineFile(FilesInLine()))
        return;
    // State 0 with IDOK tells the caller that registration mode ends; the files are checked first,
    // as in OnOK.
    m_nState = 0;
    EndDialog(vd::IDOK);
}
