// The settings commands of the point, line, surface, mesh and 1/10-mesh layers: each hands the
// family's choice to its dialog in Pelmora as a settings string and row texts, and takes the
// answer back into the family's selection block.
#include "app/document/MapDisplayMode.h"
#include "app/document/VeldoranDoc.h"
#include "app/layers/LayerAnswer.h"
#include "app/layers/LayerCommandSteps.h"
#include "app/layers/LayerDialogTexts.h"
#include "app/layers/LayerFlags.h"
#include "contracts/bindings/PelmoraExports.h"
#include "contracts/pelmora.h"

namespace {

// The surface tabs in the order the dialog lists them.
constexpr int kSurfaceTabOrder[3] = {0, 2, 1};

} // namespace

// Ends every accepted layer answer: it clears 1/10-mesh entry 6, resets the preset number to 0 and
// redraws the main map.
void FinishLayerAnswer(CVeldoranDoc& doc)
{
    doc.fineMeshLayers.m_anFineMeshFlag[6] = 0;
    doc.layerChoice.m_nLayerPreset = 0;
    doc.repaint.m_nMapDisplayMode = map_display::kMainMap;
    doc.UpdateAllViews();
}

void CVeldoranDoc::OnPointDataSettings()
{
    // Map type 1 selects the alternative point dialog; both take the same arguments.
    auto* dialog = (position.m_nMapType == 1 ? Pelmora().OnDlgWhtDpSet : Pelmora().OnDlgDpSet).fn;
    if (!dialog)
        return;
    std::string settings;
    // A -1 in tab 0, row 0 marks a family that was never set. All its rows are cleared, and the
    // dialog gets "-1" in place of the current values.
    if (pointLayers.m_anPointRowFlag[0][0] == -1) {
        ClearFlags(pointLayers.m_anPointRowFlag);
        ClearValues(pointLayers.m_anPointRowA);
        ClearValues(pointLayers.m_anPointRowB);
        ClearValues(pointLayers.m_anPointRowC);
        ClearTexts(pointLayers.m_astrPointName);
        ClearTexts(pointLayers.m_astrPointFile);
        settings = "-1";
    } else {
        // Otherwise the string holds the lead, then four numbers (flag, A, B, C) for each of 6
        // tabs × 5 rows: 1 + 120 = 121 numbers.
        settings = Field(pointLayers.m_nPointLead);
        for (int t = 0; t < 6; ++t)
            for (int r = 0; r < 5; ++r)
                settings += Field(pointLayers.m_anPointRowFlag[t][r]) + Field(pointLayers.m_anPointRowA[t][r]) +
                            Field(pointLayers.m_anPointRowB[t][r]) + Field(pointLayers.m_anPointRowC[t][r]);
    }
    // kSettingsEnd closes the settings string of every dialog in this group.
    settings += kSettingsEnd;
    const auto& n = pointLayers.m_astrPointName;
    const auto& f = pointLayers.m_astrPointFile;
    // Names and files go out tab by tab. Some slots get joined texts: names 16 and 17 as
    // "n16/n17", and names 25-29 each followed by "/".
    const std::string answer = RunLayerDialog(repaint, [&] {
        return dialog(folders.m_strAppDir + "DddPFile.dat", settings, n[0], n[1], n[2], n[3], n[4], f[0], f[1], f[2],
                      f[3], f[4], n[5], n[6], n[7], n[8], n[9], f[5], f[6], f[7], f[8], f[9], n[10], n[11], n[12],
                      n[13], f[10], f[11], f[12], f[13], n[15], n[16] + "/" + n[17], EachFollowedBy(n, 25, 29, "/"),
                      n[18] + "/" + n[19], EachFollowedBy(n, 20, 24, "/"), f[15], f[16] + "/" + f[17],
                      EachFollowedBy(f, 25, 29, "/"), f[18] + "/" + f[19], EachFollowedBy(f, 20, 24, "/"));
    });
    // The answer must hold the 121 numbers and 29 name/file pairs, which is 30 rows less the one
    // skipped below. An empty answer, or one Split rejects, leaves the document as it was.
    auto fields = LayerAnswer::Split(answer, 121 + 2 * 29);
    if (answer.empty() || !fields)
        return;
    pointLayers.m_nPointLead = fields->Int();
    for (int t = 0; t < 6; ++t)
        for (int r = 0; r < 5; ++r) {
            pointLayers.m_anPointRowFlag[t][r] = fields->Int();
            pointLayers.m_anPointRowA[t][r] = fields->Int();
            pointLayers.m_anPointRowB[t][r] = fields->Int();
            pointLayers.m_anPointRowC[t][r] = fields->Int();
        }
    for (int t = 0; t < 6; ++t)
        for (int r = 0; r < 5; ++r) {
            // Tab 2, row 4 is not in the answer, so its name and file keep their old text.
            if (t == 2 && r == 4)
                continue;
            pointLayers.m_astrPointName[5 * t + r] = fields->Text();
            pointLayers.m_astrPointFile[5 * t + r] = fields->Text();
        }
    RecomputeLayerFlags(pointLayers.m_anPointRowFlag);
    FinishLayerAnswer(*this);
}

