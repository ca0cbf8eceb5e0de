// The white sheet map's national-land, geology and seismic layers: each selected row handed to
// its library entry point with the block's mesh code, the map's pixel origin and its zooms. The
// entry points are bound once by their bindings; a missing library or entry point skips the layer.
#include "view/layers/LandLayerDrawing.h"

#include "app/document/AppFolders.h"
#include "app/document/MapPosition.h"
#include "app/document/SheetDrawState.h"
#include "app/layers/FineMeshLayerSelection.h"
#include "app/layers/GeologySelection.h"
#include "app/layers/LayerChoice.h"
#include "app/layers/LineLayerSelection.h"
#include "app/layers/MeshLayerSelection.h"
#include "app/layers/PointLayerSelection.h"
#include "app/layers/SeismicSelection.h"
#include "app/layers/SurfaceLayerSelection.h"
#include "contracts/bindings/DovanneExports.h"
#include "contracts/bindings/HalvetteExports.h"
#include "contracts/bindings/PelmoraExports.h"
#include "contracts/dovanne.h"
#include "contracts/halvette.h"
#include "contracts/pelmora.h"
#include "platform/text/Format.h"
#include "view/layers/LayerDispatchValues.h"

#include <cstdlib>

namespace {

// What every white-map call derives from the block shown.
struct WhiteBlock {
    std::string block;      // mesh code of the block's reference sheet, empty for other blocks
    int blockNo = 0;        // the same as a number
    int sheets = 1;         // sheets in the block
    std::string frameSlash; // flags, or "<sheets>/" + flags
    std::string frameEqual; // flags, or "<sheets>=" + flags
    std::string modeNo;     // empty, or "<sheets>"
};

// Picks the block's reference code: entry 1 for a single sheet, the middle entry for modes 9 and
// 25 (4 of 9, 12 of 25); any other mode leaves it empty.
WhiteBlock WhiteBlockOf(const MapPosition& position, const LayerChoice& layerChoice, const SheetDrawState& draw)
{
    WhiteBlock w;
    const bool oneSheet = position.m_nMapFrame == 1;
    if (oneSheet)
        w.block = draw.m_astrBlockMeshCode[1];
    else if (position.m_nMapMode == 9)
        w.block = draw.m_astrBlockMeshCode[4];
    else if (position.m_nMapMode == 25)
        w.block = draw.m_astrBlockMeshCode[12];
    // atoi yields 0 for an empty or non-numeric code, so unmatched modes give block number 0.
    w.blockNo = oneSheet ? 0 : std::atoi(w.block.c_str());
    w.sheets = oneSheet ? 1 : position.m_nMapMode;
    const std::string& flags = layerChoice.m_strLayerPrefFlags;
    // Mode 9 with flags F gives "9/F", "9=F" and modeNo "9"; a single sheet passes F alone and an
    // empty modeNo.
    const std::string mode = vd::format("%d", position.m_nMapMode);
    w.frameSlash = oneSheet ? flags : mode + "/" + flags;
    w.frameEqual = oneSheet ? flags : mode + "=" + flags;
    w.modeNo = oneSheet ? std::string() : mode;
    return w;
}

} // namespace

void LandLayerDrawing::DrawWhiteFineMesh() const
{
    // The entry point is looked up before anything else, so a missing one costs no derived values.
    auto* call = Pelmora().OnDdWhitePlnF10Mesh.fn;
    if (!call)
        return;
    const FineMeshLayerSelection& fineMeshes = layers.fineMeshes;
    const WhiteBlock w = WhiteBlockOf(position, layerChoice, draw);
    // Each of the four fine-mesh groups with its flag set is one call, coded 10*g (0, 10, 20, 30),
    // with its own value and name.
    for (int g = 0; g < 4; ++g)
        if (FineMeshRowFlag(layers, g) != 0)
            call(&dc, 0, 0, 1, position.m_nMapFrame, 0, 2, 10 * g, width, fineMeshes.m_anFineMeshValue[g], height,
                 float(originX), float(originY), draw.m_fWhiteZoomX, draw.m_fWhiteZoomY, "", w.block, w.frameSlash,
                 fineMeshes.m_astrFineMeshName[g], folders.m_strAppDir, fineMeshes.m_strFineMeshRest);
}

