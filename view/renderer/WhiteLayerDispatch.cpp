// The white sheet map's national-land, geology and seismic layers: each selected row handed to
// its library entry point with the block's mesh code, the map's pixel origin and its zooms. The
// entry points are bound once by their bindings; a missing library or entry point skips the layer.
#include "view/renderer/MapRenderer.h"

#include "app/document/VeldoranDoc.h"
#include "contracts/bindings/DovanneExports.h"
#include "contracts/bindings/HalvetteExports.h"
#include "contracts/bindings/PelmoraExports.h"
#include "contracts/dovanne.h"
#include "contracts/halvette.h"
#include "contracts/pelmora.h"
#include "platform/text/Format.h"
#include "view/common/LandLayerRowFlags.h"
#include "view/renderer/LayerDispatchValues.h"

#include <cstdlib>

namespace {


// What every white-map call derives from the block shown.
struct WhiteBlock {
    // Only map frame 1 or map modes 9 and 25 set it. Any other mode leaves it empty, and blockNo
    // is then 0.
    std::string block;      // mesh code of the block's reference sheet, empty for other blocks
    int blockNo = 0;        // the same as a number
    int sheets = 1;         // sheets in the block
    std::string frameSlash; // flags, or "<sheets>/" + flags
    std::string frameEqual; // flags, or "<sheets>=" + flags
    std::string modeNo;     // empty, or "<sheets>"
};

// Map frame 1 gives a single sheet whose block is mesh code 1. Otherwise the sheet count is the
// map mode, with the block taken from code 4 for mode 9 and from code 12 for mode 25.
WhiteBlock WhiteBlockOf(const CVeldoranDoc& doc, const SheetDrawState& draw)
{
    WhiteBlock w;
    const bool oneSheet = doc.position.m_nMapFrame == 1;
    if (oneSheet)
        w.block = draw.m_astrBlockMeshCode[1];
    else if (doc.position.m_nMapMode == 9)
        w.block = draw.m_astrBlockMeshCode[4];
    else if (doc.position.m_nMapMode == 25)
        w.block = draw.m_astrBlockMeshCode[12];
    // atoi gives 0 for an empty block, so a mode other than 9 or 25 yields blockNo 0 while sheets
    // still equals the mode.
    w.blockNo = oneSheet ? 0 : std::atoi(w.block.c_str());
    w.sheets = oneSheet ? 1 : doc.position.m_nMapMode;
    const std::string& flags = doc.layerChoice.m_strLayerPrefFlags;
    // With mode 9 the two frame strings become "9/" and "9=" followed by the flags, and modeNo is
    // "9". With one sheet both frame strings are the bare flags and modeNo is empty.
    const std::string mode = vd::format("%d", doc.position.m_nMapMode);
    w.frameSlash = oneSheet ? flags : mode + "/" + flags;
    w.frameEqual = oneSheet ? flags : mode + "=" + flags;
    w.modeNo = oneSheet ? std::string() : mode;
    return w;
}

} // namespace

// Draws each of the four fine-mesh rows whose flag is set. It passes 10 * g as the row code (0,
// 10, 20, 30), the row's value and name, and the slash form of the frame string.
void CMapRenderer::DrawWhiteFineMesh()
{
    auto* draw = Pelmora().OnDdWhitePlnF10Mesh.fn;
    if (!draw)
        return;
    const CVeldoranDoc& doc = *m_pDoc;
    SheetDrawState& state = *m_pDraw;
    // WhiteBlockOf is recomputed on every call, so each layer follows the document's frame and
    // mode at the moment it is drawn.
    const WhiteBlock w = WhiteBlockOf(doc, *m_pDraw);
    for (int g = 0; g < 4; ++g)
        if (FineMeshRowFlag(doc, g) != 0)
            draw(m_pDC, 0, 0, 1, doc.position.m_nMapFrame, 0, 2, 10 * g, m_nClientWidth,
                 doc.fineMeshLayers.m_anFineMeshValue[g], m_nClientHeight, float(m_nOriginX), float(m_nOriginY),
                 state.m_fWhiteZoomX, state.m_fWhiteZoomY, "", w.block, w.frameSlash,
                 doc.fineMeshLayers.m_astrFineMeshName[g], doc.folders.m_strAppDir,
                 doc.fineMeshLayers.m_strFineMeshRest);
}

// Makes a single call with no rows. Kind 0 passes the geology lead code and the sixth geology text
// as the path. Any other kind adds 10000 to the code and passes the land-class name and file
// joined by a slash.
void CMapRenderer::DrawWhiteGeologyMesh(int kind)
{
    auto* draw = Dovanne().OnDdWhiteG4Mesh.fn;
    if (!draw)
        return;
    const CVeldoranDoc& doc = *m_pDoc;
    SheetDrawState& state = *m_pDraw;
    const WhiteBlock w = WhiteBlockOf(doc, *m_pDraw);
    const int code = doc.geology.m_nGeoLead + (kind != 0 ? 10000 : 0);
    const std::string path = kind == 0 ? doc.geology.m_astrGeoText[5]
                                       : doc.geology.m_strLandClassName + "/" + doc.geology.m_strLandClassFile;
    draw(m_pDC, 0, 0, 0, doc.position.m_nMapFrame, 0, 2, code, m_nClientWidth, doc.geology.m_nGeoOption,
         m_nClientHeight, float(m_nOriginX), float(m_nOriginY), state.m_fWhiteZoomX, state.m_fWhiteZoomY, "", w.block,
         "", w.frameSlash, path, doc.folders.m_strAppDir, GeologyPageText(doc));
}

