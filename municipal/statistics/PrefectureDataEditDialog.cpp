/*
 * Lets the user pick a per-prefecture data set listed in the catalogue file under the data folder
 * and open it, or the catalogue itself, in the configured editor. The template registered at load
 * gives the combo box and buttons. The constructor binds a selection change to OnDataSetChosen,
 * which stores the chosen path, and binds the catalogue button to OnEditCatalogue. OK does nothing
 * until a set has been chosen; after that it hands the set to the editor and closes the dialog.
 */
#include "municipal/statistics/PrefectureDataEditDialog.h"

#include "basemap/files/PrefectureDataFile.h"
#include "municipal/SurrickModule.h"
#include "platform/ui/programs/EditorCommand.h"
#include "platform/ui/filedialogs/PathForm.h"
#include "platform/ui/dialogs/TemplateRegistry.h"
#include "platform/ui/seam/Ui.h"

namespace {

using namespace vd::ui;

using namespace prefecturedataeditids;

DialogTemplate DataEditTemplate()
{
    DialogTemplate t;
    t.id = CDlgLclDataUpdt::IDD;
    t.caption = "都道府県別データ";
    t.controls = {
        showingPaths(comboBox(IDC_CATALOGUE, {}, vd::CBS_DROPDOWNLIST | vd::WS_VSCROLL | vd::WS_TABSTOP)),
        defPushButton(vd::IDOK, "データの編集"),
        pushButton(IDC_EDIT_CATALOGUE, "ﾃﾞｰﾀﾌｧｲﾙの更新"),
        pushButton(vd::IDCANCEL, "ｷｬﾝｾﾙ"),
    };
    return t;
}

const TemplateRegistration registration(kSurrickModule, {DataEditTemplate()});

void EditAndWait(const std::string& editor, const std::string& winPath)
{
    // The stored path is converted to its Linux form before the editor command is built from it.
    vd::ui::editAndWait(vd::ui::editorCommand(editor, vd::ui::toLinuxForm(winPath)));
}

} // namespace

CDlgLclDataUpdt::CDlgLclDataUpdt() : vd::Dialog(IDD)
{
    OnControl(vd::CBN_SELCHANGE, IDC_CATALOGUE, [this] { OnDataSetChosen(); });
    OnClicked(IDC_EDIT_CATALOGUE, [this] { OnEditCatalogue(); });
}

std::string CDlgLclDataUpdt::CataloguePath() const
{
    // m_strDataFolder must end in a backslash, as its field comment says, or the catalogue's
    // folder name runs into the folder before it.
    return m_strDataFolder + "MAPELMNT\\PfctrFl.dat";
}

bool CDlgLclDataUpdt::OnInitDialog()
{
    vd::Dialog::OnInitDialog();
    if (auto* combo = item<vd::ComboBox>(IDC_CATALOGUE))
        if (auto paths = ReadPrefectureDataCatalogue(CataloguePath()))
            for (const std::string& path : *paths)
                combo->AddString(path);
    return true;
}

void CDlgLclDataUpdt::OnDataSetChosen()
{
    auto* combo = item<vd::ComboBox>(IDC_CATALOGUE);
    if (combo && combo->GetCurSel() >= 0)
        m_strDataFile = combo->GetLBText(combo->GetCurSel());
}

void CDlgLclDataUpdt::OnOK()
{
    if (m_strDataFile.empty())
        return;
    EditAndWait(m_strEditor, m_strDataFile);
    EndDialog(vd::IDOK);
}

void CDlgLclDataUpdt::OnEditCatalogue()
{
    EditAndWait(m_strEditor, CataloguePath());
}
