// The smaller layer commands: the prefecture limit, the two legends, switching every layer off,
// the mouse-drag modes and the boundary-conversion set-up.
#include "app/document/MapDisplayMode.h"
#include "app/layers/LayerCommandSteps.h"
#include "app/layers/LayerDialogTexts.h"
#include "app/layers/LayerFlags.h"
#include "app/libraries/MissingPart.h"
#include "app/document/VeldoranDoc.h"
#include "contracts/bindings/DovanneExports.h"
#include "contracts/bindings/PelmoraExports.h"
#include "contracts/bindings/SurrickExports.h"
#include "contracts/dovanne.h"
#include "contracts/pelmora.h"
#include "contracts/surrick.h"
#include "platform/text/Cp932Text.h"
#include "platform/text/Numbers.h"

// Hands the current prefecture-flag string to Pelmora's area dialog and keeps its answer. A
// missing entry point or an empty answer changes nothing. The main map is redrawn only when some
// layer, geology and land classification included (level 2), is on.
void CVeldoranDoc::OnLayerAreaSelect()
{
    OnDddAreaSelect_fn* select = Pelmora().OnDddAreaSelect.fn;
    if (!select)
        return;
    const std::string answer = select(layerChoice.m_strLayerPrefFlags);
    if (answer.empty())
        return;
    layerChoice.m_strLayerPrefFlags = answer;
    if (IsAnyLayerSelected(2) != 0) {
        repaint.m_nMapDisplayMode = map_display::kMainMap;
        UpdateAllViews();
    }
}

// The flag string takes rows 0-4 of each tab in this order: line tabs 0-5, every surface tab,
// every point tab, line tab 6. It ends with the A value of point tab 5, row 4.
void CVeldoranDoc::OnLayerLegend()
{
    auto* legend = Pelmora().OnDlgDdLegend.fn;
    if (!legend)
        return;
    std::string flags;
    const auto rows = [&](const std::array<int, 7>& tab) {
        for (int r = 0; r < 5; ++r)
            flags += Field(tab[r]);
    };
    for (int t = 0; t < 6; ++t)
        rows(lineLayers.m_anLineRowFlag[t]);
    for (const auto& tab : surfaceLayers.m_anSurfaceRowFlag)
        rows(tab);
    for (const auto& tab : pointLayers.m_anPointRowFlag)
        rows(tab);
    rows(lineLayers.m_anLineRowFlag[6]);
    flags += Field(pointLayers.m_anPointRowA[5][4]);
    // The dialog's two placement values (747, 320) are not part of its typed entry point: it
    // never read them.
    legend(flags, folders.m_strAppDir);
}

void CVeldoranDoc::OnGeologyLegend()
{
    auto* legend = CommandEntryPoint(kGeologyPart, Dovanne().OnD4GeologyLegend);
    if (!legend)
        return;
    // A nonzero lead gives the kind as its negation. Otherwise the kind is the number in the one
    // character at position 12 of the first geology text.
    const int kind =
        geology.m_nGeoLead != 0 ? -geology.m_nGeoLead : vd::parseInt(vd::cp932Mid(geology.m_astrGeoText[0], 12, 1));
    RunLayerDialog(repaint, [&] { legend(240, kind, geology.m_nGeoLegendKind, 2, folders.m_strAppDir); });
}

void CVeldoranDoc::OnCancelAllLayers()
{
    // Each family is switched off tab by tab, then entry 6 of tab 0, the family switch that the on
    // tests read.
    const auto family = [](auto& flags) {
        for (auto& tab : flags)
            SwitchTabOff(tab);
        SwitchOff(flags[0][6]);
    };
    family(pointLayers.m_anPointRowFlag);
    family(lineLayers.m_anLineRowFlag);
    family(surfaceLayers.m_anSurfaceRowFlag);
    family(meshLayers.m_anMeshRowFlag);
    // The 1/10-mesh rows 0-3 are switched off only when its overall switch, entry 5, is on.
    if (fineMeshLayers.m_anFineMeshFlag[5] == 1) {
        fineMeshLayers.m_anFineMeshFlag[5] = 0;
        for (int r = 0; r < 4; ++r)
            SwitchOff(fineMeshLayers.m_anFineMeshFlag[r]);
    }
    SwitchOff(geology.m_nGeologyLayer);
    SwitchOff(geology.m_nLandClassLayer);
    layerChoice.m_nLayerPreset = 0;
    repaint.m_nMapDisplayMode = map_display::kMainMap;
    UpdateAllViews();
}

// Sets both the drag mode and its copy to 0; OnDragRouteMap sets both to 1.
void CVeldoranDoc::OnDragEnlargeSheet() { pointer.m_nMouseDrag = pointer.m_nMouseDragCopy = 0; }

void CVeldoranDoc::OnDragRouteMap() { pointer.m_nMouseDrag = pointer.m_nMouseDragCopy = 1; }

void CVeldoranDoc::OnBoundaryConversion()
{
    // The conversion is Surrick's dialog; without it the map stays as it is.
    if (!CommandEntryPoint(kMunicipalityPart, Surrick().OnCityBoundarySet))
        return;
    // Surrick's dialog is not called here: when its entry point exists, the map only switches to
    // the set-up display.
    repaint.m_nMapDisplayMode = map_display::kCityBoundarySetup;
    UpdateAllViews();
}