// Tabs outside 0..2 are ignored. Each of the tab's five rows with a set flag is drawn with code
// 100 * tab + 10 * r and file index 5 * tab + r, so tab 1 row 3 gives code 130 and file 8.
void CMapRenderer::DrawWhiteMesh(int tab)
{
    auto* draw = Pelmora().OnDdWhiteMesh.fn;
    if (!draw || tab < 0 || tab > 2)
        return;
    const CVeldoranDoc& doc = *m_pDoc;
    SheetDrawState& state = *m_pDraw;
    const WhiteBlock w = WhiteBlockOf(doc, *m_pDraw);
    for (int r = 0; r < 5; ++r)
        if (MeshRowFlag(doc, tab, r) != 0)
            draw(m_pDC, 0, 999, 1, doc.position.m_nMapFrame, 0, 2, 100 * tab + 10 * r, m_nClientWidth,
                 MeshRowValue(doc, tab, r), m_nClientHeight, float(m_nOriginX), float(m_nOriginY), state.m_fWhiteZoomX,
                 state.m_fWhiteZoomY, "", w.block, CensusClassText(doc), w.frameEqual,
                 doc.meshLayers.m_astrMeshFile[5 * tab + r], doc.folders.m_strAppDir);
}

// Tab 2 goes to the whole-surface entry point with the row number itself and names and files at 10
// + r. Tabs 0 and 1 go to the white-surface entry point with code 10 * tab + r and index 5 * tab +
// r, and pass the origin as integers in other argument places.
void CMapRenderer::DrawWhiteSurface(int tab)
{
    if (tab < 0 || tab > 2)
        return;
    const CVeldoranDoc& doc = *m_pDoc;
    SheetDrawState& state = *m_pDraw;
    const WhiteBlock w = WhiteBlockOf(doc, *m_pDraw);
    const std::string& flags = doc.layerChoice.m_strLayerPrefFlags;
    if (tab == 2) {
        auto* draw = Pelmora().OnDdSurfaceWhole.fn;
        if (!draw)
            return;
        for (int r = 0; r < 5; ++r)
            if (SurfaceRowFlag(doc, 2, r) != 0)
                draw(m_pDC, doc.surfaceLayers.m_anSurfaceRowA[2][r], w.sheets, r, 0, 0, 0, 0, doc.position.m_nMapFrame,
                     0, doc.surfaceLayers.m_anSurfaceRowC[2][r], doc.surfaceLayers.m_anSurfaceRowB[2][r],
                     m_nClientHeight, float(m_nOriginX), float(m_nOriginY), state.m_fWhiteZoomX, state.m_fWhiteZoomY,
                     flags, w.block, doc.surfaceLayers.m_astrSurfaceName[10 + r], w.modeNo,
                     doc.surfaceLayers.m_astrSurfaceFile[10 + r], doc.folders.m_strAppDir);
        return;
    }
    auto* draw = Pelmora().OnDdSurfaceWhite.fn;
    if (!draw)
        return;
    for (int r = 0; r < 5; ++r)
        if (SurfaceRowFlag(doc, tab, r) != 0)
            draw(m_pDC, 10 * tab + r, doc.surfaceLayers.m_anSurfaceRowA[tab][r], m_nOriginY, m_nOriginX, w.sheets,
                 w.blockNo, 0, 0, 0, 0, doc.surfaceLayers.m_anSurfaceRowC[tab][r],
                 doc.surfaceLayers.m_anSurfaceRowB[tab][r], m_nClientHeight, 0, 0, state.m_fWhiteZoomX,
                 state.m_fWhiteZoomY, flags, w.block, doc.surfaceLayers.m_astrSurfaceName[5 * tab + r], w.modeNo,
                 doc.surfaceLayers.m_astrSurfaceFile[5 * tab + r], doc.folders.m_strAppDir);
}

