/*
 * Packs the layer switches into one text of '|'-terminated integers and hands it, with the
 * application folder, to Pelmora's format entry point. The call sits between two SaveRestoreMap
 * calls sized by the view's saved width and height. ConnectFormatFileCommand binds the command to
 * the view and enables it from doc.anyLayerOn.
 */
#include "view/layercommands/FormatFileCommand.h"

#include "app/document/AppFolders.h"
#include "app/layers/FineMeshLayerSelection.h"
#include "app/layers/GeologySelection.h"
#include "app/layers/LineLayerSelection.h"
#include "app/layers/MeshLayerSelection.h"
#include "app/layers/PointLayerSelection.h"
#include "app/layers/SurfaceLayerSelection.h"
#include "contracts/bindings/PelmoraExports.h"
#include "contracts/pelmora.h"
#include "platform/text/Format.h"
#include "view/common/ViewFrame.h"
#include "view/common/ViewState.h"
#include "view/layercommands/LayerCommandDocument.h"

std::string FormatFlagString(const LayerCommandDocument& doc)
{
    std::string flags;
    const auto field = [&](int value) { flags += vd::format("%d|", value); };
    // The first five rows of a tab or group.
    const auto rows = [&](const auto& tabRows) {
        // Only rows 0-4 of each tab or group are read, and line tab 6 follows the point tabs, so
        // the order of these loops is the field order the viewer counts: 30+15+30+5+15+4+3 = 102
        // fields, each like "1|".
        for (std::size_t r = 0; r < 5; ++r)
            field(tabRows[r]);
    };
    for (std::size_t t = 0; t < 6; ++t)
        rows(doc.layers.lines.m_anLineRowFlag[t]);
    for (std::size_t t = 0; t < 3; ++t)
        rows(doc.layers.surfaces.m_anSurfaceRowFlag[t]);
    for (std::size_t t = 0; t < 6; ++t)
        rows(doc.layers.points.m_anPointRowFlag[t]);
    rows(doc.layers.lines.m_anLineRowFlag[6]);
    for (std::size_t g = 0; g < 3; ++g)
        rows(doc.layers.meshes.m_anMeshRowFlag[g]);
    for (std::size_t r = 0; r < 4; ++r)
        field(doc.layers.fineMeshes.m_anFineMeshFlag[r]);
    field(doc.layers.geology.m_nGeologyLayer);
    field(doc.layers.geology.m_nLandClassLayer);
    field(doc.layers.geology.m_nGeoLead);
    return flags;
}

void OnFormatFile(ViewFrame& view, const LayerCommandDocument& doc)
{
    auto* format = Pelmora().OnDlgDdFormat.fn;
    // Mode 0 runs before the viewer and mode 1 after it, and both run even when the entry point is
    // missing.
    view.SaveRestoreMap(0, 0, 0, 0, 0, view.State().m_nSavedWidth, view.State().m_nSavedHeight);
    // The program names no viewer of its own: pages open with the desktop's browser.
    if (format)
        format(FormatFlagString(doc), doc.folders.m_strAppDir, "");
    view.SaveRestoreMap(1, 0, 0, 0, 0, view.State().m_nSavedWidth, view.State().m_nSavedHeight);
}

void ConnectFormatFileCommand(ViewFrame& view, const LayerCommandDocument& doc)
{
    view.Window().OnCommand(ID_FORMAT_FILE, [&view, &doc] { OnFormatFile(view, doc); });
    // doc.anyLayerOn must hold a callable, since every command-UI update calls it.
    view.Window().OnUpdateCommandUI(ID_FORMAT_FILE, [&doc](vd::CmdUI& ui) { ui.Enable(doc.anyLayerOn()); });
}