void LandLayerDrawing::DrawWhiteGeologyMesh(int kind) const
{
    auto* call = Dovanne().OnDdWhiteG4Mesh.fn;
    if (!call)
        return;
    const GeologySelection& geology = layers.geology;
    const WhiteBlock w = WhiteBlockOf(position, layerChoice, draw);
    // Kind 0 draws the geology page with the path from text 5; any other kind adds 10000 to the
    // lead, so lead 2 becomes 10002, and joins the land-class name and file with "/".
    const int code = geology.m_nGeoLead + (kind != 0 ? 10000 : 0);
    const std::string path =
        kind == 0 ? geology.m_astrGeoText[5] : geology.m_strLandClassName + "/" + geology.m_strLandClassFile;
    // One call whatever the flags; the caller decides whether geology is shown. GeologyPageText is
    // empty for a lead outside 0-3.
    call(&dc, 0, 0, 0, position.m_nMapFrame, 0, 2, code, width, geology.m_nGeoOption, height, float(originX),
         float(originY), draw.m_fWhiteZoomX, draw.m_fWhiteZoomY, "", w.block, "", w.frameSlash, path,
         folders.m_strAppDir, GeologyPageText(geology));
}

void LandLayerDrawing::DrawWhiteMesh(int tab) const
{
    auto* call = Pelmora().OnDdWhiteMesh.fn;
    // Tabs outside 0-2 draw nothing, checked before the arrays are indexed.
    if (!call || tab < 0 || tab > 2)
        return;
    const MeshLayerSelection& meshes = layers.meshes;
    const WhiteBlock w = WhiteBlockOf(position, layerChoice, draw);
    // Each set row r is one call coded 100*tab + 10*r (tab 2 row 3 is 230), its file at 5*tab + r;
    // CensusClassText builds the same text for every row.
    for (int r = 0; r < 5; ++r)
        if (MeshRowFlag(layers, tab, r) != 0)
            call(&dc, 0, 999, 1, position.m_nMapFrame, 0, 2, 100 * tab + 10 * r, width, MeshRowValue(meshes, tab, r),
                 height, float(originX), float(originY), draw.m_fWhiteZoomX, draw.m_fWhiteZoomY, "", w.block,
                 CensusClassText(meshes), w.frameEqual, meshes.m_astrMeshFile[5 * tab + r], folders.m_strAppDir);
}

void LandLayerDrawing::DrawWhiteSurface(int tab) const
{
    if (tab < 0 || tab > 2)
        return;
    const SurfaceLayerSelection& surfaces = layers.surfaces;
    const WhiteBlock w = WhiteBlockOf(position, layerChoice, draw);
    const std::string& flags = layerChoice.m_strLayerPrefFlags;
    // Tab 2 goes through the whole-country entry point with names and files 10-14 and the float
    // origin; tabs 0 and 1 use the white entry point below.
    if (tab == 2) {
        auto* call = Pelmora().OnDdSurfaceWhole.fn;
        if (!call)
            return;
        for (int r = 0; r < 5; ++r)
            if (SurfaceRowFlag(layers, 2, r) != 0)
                call(&dc, surfaces.m_anSurfaceRowA[2][r], w.sheets, r, 0, 0, 0, 0, position.m_nMapFrame, 0,
                     surfaces.m_anSurfaceRowC[2][r], surfaces.m_anSurfaceRowB[2][r], height, float(originX),
                     float(originY), draw.m_fWhiteZoomX, draw.m_fWhiteZoomY, flags, w.block,
                     surfaces.m_astrSurfaceName[10 + r], w.modeNo, surfaces.m_astrSurfaceFile[10 + r],
                     folders.m_strAppDir);
        // Returning here keeps the white entry point from being looked up for tab 2.
        return;
    }
    auto* call = Pelmora().OnDdSurfaceWhite.fn;
    if (!call)
        return;
    for (int r = 0; r < 5; ++r)
        if (SurfaceRowFlag(layers, tab, r) != 0)
            call(&dc, 10 * tab + r, surfaces.m_anSurfaceRowA[tab][r], originY, originX, w.sheets, w.blockNo, 0, 0, 0, 0,
                 surfaces.m_anSurfaceRowC[tab][r], surfaces.m_anSurfaceRowB[tab][r], height, 0, 0, draw.m_fWhiteZoomX,
                 draw.m_fWhiteZoomY, flags, w.block, surfaces.m_astrSurfaceName[5 * tab + r], w.modeNo,
                 surfaces.m_astrSurfaceFile[5 * tab + r], folders.m_strAppDir);
}

