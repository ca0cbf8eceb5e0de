/*
 * Runs the dialog that shows and stores layer combinations as named presets, and the small dialog
 * that asks for a preset's name. At start the caller's combination is copied as the opened one.
 * The combo box lists it first, followed by the presets of DdPreset.dat. Choosing a stored preset
 * reads its file into the working selection and builds the result text, while entry 0 restores the
 * opened combination. Registering writes a new preset file and then appends its list line, and
 * editing opens the list in the user's editor and starts over.
 */
#include "municipal/presets/LayerPresetDialog.h"

#include "municipal/SurrickModule.h"
#include "platform/fs/FileSystem.h"
#include "platform/text/Format.h"
#include "platform/ui/dialogs/Controls.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/programs/EditorCommand.h"
#include "platform/ui/filedialogs/PathForm.h"
#include "platform/ui/dialogs/TemplateRegistry.h"
#include "platform/ui/seam/Ui.h"

#include <algorithm>

namespace {

using namespace vd::ui;

constexpr int IDC_NAMES = 1008;
constexpr int IDC_PRESETS = 1009;
constexpr int IDC_REGISTER = 1010;
constexpr int IDC_PRESET_NAME = 1012;
constexpr int IDC_EDIT = 1013;

// The combo box's entry 0 stands for the combination the dialog was opened with; stored presets
// follow from entry 1.
const char* const kCurrent = "今の選択データ";
const char* const kRegister = "登録";
const char* const kNoName = "名称が入力されていません。";
const char* const kListMissing = "LINKDATA\\DdPreset.dat に登録できませんでした。";

DialogTemplate PresetTemplate()
{
    DialogTemplate t;
    t.id = CDlgLayerPreset::IDD;
    t.caption = "国土数値情報のデータ組み合せ";
    t.controls = {
        ltext(vd::IDC_STATIC, "名称"),
        comboBox(IDC_PRESETS, {}, vd::CBS_DROPDOWNLIST | vd::WS_VSCROLL | vd::WS_TABSTOP),
        listBox(IDC_NAMES, {}, vd::LBS_NOTIFY | vd::WS_VSCROLL | vd::WS_TABSTOP),
        pushButton(IDC_REGISTER, kRegister),
        pushButton(IDC_EDIT, "編集"),
        defPushButton(vd::IDOK, "OK"),
        pushButton(vd::IDCANCEL, "ｷｬﾝｾﾙ"),
    };
    return t;
}

DialogTemplate NameTemplate()
{
    DialogTemplate t;
    t.id = CDlgPresetName::IDD;
    t.caption = "データ組み合せの名称";
    t.controls = {
        ltext(vd::IDC_STATIC, "国土数値情報のデータ組み合せの名称（テーマ・趣旨など）を入力してください！"),
        edit(IDC_PRESET_NAME),
        defPushButton(vd::IDOK, "OK"),
        pushButton(vd::IDCANCEL, "ｷｬﾝｾﾙ"),
    };
    return t;
}

const TemplateRegistration layerPresetDialogRegistration(kSurrickModule, {PresetTemplate(), NameTemplate()});

} // namespace

CDlgPresetName::CDlgPresetName() : vd::Dialog(IDD) {}

void CDlgPresetName::DoDataExchange(vd::DataExchange& dx) { vd::DDX_Text(dx, IDC_PRESET_NAME, m_strName); }

CDlgLayerPreset::CDlgLayerPreset() : vd::Dialog(IDD)
{
    OnControl(vd::CBN_SELCHANGE, IDC_PRESETS, [this] { OnPresetChosen(); });
    OnClicked(IDC_REGISTER, [this] { OnRegister(); });
    OnClicked(IDC_EDIT, [this] { OnEdit(); });
}

bool CDlgLayerPreset::OnInitDialog()
{
    vd::Dialog::OnInitDialog();
    // The opened combination is kept before Initialise, so choosing entry 0 or editing the list
    // can restore it.
    m_anOpenFamily = m_anFamily;
    m_astrOpenSelection = m_astrSelection;
    Initialise();
    return true;
}

void CDlgLayerPreset::Initialise()
{
    m_nIndex = m_nPresetIndex;
    // A list that cannot be read leaves only the entry for the current combination.
    m_presets = surrick::ReadPresetList(ListPath()).value_or(std::vector<surrick::PresetEntry>{});
    if (auto* combo = item<vd::ComboBox>(IDC_PRESETS)) {
        combo->ResetContent();
        combo->AddString(kCurrent);
        for (const surrick::PresetEntry& entry : m_presets)
            combo->AddString(entry.name);
        combo->SetCurSel(m_nPresetIndex);
    }
    if (m_nPresetIndex > 0)
        ShowIndexOnButton();
    ShowNames();
}