void CVeldoranDoc::OnLineDataSettings()
{
    auto* dialog = Pelmora().OnDlgDdSet.fn;
    if (!dialog)
        return;
    std::string settings;
    // As for points, a -1 in tab 0, row 0 means the line family was never set.
    if (lineLayers.m_anLineRowFlag[0][0] == -1) {
        ClearFlags(lineLayers.m_anLineRowFlag);
        ClearValues(lineLayers.m_anLineRowValue);
        ClearTexts(lineLayers.m_astrLineName);
        ClearTexts(lineLayers.m_astrLineFile);
        settings = "-1";
    } else {
        // Lines have 7 tabs with two numbers per row: 1 + 7 × 5 × 2 = 71 numbers.
        settings = Field(lineLayers.m_nLineLead);
        for (int t = 0; t < 7; ++t)
            for (int r = 0; r < 5; ++r)
                settings += Field(lineLayers.m_anLineRowFlag[t][r]) + Field(lineLayers.m_anLineRowValue[t][r]);
    }
    settings += kSettingsEnd;
    const auto& n = lineLayers.m_astrLineName;
    const auto& f = lineLayers.m_astrLineFile;
    const std::string answer = RunLayerDialog(repaint, [&] {
        // Name 0 is not sent, yet all 35 name/file pairs come back below.
        return dialog(folders.m_strAppDir + "DddMFile.dat", settings, n[1], n[2], n[3], n[4], f[0], f[1], f[2], f[3],
                      f[4], n[5], n[6], n[7], n[8], n[9], f[5], f[6], f[7], f[8], f[9], n[10], n[11],
                      JoinedBy(n, 12, 14, "/"), JoinedBy(n, 25, 29, "/"), JoinedBy(f, 25, 29, "/"),
                      JoinedBy(f, 10, 14, "/"), JoinedBy(n, 15, 19, "/"), JoinedBy(f, 15, 19, "/"),
                      JoinedBy(n, 20, 24, "/"), JoinedBy(f, 20, 24, "/"), EachFollowedBy(n, 30, 34, "|"),
                      EachFollowedBy(f, 30, 34, "|"));
    });
    // 71 numbers followed by 35 name/file pairs.
    auto fields = LayerAnswer::Split(answer, 71 + 2 * 35);
    if (answer.empty() || !fields)
        return;
    lineLayers.m_nLineLead = fields->Int();
    for (int t = 0; t < 7; ++t)
        for (int r = 0; r < 5; ++r) {
            lineLayers.m_anLineRowFlag[t][r] = fields->Int();
            lineLayers.m_anLineRowValue[t][r] = fields->Int();
        }
    // Texts come back in storage order: row 5 × tab + row-in-tab.
    for (int row = 0; row < 35; ++row) {
        lineLayers.m_astrLineName[row] = fields->Text();
        lineLayers.m_astrLineFile[row] = fields->Text();
    }
    RecomputeLayerFlags(lineLayers.m_anLineRowFlag);
    FinishLayerAnswer(*this);
}