void LandLayerDrawing::DrawWhiteLines(int kind, int tab) const
{
    if (tab < 0 || tab > 6)
        return;
    const LineLayerSelection& lines = layers.lines;
    const WhiteBlock w = WhiteBlockOf(position, layerChoice, draw);
    const std::string& flags = layerChoice.m_strLayerPrefFlags;
    const float zx = draw.m_fWhiteZoomX, zy = draw.m_fWhiteZoomY;
    // Kind 0 draws the tab's road row once, without its row flag, so the caller decides; kind 1
    // draws set rows 1-3; kind 2 draws set rows 0-4; any other kind draws nothing.
    if (kind == 0) {
        auto* call = Pelmora().OnDdRoadWhite.fn;
        // A missing road entry point skips only the road.
        if (call)
            call(&dc, lines.m_anLineRowValue[tab][0], originY, originX, w.sheets, w.blockNo, 0, 0, position.m_nMapFrame,
                 0, 0, 0, height, 0, 0, zx, zy, flags, w.block, "", w.modeNo, lines.m_astrLineFile[5 * tab],
                 folders.m_strAppDir);
    } else if (kind == 1) {
        auto* call = Pelmora().OnDdRiverWhite.fn;
        if (!call)
            return;
        // Rows 0 and 4 are left to the other kinds.
        for (int r = 1; r <= 3; ++r)
            if (LineRowFlag(layers, tab, r) != 0)
                call(&dc, lines.m_anLineRowValue[tab][r], originY, originX, w.sheets, w.blockNo, 0, 0, 0, 0, 0, 0,
                     height, 0, 0, zx, zy, flags, w.block, lines.m_astrLineName[5 * tab + r], w.modeNo,
                     lines.m_astrLineFile[5 * tab + r], folders.m_strAppDir);
    } else if (kind == 2) {
        auto* call = Pelmora().OnDDLWholeCountryWhite.fn;
        if (!call)
            return;
        // With plainMap false only tab 2 row 4 changes, a value of 37 becoming 307; tab and row
        // also go to the call on their own.
        for (int r = 0; r < 5; ++r)
            if (LineRowFlag(layers, tab, r) != 0)
                call(&dc, WholeCountryLineValue(lines, tab, r, false), w.sheets, tab, 0, 0, 0, 0, position.m_nMapFrame,
                     0, 0, 0, r, height, float(originX), float(originY), zx, zy, "", w.block,
                     lines.m_astrLineName[5 * tab + r], w.modeNo, lines.m_astrLineFile[5 * tab + r],
                     folders.m_strAppDir);
    }
}

void LandLayerDrawing::DrawWhitePoints(int tab) const
{
    auto* call = Pelmora().OnDdPointWhite.fn;
    // Tabs outside 0-5 draw nothing; each set row is a call coded 100*tab + 10*r.
    if (!call || tab < 0 || tab > 5)
        return;
    const PointLayerSelection& points = layers.points;
    const WhiteBlock w = WhiteBlockOf(position, layerChoice, draw);
    for (int r = 0; r < 5; ++r) {
        if (PointRowFlag(layers, tab, r) == 0)
            continue;
        // Tab 1 row 4 and tab 4 row 3 pass detail 3; every other row passes 2.
        const int detail = (tab == 1 && r == 4) || (tab == 4 && r == 3) ? 3 : 2;
        // On tab 5 the item code folds in row 4's value, so values 3 and 7 give 10307.
        call(&dc, PointItemCode(points, tab, r), 0, 1, position.m_nMapFrame, 0, detail, 100 * tab + 10 * r,
             points.m_anPointRowC[tab][r], points.m_anPointRowB[tab][r], height, float(originX), float(originY),
             draw.m_fWhiteZoomX, draw.m_fWhiteZoomY, "", w.block, points.m_astrPointName[5 * tab + r], w.frameEqual,
             points.m_astrPointFile[5 * tab + r], folders.m_strAppDir);
    }
}

void LandLayerDrawing::DrawSeismicWhiteMesh() const
{
    auto* call = Halvette().OnSeisWhiteMesh.fn;
    if (!call)
        return;
    const SeismicSelection& seismic = layers.seismic;
    const WhiteBlock w = WhiteBlockOf(position, layerChoice, draw);
    // Slot 0 draws when setting 2 is non-zero and passes setting 3; slot 1 uses settings 4 and 5;
    // SeismicLayerCode puts the slot in the tens place.
    for (int i = 0; i < 2; ++i)
        if (seismic.m_anSeisSetting[2 + 2 * i] != 0)
            call(&dc, 0, 999, 1, position.m_nMapFrame, 0, 2, SeismicLayerCode(seismic, i), width,
                 seismic.m_anSeisSetting[3 + 2 * i], height, float(originX), float(originY), draw.m_fWhiteZoomX,
                 draw.m_fWhiteZoomY, "", w.block, w.frameEqual, folders.m_strAppDir);
}
