#include "view/menus/ItemMenuEntries.h"

#include "app/document/AppFolders.h"
#include "app/document/CurrentEntry.h"
#include "app/document/FileExists.h"
#include "app/document/MapDisplayMode.h"
#include "app/document/RepaintState.h"
#include "app/document/UserMenus.h"
#include "app/settings/EnvironmentSettings.h"
#include "contracts/bindings/SurrickExports.h"
#include "platform/text/StringOps.h"
#include "platform/ui/windows/Window.h"
#include "view/common/ViewFrame.h"
#include "view/menus/MenuDocument.h"
#include "view/pages/ViewPages.h"

namespace {

// Kinds of GetFileKind that the picture menus tell apart.
constexpr int kBitmapKind = 0;
constexpr int kAlbumKind = 8;
constexpr int kOtherFileKind = 9;

// Views wider than this show Surrick's picture window beside the map.
constexpr int kWideView = 800;
// The caption box's left offset while the picture window is beside it.
constexpr int kCaptionOffsetBesidePicture = 100;

void saveOrRestoreWholeView(ViewFrame& view, int flag)
{
    const vd::ui::Rect client = view.Window().GetClientRect();
    view.SaveRestoreMap(flag, 0, 0, 0, 0, client.right, client.bottom);
}

void runPictureMenuEntry(ViewFrame& view)
{
    MenuDocument& doc = view.MenuParts();
    const int kind = doc.entry.m_nFileKind;
    if (kind == kBitmapKind) {
        if (doc.environment.m_nPicturePosition != 2) {
            std::string record = doc.entry.m_strEntryTitle + "* * * " + doc.entry.m_strEntryTarget;
            if (!doc.entry.m_strEntryParam.empty())
                record += " " + doc.entry.m_strEntryParam;
            view.OpenRegisteredItem(record);
            return;
        }
        // The caption box drawn beside the picture window covers the map: it comes back after.
        const bool caption = !doc.entry.m_strEntryParam.empty();
        if (caption)
            saveOrRestoreWholeView(view, 0);
        ShowPictureDialog(view, doc.entry.m_strEntryTarget, doc.entry.m_strEntryTitle, "");
        if (caption)
            saveOrRestoreWholeView(view, 1);
    } else if (kind != kAlbumKind && kind != kOtherFileKind) {
        saveOrRestoreWholeView(view, 0);
        view.RunPictureViewer();
        // The next repaint puts the saved view back.
        doc.entry.m_strEntryTarget = "ApplecationExec";
    }
    doc.repaint.m_nMapDisplayMode = map_display::kMapShown;
}

} // namespace

void RunItemMenuEntry(ViewFrame& view, int item, int menu, int kind)
{
    MenuDocument& doc = view.MenuParts();
    const std::size_t index = std::size_t(item) * 8 + std::size_t(menu);
    // An empty slot or a separator runs nothing, so the last entry's fields are not run again.
    if (item < 0 || menu < 0 || menu > 7 || index >= doc.menus.m_astrMenuBarEntry.size() ||
        doc.menus.m_astrMenuBarEntry[index].find('@') == std::string::npos)
        return;
    doc.runMenuBarEntry(item, menu);
    if (kind == 0) {
        if (doc.environment.m_strTextAppear == "Dialog")
            doc.repaint.m_nMapDisplayMode = map_display::kMapShown;
        return;
    }
    runPictureMenuEntry(view);
}

void ShowPictureDialog(ViewFrame& view, const std::string& path, const std::string& title, const std::string& parameter)
{
    if (path.empty())
        return;
    MenuDocument& doc = view.MenuParts();
    const bool wide = view.Window().GetClientRect().right > kWideView;
    std::string word = wide ? "VELDORAN" : "SMALL";
    if (!doc.entry.m_strEntryParam.empty() && doc.entry.m_strPictureCaption == "on") {
        word = wide ? "VELDORAN_UP" : "SMALL";
        ViewPages& pages = view.Pages();
        const int offset = wide ? kCaptionOffsetBesidePicture : pages.PictureOffsetX();
        if (vd::ClientDc window = view.Window().GetDC())
            pages.DrawCaptionBoxAt(*window, doc.entry.m_strEntryParam, offset);
    }
    const std::string mode = parameter.empty() ? word : parameter + "$" + word;
    const std::string file = vd::toLowerAscii(ResolveAppPath(doc.folders, path));
    if (FileExists(file) == -1)
        return;
    if (OnDlgBmpShow_fn* show = Surrick().OnDlgBmpShow.fn)
        show(file, title, mode, doc.environment.m_nBmpBackground);
}