void CVeldoranDoc::OnSurfaceDataSettings()
{
    auto* dialog = Pelmora().OnDlgDsSet.fn;
    if (!dialog)
        return;
    std::string settings;
    if (surfaceLayers.m_anSurfaceRowFlag[0][0] == -1) {
        ClearFlags(surfaceLayers.m_anSurfaceRowFlag);
        ClearValues(surfaceLayers.m_anSurfaceRowA);
        ClearValues(surfaceLayers.m_anSurfaceRowB);
        ClearValues(surfaceLayers.m_anSurfaceRowC);
        ClearTexts(surfaceLayers.m_astrSurfaceName);
        ClearTexts(surfaceLayers.m_astrSurfaceFile);
        settings = "-1";
    } else {
        settings = Field(surfaceLayers.m_nSurfaceLead);
        // Tabs go out in the dialog's order 0, 2, 1, so the dialog's second tab is stored as tab
        // 2.
        for (int t : kSurfaceTabOrder)
            for (int r = 0; r < 5; ++r)
                settings += Field(surfaceLayers.m_anSurfaceRowFlag[t][r]) + Field(surfaceLayers.m_anSurfaceRowA[t][r]) +
                            Field(surfaceLayers.m_anSurfaceRowB[t][r]) + Field(surfaceLayers.m_anSurfaceRowC[t][r]);
    }
    settings += kSettingsEnd;
    const auto& n = surfaceLayers.m_astrSurfaceName;
    const auto& f = surfaceLayers.m_astrSurfaceFile;
    const std::string answer = RunLayerDialog(repaint, [&] {
        // This dialog gets the bare application folder, not a settings-file path. Names and files
        // go out as tab 0 (rows 0-4), then tab 2 (rows 10-14), then tab 1 (rows 5-9).
        return dialog(folders.m_strAppDir, settings, n[0], n[1], n[2], n[3], n[4], f[0], f[1], f[2], f[3], f[4], n[10],
                      n[11], n[12], n[13], n[14], f[10], f[11], f[12], f[13], f[14], n[5], n[6], n[7], n[8], n[9], f[5],
                      f[6], f[7], f[8], f[9]);
    });
    // The answer holds 1 + 3 tabs × 5 rows × 4 = 61 numbers and 15 name/file pairs.
    auto fields = LayerAnswer::Split(answer, 61 + 30);
    if (answer.empty() || !fields)
        return;
    // The answer groups each tab's values by column, unlike the settings string.
    surfaceLayers.m_nSurfaceLead = fields->Int();
    // For each tab in dialog order, the answer gives five flags, then five A, five B and five C
    // values.
    for (int t : kSurfaceTabOrder) {
        for (int r = 0; r < 5; ++r)
            surfaceLayers.m_anSurfaceRowFlag[t][r] = fields->Int();
        for (auto* values :
             {&surfaceLayers.m_anSurfaceRowA, &surfaceLayers.m_anSurfaceRowB, &surfaceLayers.m_anSurfaceRowC})
            for (int r = 0; r < 5; ++r)
                (*values)[t][r] = fields->Int();
    }
    // Texts run row-first across the tabs: row 0 of tabs 0, 2 and 1, then row 1. The fourth pair
    // therefore lands in index 5 × 0 + 1 = 1.
    for (int r = 0; r < 5; ++r)
        for (int t : kSurfaceTabOrder) {
            surfaceLayers.m_astrSurfaceName[5 * t + r] = fields->Text();
            surfaceLayers.m_astrSurfaceFile[5 * t + r] = fields->Text();
        }
    // Flags are recomputed only after every row flag has been replaced from the answer.
    RecomputeLayerFlags(surfaceLayers.m_anSurfaceRowFlag);
    FinishLayerAnswer(*this);
}