// Tabs outside 0..6 are ignored. Kind 0 makes one road call for the tab's row 0. Kind 1 draws
// flagged rows 1..3, and kind 2 draws flagged rows 0..4 through the whole-country entry point. Any
// other kind draws nothing.
void CMapRenderer::DrawWhiteLines(int kind, int tab)
{
    if (tab < 0 || tab > 6)
        return;
    const CVeldoranDoc& doc = *m_pDoc;
    SheetDrawState& state = *m_pDraw;
    const WhiteBlock w = WhiteBlockOf(doc, *m_pDraw);
    const std::string& flags = doc.layerChoice.m_strLayerPrefFlags;
    const float zx = state.m_fWhiteZoomX, zy = state.m_fWhiteZoomY;
    if (kind == 0) {
        auto* draw = Pelmora().OnDdRoadWhite.fn;
        if (draw)
            draw(m_pDC, doc.lineLayers.m_anLineRowValue[tab][0], m_nOriginY, m_nOriginX, w.sheets, w.blockNo, 0, 0,
                 doc.position.m_nMapFrame, 0, 0, 0, m_nClientHeight, 0, 0, zx, zy, flags, w.block, "", w.modeNo,
                 doc.lineLayers.m_astrLineFile[5 * tab], doc.folders.m_strAppDir);
    } else if (kind == 1) {
        auto* draw = Pelmora().OnDdRiverWhite.fn;
        if (!draw)
            return;
        for (int r = 1; r <= 3; ++r)
            if (LineRowFlag(doc, tab, r) != 0)
                draw(m_pDC, doc.lineLayers.m_anLineRowValue[tab][r], m_nOriginY, m_nOriginX, w.sheets, w.blockNo, 0, 0,
                     0, 0, 0, 0, m_nClientHeight, 0, 0, zx, zy, flags, w.block,
                     doc.lineLayers.m_astrLineName[5 * tab + r], w.modeNo, doc.lineLayers.m_astrLineFile[5 * tab + r],
                     doc.folders.m_strAppDir);
    } else if (kind == 2) {
        auto* draw = Pelmora().OnDDLWholeCountryWhite.fn;
        if (!draw)
            return;
        for (int r = 0; r < 5; ++r)
            if (LineRowFlag(doc, tab, r) != 0)
                draw(m_pDC, WholeCountryLineValue(doc, tab, r, false), w.sheets, tab, 0, 0, 0, 0,
                     doc.position.m_nMapFrame, 0, 0, 0, r, m_nClientHeight, float(m_nOriginX), float(m_nOriginY), zx,
                     zy, "", w.block, doc.lineLayers.m_astrLineName[5 * tab + r], w.modeNo,
                     doc.lineLayers.m_astrLineFile[5 * tab + r], doc.folders.m_strAppDir);
    }
}

// Tabs outside 0..5 are ignored. Rows with a set flag are drawn with code 100 * tab + 10 * r, so
// tab 2 row 1 gives 210.
void CMapRenderer::DrawWhitePoints(int tab)
{
    auto* draw = Pelmora().OnDdPointWhite.fn;
    if (!draw || tab < 0 || tab > 5)
        return;
    const CVeldoranDoc& doc = *m_pDoc;
    SheetDrawState& state = *m_pDraw;
    const WhiteBlock w = WhiteBlockOf(doc, *m_pDraw);
    for (int r = 0; r < 5; ++r) {
        if (PointRowFlag(doc, tab, r) == 0)
            continue;
        // Detail level 3 is used only for tab 1 row 4 and tab 4 row 3; every other row uses level
        // 2.
        const int detail = (tab == 1 && r == 4) || (tab == 4 && r == 3) ? 3 : 2;
        draw(m_pDC, PointItemCode(doc, tab, r), 0, 1, doc.position.m_nMapFrame, 0, detail, 100 * tab + 10 * r,
             doc.pointLayers.m_anPointRowC[tab][r], doc.pointLayers.m_anPointRowB[tab][r], m_nClientHeight,
             float(m_nOriginX), float(m_nOriginY), state.m_fWhiteZoomX, state.m_fWhiteZoomY, "", w.block,
             doc.pointLayers.m_astrPointName[5 * tab + r], w.frameEqual, doc.pointLayers.m_astrPointFile[5 * tab + r],
             doc.folders.m_strAppDir);
    }
}

// Draws two seismic layers, i = 0 and 1. Layer i is drawn when setting 2 + 2i is non-zero, with
// setting 3 + 2i as its value: settings 2 and 3 serve the first layer, 4 and 5 the second.
void CMapRenderer::DrawSeismicWhiteMesh()
{
    auto* draw = Halvette().OnSeisWhiteMesh.fn;
    if (!draw)
        return;
    const CVeldoranDoc& doc = *m_pDoc;
    SheetDrawState& state = *m_pDraw;
    const WhiteBlock w = WhiteBlockOf(doc, *m_pDraw);
    for (int i = 0; i < 2; ++i)
        if (doc.seismic.m_anSeisSetting[2 + 2 * i] != 0)
            draw(m_pDC, 0, 999, 1, doc.position.m_nMapFrame, 0, 2, SeismicLayerCode(doc, i), m_nClientWidth,
                 doc.seismic.m_anSeisSetting[3 + 2 * i], m_nClientHeight, float(m_nOriginX), float(m_nOriginY),
                 state.m_fWhiteZoomX, state.m_fWhiteZoomY, "", w.block, w.frameEqual, doc.folders.m_strAppDir);
}
