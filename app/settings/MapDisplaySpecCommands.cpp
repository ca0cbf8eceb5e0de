// The command 地図の表示仕様: the dialog on copies of the settings, taken back on OK; the map is
// drawn again when a drawing setting changed.
#include "app/settings/MapDisplaySpecCommands.h"

#include "app/document/MapDisplayMode.h"
#include "app/settings/MapDisplaySpec.h"
#include "app/settings/MapDisplaySpecDialog.h"
#include "platform/ui/windows/Application.h"
#include "platform/ui/windows/FrameWindow.h"
#include "userdata/RecordLines.h"

MapDisplayRedraw EditMapDisplaySpec(MapDisplaySettings& spec, RepaintState& repaint, const PointerState& pointer,
                                    const MapPosition& position, const EnvironmentSettings& environment,
                                    const AppFolders& folders, const SheetDrawState& draw)
{
    // The names of the current place-name file, counted afresh: the file may have been chosen or
    // edited since the last run.
    spec.m_nPlaceNameTotal = CountRecordLines(environment.m_strSiteNameFile);
    const MapDisplaySpec before = ReadMapDisplaySpec(spec, position, environment, folders, draw);
    MapDisplaySpec after = before;
    {
        vd::Application* app = vd::Application::current();
        CDlgMapDisplaySpec dialog(app ? app->m_pMainWnd : nullptr);
        dialog.m_spec = before;
        repaint.m_bLayerDialogOpen = 1;
        if (dialog.DoModal() == vd::IDOK) {
            after = dialog.m_spec;
            WriteMapDisplaySpec(spec, after);
        }
    }
    repaint.m_bLayerDialogOpen = 0;
    if (spec.m_nSiteNameDisplay == 1 && spec.m_nSiteNamePopup == 1)
        spec.m_nPlaceNamePopupActive = pointer.m_nMouseTool == 0 ? 1 : 0;
    if (!MapDisplayChanged(before, after))
        return MapDisplayRedraw::None;
    spec.m_nKeywordActive = spec.m_strPointKeyword.empty() ? 0 : 1;
    if (position.m_nMapType >= 4) {
        repaint.m_nMapDisplayMode = map_display::kSheetPicture;
        return MapDisplayRedraw::Views;
    }
    return MapDisplayRedraw::CurrentSheet;
}
