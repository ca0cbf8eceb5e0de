/*
 * Builds, registers and runs the boundary folder dialog. BoundaryFoldersTemplate lays out one
 * folder row, or two for template 132, and puts the OK and cancel buttons below the last row. Both
 * templates are registered in Surrick's module by a namespace-scope registration object. The
 * constructor wires each "登録" button to ChooseFolder, which opens a file chooser in the folder its
 * edit shows and writes back the folder of the chosen file. DoDataExchange moves the folder texts
 * between the edits and the members, the coastline one only for the two-folder template.
 */
#include "municipal/boundaryset/BoundaryFolderDialog.h"

#include "municipal/SurrickModule.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/filedialogs/FileDialog.h"
#include "platform/ui/dialogs/TemplateRegistry.h"
#include "platform/ui/seam/Ui.h"

namespace {

using namespace vd::ui;

// These ids must match the controls in BoundaryFoldersTemplate and the handlers in the
// constructor.
constexpr int IDC_BOUNDARY_FOLDER = 1016;
constexpr int IDC_COASTLINE_FOLDER = 1017;
constexpr int IDC_CHOOSE_BOUNDARY = 1018;
constexpr int IDC_CHOOSE_COASTLINE = 1019;

// Pairs of description and pattern separated by "|", ending in "||"; the txt entry comes first.
constexpr const char* kChooserFilter =
    "Txt files (*.txt)|*.txt|SEM files (*.sem)|*.sem|DAT files (*.dat)|*.dat|All files (*.*)|*.*||";

const TemplateRegistration
    boundaryFolderDialogRegistration(kSurrickModule, {BoundaryFoldersTemplate(CDlgBoundaryFolders::IDD_TWO_FOLDERS),
                                                      BoundaryFoldersTemplate(CDlgBoundaryFolders::IDD_ONE_FOLDER)});

} // namespace

DialogTemplate BoundaryFoldersTemplate(int templateId)
{
    const bool two = templateId == CDlgBoundaryFolders::IDD_TWO_FOLDERS;
    DialogTemplate t;
    t.id = templateId;
    t.caption = "  行政界・海岸線変換";
    t.controls = {
        ltext(vd::IDC_STATIC, "行政界・海岸線のフォルダ", DialogUnits{10, 10, 120, 10}),
        edit(IDC_BOUNDARY_FOLDER, DialogUnits{10, 22, 200, 13}),
        pushButton(IDC_CHOOSE_BOUNDARY, "登録", DialogUnits{215, 21, 40, 14}),
    };
    if (two) {
        t.controls.push_back(ltext(vd::IDC_STATIC, "海岸線のフォルダ", DialogUnits{10, 42, 120, 10}));
        t.controls.push_back(edit(IDC_COASTLINE_FOLDER, DialogUnits{10, 54, 200, 13}));
        t.controls.push_back(pushButton(IDC_CHOOSE_COASTLINE, "登録", DialogUnits{215, 53, 40, 14}));
    }
    // The buttons sit below the last folder row, and the dialog is 22 units taller: 76 gives a
    // height of 98, 44 gives 66.
    const int buttonsY = two ? 76 : 44;
    t.controls.push_back(defPushButton(vd::IDOK, "OK", DialogUnits{150, buttonsY, 50, 14}));
    t.controls.push_back(pushButton(vd::IDCANCEL, "ｷｬﾝｾﾙ", DialogUnits{205, buttonsY, 50, 14}));
    t.place = DialogUnits{0, 0, 265, buttonsY + 22};
    return t;
}

// Example: "C:\data\p01.txt" gives "C:\data\"; a path without a backslash gives an empty string.
std::string FolderOfChosenFile(const std::string& path)
{
    const std::size_t slash = path.rfind('\\');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

CDlgBoundaryFolders::CDlgBoundaryFolders(int templateId) : vd::Dialog(templateId)
{
    OnClicked(IDC_CHOOSE_BOUNDARY, [this] { ChooseFolder(IDC_BOUNDARY_FOLDER); });
    // Template 133 has no control with this id, so this handler only fires in template 132.
    OnClicked(IDC_CHOOSE_COASTLINE, [this] { ChooseFolder(IDC_COASTLINE_FOLDER); });
}

void CDlgBoundaryFolders::DoDataExchange(vd::DataExchange& dx)
{
    vd::DDX_Text(dx, IDC_BOUNDARY_FOLDER, m_strBoundaryFolder);
    // In template 133 m_strCoastlineFolder keeps whatever value it held before DoModal.
    if (templateId() == IDD_TWO_FOLDERS)
        vd::DDX_Text(dx, IDC_COASTLINE_FOLDER, m_strCoastlineFolder);
}

void CDlgBoundaryFolders::ChooseFolder(int editId)
{
    vd::ui::MessageBeep();
    vd::FileDialog chooser(true, "txt", "*.txt", vd::OFN_HIDEREADONLY | vd::OFN_FILEMUSTEXIST, kChooserFilter, this);
    // It opens in the folder the dialog shows, not where the run's last file dialog ended.
    chooser.SetInitialFolder(GetDlgItemText(editId));
    // A cancelled choice leaves the edit unchanged.
    if (chooser.DoModal() != vd::IDOK)
        return;
    // Only the edit changes here; the member follows when DoDataExchange runs on OK.
    SetDlgItemText(editId, FolderOfChosenFile(chooser.GetPathName()));
}
