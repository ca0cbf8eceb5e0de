/*
 * Lists the format entries by name, or by page path when unnamed, and opens an entry's page on a
 * double click. A page goes to the desktop handler, or to m_strViewer with the resolved path, and
 * the viewer is waited for. With exactly one entry the page opens as soon as the dialog starts and
 * the hint reads that it is opening; after a viewer returns, the hint goes back.
 */
#include "layers/settings/format/FormatDialog.h"

#include "platform/fs/PathResolver.h"
#include "platform/ui/dialogs/Controls.h"
#include "platform/ui/seam/Ui.h"

CDlgDdFormat::CDlgDdFormat() : vd::Dialog(IDD)
{
    OnControl(vd::LBN_DBLCLK, kList, [this] {
        if (auto* list = item<vd::ListBox>(kList))
            OpenFormatPage(list->GetCurSel());
    });
}

bool CDlgDdFormat::OnInitDialog()
{
    vd::Dialog::OnInitDialog();
    if (auto* list = item<vd::ListBox>(kList)) {
        list->ResetContent();
        for (const FormatEntry& entry : m_entries)
            list->AddString(entry.name.empty() ? entry.page : entry.name);
    }
    if (m_entries.size() == 1) {
        SetDlgItemText(kHint, kFormatOpening);
        // The single page goes to the desktop at once, without waiting, while the dialog is still
        // being set up.
        vd::ui::openWithDesktop(m_entries[0].page);
    }
    return true;
}

void CDlgDdFormat::OpenFormatPage(int index)
{
    // GetCurSel gives a negative index when nothing is selected; such indexes and any past the
    // list are ignored.
    if (index < 0 || index >= static_cast<int>(m_entries.size()))
        return;
    const std::string& page = m_entries[index].page;
    if (m_strViewer.empty()) {
        // A page handed to the desktop's browser cannot be waited for.
        vd::ui::openWithDesktop(page);
    } else {
        // The path is handed to the viewer resolved when resolvePath finds it, and as given
        // otherwise.
        const std::string linuxPage = vd::resolvePath(page).value_or(page);
        vd::ui::runAndWait({m_strViewer, linuxPage});
    }
    if (m_entries.size() == 1)
        SetDlgItemText(kHint, kFormatHint);
}

vd::ui::DialogTemplate FormatTemplate()
{
    using vd::ui::DialogUnits;
    vd::ui::DialogTemplate t;
    t.id = CDlgDdFormat::IDD;
    t.caption = "ﾌｫｰﾏｯﾄﾌｧｲﾙを開く";
    t.fontFace = "ＭＳ Ｐゴシック";
    t.fontPoints = 11;
    t.place = DialogUnits{390, 50, 99, 148};
    t.controls = {
        vd::ui::listBox(CDlgDdFormat::kList, DialogUnits{3, 3, 93, 122},
                        vd::LBS_NOTIFY | vd::LBS_NOINTEGRALHEIGHT | vd::WS_VSCROLL | vd::WS_BORDER | vd::WS_TABSTOP),
        vd::ui::defPushButton(vd::IDOK, "OK", DialogUnits{70, 130, 27, 16}),
        vd::ui::ltext(CDlgDdFormat::kHint, kFormatHint, DialogUnits{4, 128, 56, 18}),
    };
    return t;
}
