// The seismic hazard layer: its settings dialog in Halvette and the summary of the chosen data
// file.
#include "app/document/VeldoranDoc.h"
#include "app/layers/LayerAnswer.h"
#include "app/layers/MeshTypeLayers.h"
#include "app/layers/SeismicMapTitle.h"
#include "app/libraries/MissingPart.h"
#include "contracts/bindings/HalvetteExports.h"
#include "contracts/halvette.h"
#include "platform/ui/seam/Ui.h"

void CVeldoranDoc::OnSeismicSettings()
{
    // With the library there but no file registered the maps would stay empty: say what they read.
    if (Halvette().OnSeisWhiteMesh.fn && !SeismicListHasEntries(folders.m_strAppDir, 0) &&
        !SeismicListHasEntries(folders.m_strAppDir, 1))
        vd::ui::AfxMessageBox(SeismicFilesNeededMessage(folders.m_strAppDir), vd::MB_OK | vd::MB_ICONINFORMATION);
    auto* dialog = CommandEntryPoint(kSeismicPart, Halvette().OnSeisFileSet);
    if (!dialog)
        return;
    auto& s = seismic.m_anSeisSetting;
    const int displayBefore = s[1];
    const bool wasOn = seismic.m_bSeismicLayer == 1;
    const std::string answer = dialog(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9], 6,
                                      folders.m_strAppDir, environment.m_strEditor);
    if (answer.empty()) {
        seismic.m_bSeismicLayer = 0;
        return;
    }
    // Nine fields closed by "|" and the tenth up to the end.
    auto fields = LayerAnswer::Split(answer, 9);
    if (!fields)
        return;
    for (int i = 0; i < 9; ++i)
        s[i] = static_cast<std::int16_t>(fields->Int());
    s[9] = static_cast<std::int16_t>(LayerAnswer::Split(fields->Rest() + "|", 1)->Int());
    if (s[0] == 1 && s[4] == 1)
        s[2] = 0;
    if (s[0] == 0 && s[2] == 1)
        s[4] = 0;
    seismic.m_bSeismicLayer = s[2] == 1 || s[4] == 1 ? 1 : 0;
    if (seismic.m_bSeismicLayer == 1)
        MeshTypeLayers{meshLayers, fineMeshLayers, geology, seismic}.ExcludeForSeismic();
    // The map kept on screen is drawn anew, as 地図再表示 would: a copy of it would still show the
    // layer as it was. A layer switched off is redrawn too, or its colours would stay.
    if (seismic.m_bSeismicLayer == 1 || s[1] != displayBefore || wasOn) {
        if (repaint.m_nMapDisplayMode == map_display::kMapShown)
            repaint.m_nMapDisplayMode = map_display::kMainMap;
        UpdateAllViews();
    }
}

void CVeldoranDoc::OnSeismicFileSummary()
{
    auto* summary = CommandEntryPoint(kSeismicPart, Halvette().OnSeisFileFormat);
    if (!summary)
        return;
    const int kind = seismic.m_anSeisSetting[0];
    summary(kind, kind != 0 ? seismic.m_anSeisSetting[5] : seismic.m_anSeisSetting[3], folders.m_strAppDir);
}