void CDlgLayerPreset::ShowIndexOnButton()
{
    // Index 3 of 12 loaded presets shows "3/12", and index 0 shows the register caption again.
    SetDlgItemText(IDC_REGISTER, m_nIndex > 0 ? vd::format("%d/%d", m_nIndex, int(m_presets.size())) : kRegister);
}

void CDlgLayerPreset::ShowNames()
{
    const surrick::PresetNameLists lists = surrick::BuildPresetNameLists(m_strAppFolder, m_astrSelection, m_anFamily);
    if (auto* list = item<vd::ListBox>(IDC_NAMES)) {
        list->ResetContent();
        for (const std::string& line : surrick::PresetListBoxLines(lists, m_anFamily))
            list->AddString(line);
    }
}

void CDlgLayerPreset::OnPresetChosen()
{
    auto* combo = item<vd::ComboBox>(IDC_PRESETS);
    if (!combo || combo->GetCurSel() < 0)
        return;
    m_nIndex = combo->GetCurSel();
    if (m_nIndex == 0 || m_nIndex > int(m_presets.size())) {
        m_nIndex = 0;
        m_anFamily = m_anOpenFamily;
        m_astrSelection = m_astrOpenSelection;
        m_strResult.clear();
    } else {
        const surrick::PresetSelection preset =
            surrick::ReadPresetFile(LinkFolder() + m_presets[std::size_t(m_nIndex - 1)].file);
        m_astrSelection = preset.strings;
        m_anFamily = preset.flags;
        m_strResult.clear();
        // All seven strings are joined, empty ones included, so selections A to G at index 2 give
        // "A/B/C/D/E/F/G#2".
        for (std::size_t i = 0; i < m_astrSelection.size(); ++i)
            m_strResult += (i == 0 ? "" : "/") + m_astrSelection[i];
        m_strResult += vd::format("#%d", m_nIndex);
    }
    ShowNames();
    ShowIndexOnButton();
}

void CDlgLayerPreset::OnRegister()
{
    // Registration works only on the current combination and only when at least one family flag is
    // 1; otherwise the button does nothing.
    if (m_nIndex != 0 || std::none_of(m_anFamily.begin(), m_anFamily.end(), [](int f) { return f == 1; }))
        return;
    CDlgPresetName nameDialog;
    if (nameDialog.DoModal() != vd::IDOK)
        return;
    if (nameDialog.m_strName.empty()) {
        vd::ui::AfxMessageBox(kNoName, vd::MB_ICONEXCLAMATION);
        return;
    }
    // A list that cannot be opened would leave a preset file no list names: nothing is written.
    const auto listed = surrick::ReadPresetList(ListPath());
    vd::ReservedFileName file =
        listed ? surrick::NewPresetFileName(LinkFolder(), vd::ui::time(), *listed) : vd::ReservedFileName();
    // At index 0 the working flags equal the opened ones, so the preset holds the combination the
    // dialog was opened with.
    surrick::PresetSelection preset{m_astrOpenSelection, m_anFamily};
    const std::string presetPath = LinkFolder() + file.name();
    if (file.empty() || !surrick::WritePresetFile(presetPath, preset)) {
        // The reserved name is given up when the list was unreadable or the preset file could not
        // be written.
        file.release();
        vd::ui::AfxMessageBox(kListMissing, vd::MB_ICONEXCLAMATION);
        return;
    }
    if (!surrick::AppendPresetListLine(ListPath(), {nameDialog.m_strName, file.name()})) {
        (void)vd::removeFile(presetPath);
        vd::ui::AfxMessageBox(kListMissing, vd::MB_ICONEXCLAMATION);
        return;
    }
    // The reserved name is kept only once both the preset file and its list line are written.
    file.keep();
}

void CDlgLayerPreset::OnEdit()
{
    // After the editor returns, the opened combination comes back and the list is read anew, since
    // entries may have moved or gone.
    vd::ui::editAndWait(vd::ui::editorCommand(m_strEditor, vd::ui::toLinuxForm(ListPath())));
    m_anFamily = m_anOpenFamily;
    m_astrSelection = m_astrOpenSelection;
    m_strResult.clear();
    Initialise();
}

void CDlgLayerPreset::OnOK()
{
    // Only OK sets this, so Result stays empty after Cancel.
    m_bAccepted = true;
    vd::Dialog::OnOK();
}
