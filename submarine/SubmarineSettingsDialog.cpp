/*
 * Builds the settings dialog's template and runs it. The constructor binds each control's click to
 * a member, OnInitDialog sets the controls from the members the caller filled in, DoDataExchange
 * carries the folder edit's text, and picking a file writes its folder to both the edit and the
 * member. FormatSubmarineSettings turns the members into the reply string. The relief and contour
 * controls exist, are bound and are set only when the layout gives them a nonzero id.
 */
#include "submarine/SubmarineSettingsDialog.h"

#include "platform/fs/FileSystem.h"
#include "platform/text/Format.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/filedialogs/FileDialog.h"
#include "platform/ui/seam/Ui.h"

namespace {

using namespace vd::ui;

constexpr int kMethods = 4;
// The sub-folder of the intermediate depth files, made as soon as a folder is picked.
constexpr const char* kSeaFloorSubFolder = "SeaFloor\\";

// 0 gives 1; every other value, 2 included, gives 0.
int Toggled(int value) { return value == 0 ? 1 : 0; }

} // namespace

DialogTemplate SubmarineSettingsTemplate(const SubmarineSettingsLayout& layout)
{
    DialogTemplate t;
    t.id = layout.templateId;
    t.caption = "海底地形（500mメッシュ水深データ）";
    // The first method radio's WS_GROUP opens the radio group; where the relief check box exists,
    // its own WS_GROUP starts the next group.
    t.controls = {
        checkBox(layout.show, "表示する"),
        radioButton(layout.firstMethod, "段彩図", {}, vd::BS_AUTORADIOBUTTON | vd::WS_GROUP),
        radioButton(layout.firstMethod + 1, "等深線分布図"),
        radioButton(layout.firstMethod + 2, "種別（計測水深／補間点）"),
        radioButton(layout.firstMethod + 3, " 種別（計測水深のみ）"),
    };
    // A relief id of 0 marks the smaller layout, which gets neither check box.
    if (layout.relief != 0) {
        t.controls.push_back(checkBox(layout.relief, "ﾚﾘｰﾌ", {}, vd::BS_AUTOCHECKBOX | vd::WS_GROUP));
        t.controls.push_back(checkBox(layout.contour, "等深線"));
    }
    t.controls.push_back(groupBox(vd::IDC_STATIC, "500mﾒｯｼｭ水深ﾃﾞｰﾀのﾌｫﾙﾀﾞ"));
    t.controls.push_back(edit(layout.folder));
    t.controls.push_back(pushButton(layout.pick, "登録"));
    t.controls.push_back(defPushButton(vd::IDOK, "OK"));
    t.controls.push_back(pushButton(vd::IDCANCEL, "ｷｬﾝｾﾙ"));
    return t;
}

CDlgSubmarineSettings::CDlgSubmarineSettings(const SubmarineSettingsLayout& layout)
    : vd::Dialog(layout.templateId), layout_(layout)
{
    OnClicked(layout.show, [this] { m_nShow = Toggled(m_nShow); });
    for (int i = 0; i < kMethods; ++i)
        OnClicked(layout.firstMethod + i, [this, i] { m_nMethod = i; });
    if (layout.relief != 0) {
        OnClicked(layout.relief, [this] { m_nRelief = Toggled(m_nRelief); });
        OnClicked(layout.contour, [this] { m_nContour = Toggled(m_nContour); });
    }
    OnClicked(layout.pick, [this] { OnPickFolder(); });
}

bool CDlgSubmarineSettings::OnInitDialog()
{
    vd::Dialog::OnInitDialog();
    // Only exactly 1 shows checked.
    CheckDlgButton(layout_.show, m_nShow == 1 ? 1 : 0);
    if (layout_.relief != 0) {
        CheckDlgButton(layout_.relief, m_nRelief == 1 ? 1 : 0);
        CheckDlgButton(layout_.contour, m_nContour == 1 ? 1 : 0);
    }
    // A method outside 0-3 checks no radio and stays as it is until one is clicked.
    if (m_nMethod >= 0 && m_nMethod < kMethods)
        CheckRadioButton(layout_.firstMethod, layout_.firstMethod + kMethods - 1, layout_.firstMethod + m_nMethod);
    return true;
}

// Carries the folder edit's text to and from m_strFolder.
void CDlgSubmarineSettings::DoDataExchange(vd::DataExchange& dx) { vd::DDX_Text(dx, layout_.folder, m_strFolder); }

void CDlgSubmarineSettings::OnPickFolder()
{
    vd::ui::MessageBeep();
    vd::FileDialog dialog(true, "txt", "*.txt", vd::OFN_FILEMUSTEXIST, "txt files (*.txt)|*.txt|All files (*.*)|*.*||",
                          this);
    // It opens in the folder the dialog shows, not where the run's last file dialog ended.
    dialog.SetInitialFolder(GetDlgItemText(layout_.folder));
    if (dialog.DoModal() != vd::IDOK)
        return;
    const std::string path = dialog.GetPathName();
    // The folder is everything up to and including the last backslash: "D:\depth\a.txt" gives
    // "D:\depth\"; a path with no backslash leaves everything as it was.
    const std::size_t slash = path.rfind('\\');
    if (slash == std::string::npos)
        return;
    const std::string folder = path.substr(0, slash + 1);
    SetDlgItemText(layout_.folder, folder);
    // The member is set as well as the edit, so it holds the folder even before any data exchange
    // reads the edit.
    m_strFolder = folder;
    // An existing sub-folder stays; one that cannot be made is not reported (the builder then
    // writes nothing).
    (void)vd::makeFolder(folder + kSeaFloorSubFolder);
}

std::string FormatSubmarineSettings(int show, int method, int relief, int contour, const std::string& folder)
{
    // The fifth field is always 0: show 1, method 2, relief 0, contour 1 and folder "D:\depth\"
    // give "1|2|0|1|0|D:\depth\".
    return vd::format("%d|%d|%d|%d|%d|", show, method, relief, contour, 0) + folder;
}
