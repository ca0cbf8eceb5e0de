/*
 * Builds and registers the start city dialog's template and runs its list of cities from the
 * start-city file. FillCityList reads the file, fills the combo and keeps m_astrLine index for
 * index with its entries. It also shows the current city's name and coordinates. Choosing an entry
 * makes its line the current city. Registering appends the typed city to the file, and editing
 * runs the user's editor on the file. Both set m_nEdited and reload the list, which then shows the
 * file's first city.
 */
#include "app/settings/StartCityDialog.h"

#include "app/settings/StartCityFile.h"
#include "platform/ui/programs/EditorCommand.h"
#include "platform/ui/filedialogs/PathForm.h"
#include "platform/ui/dialogs/TemplateRegistry.h"
#include "platform/ui/seam/Ui.h"

namespace {

using namespace vd::ui;

using namespace startcityids;

DialogTemplate StartCityTemplate()
{
    DialogTemplate t;
    t.id = CDlgStartCity::IDD;
    t.caption = "始点の都市";
    t.controls = {
        ltext(vd::IDC_STATIC, "都市"),
        comboBox(IDC_CITY, {}, vd::CBS_DROPDOWN | vd::WS_VSCROLL | vd::WS_TABSTOP),
        ltext(vd::IDC_STATIC, "緯度"),
        edit(IDC_LATITUDE),
        ltext(vd::IDC_STATIC, "経度"),
        edit(IDC_LONGITUDE),
        pushButton(IDC_REGISTER, "登録"),
        pushButton(IDC_EDIT_FILE, "更新"),
        ltext(vd::IDC_STATIC, "緯度で南緯は－、経度で西経は－符号をつける！"),
        defPushButton(vd::IDOK, "OK"),
        pushButton(vd::IDCANCEL, "ｷｬﾝｾﾙ"),
    };
    return t;
}

const TemplateRegistration registration(kProgramModule, {StartCityTemplate()});

} // namespace

// Splits the line into name, latitude and longitude texts and parses each coordinate into separate
// degrees and minutes.
StartCity StartCityOfLine(const std::string& line)
{
    const StartCityFields fields = SplitStartCityLine(line);
    const DegreesMinutes latitude = ParseCoordinateText(fields.latitude);
    const DegreesMinutes longitude = ParseCoordinateText(fields.longitude);
    StartCity city;
    city.m_strDepature = fields.name;
    city.m_dDepLatDeg = latitude.degrees;
    city.m_dDepLatMin = latitude.minutes;
    city.m_dDepLonDeg = longitude.degrees;
    city.m_dDepLonMin = longitude.minutes;
    return city;
}

CDlgStartCity::CDlgStartCity(vd::Window* parent) : vd::Dialog(IDD, parent)
{
    OnControl(vd::CBN_SELCHANGE, IDC_CITY, [this] { OnCityChosen(); });
    OnClicked(IDC_REGISTER, [this] { OnRegister(); });
    OnClicked(IDC_EDIT_FILE, [this] { OnEdit(); });
}

std::string CDlgStartCity::FilePath() const
{
    return StartCityFilePath(m_strAppDir);
}

bool CDlgStartCity::OnInitDialog()
{
    vd::Dialog::OnInitDialog();
    FillCityList();
    return true;
}

void CDlgStartCity::FillCityList()
{
    auto* combo = item<vd::ComboBox>(IDC_CITY);
    if (!combo)
        return;
    combo->ResetContent();
    m_astrLine = ReadStartCityLines(FilePath());
    m_nCityCount = 0;
    m_nShownIndex = -1;
    // m_nShownIndex ends at the last entry whose name equals the current city, or -1 when none
    // does.
    for (const std::string& line : m_astrLine) {
        const std::string name = SplitStartCityLine(line).name;
        combo->AddString(name);
        if (name == m_city.m_strDepature)
            m_nShownIndex = m_nCityCount;
        ++m_nCityCount;
    }
    // After an edit the file's first city is shown.
    if (m_nEdited == 1 && !m_astrLine.empty()) {
        m_city = StartCityOfLine(m_astrLine.front());
        m_nShownIndex = 0;
    }
    // The coordinate edits are written from m_city's degrees and minutes, not from the line's
    // text.
    SetDlgItemText(IDC_LATITUDE, WholeDegreesMinutesText(m_city.m_dDepLatDeg, m_city.m_dDepLatMin));
    SetDlgItemText(IDC_LONGITUDE, WholeDegreesMinutesText(m_city.m_dDepLonDeg, m_city.m_dDepLonMin));
    combo->SetWindowText(m_city.m_strDepature);
}

void CDlgStartCity::OnCityChosen()
{
    auto* combo = item<vd::ComboBox>(IDC_CITY);
    if (!combo || m_astrLine.empty())
        return;
    const int index = combo->GetCurSel();
    if (index < 0 || index >= int(m_astrLine.size()))
        return;
    m_nShownIndex = index;
    const std::string& line = m_astrLine[std::size_t(index)];
    m_city = StartCityOfLine(line);
    const StartCityFields fields = SplitStartCityLine(line);
    // Here the edits show the line's own coordinate texts, as they stand in the file.
    SetDlgItemText(IDC_LATITUDE, fields.latitude);
    SetDlgItemText(IDC_LONGITUDE, fields.longitude);
}

void CDlgStartCity::OnRegister()
{
    StartCityFields city;
    city.name = GetDlgItemText(IDC_CITY);
    city.latitude = GetDlgItemText(IDC_LATITUDE);
    city.longitude = GetDlgItemText(IDC_LONGITUDE);
    // A city with any empty field is ignored without a message.
    if (city.name.empty() || city.latitude.empty() || city.longitude.empty())
        return;
    // "@" separates the fields of a line: one inside a field would split the city wrongly.
    if ((city.name + city.latitude + city.longitude).find('@') != std::string::npos) {
        AfxMessageBox("都市名と緯度・経度に「@」は使えません。", vd::MB_OK | vd::MB_ICONEXCLAMATION);
        return;
    }
    // The typed coordinates are rewritten by RegisteredCoordinateText before the line is appended.
    city.latitude = RegisteredCoordinateText(city.latitude);
    city.longitude = RegisteredCoordinateText(city.longitude);
    if (!AppendStartCity(FilePath(), city)) {
        AfxMessageBox("始点の都市を登録できません: " + FilePath(), vd::MB_OK | vd::MB_ICONEXCLAMATION);
        return;
    }
    // With the flag set, the reload shows the file's first city, not the one just appended.
    m_nEdited = 1;
    FillCityList();
}

void CDlgStartCity::OnEdit()
{
    // An editor that cannot be started has been reported by the seam; the list stays.
    if (!editAndWait(editorCommand(m_strEditor, toLinuxForm(FilePath()))))
        return;
    // After the editor ends, the file is read again and the caller is told through m_nEdited to
    // refill its own list.
    m_nEdited = 1;
    FillCityList();
}
