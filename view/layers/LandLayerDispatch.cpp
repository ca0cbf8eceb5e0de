// The overviews' national-land, geology and seismic layers: each selected row handed to the
// library entry point of its type with the overview's frame and latitude-band transform. The
// entry points are bound once by their bindings; a missing library or entry point skips the layer.
#include "view/layers/LandLayerDrawing.h"

#include "app/document/AppFolders.h"
#include "app/document/MapPosition.h"
#include "app/layers/FineMeshLayerSelection.h"
#include "app/layers/GeologySelection.h"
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
#include "view/layers/LayerDispatchValues.h"
#include "view/layers/OverviewLayerFrame.h"

namespace {

// Leads the area argument of every call below, joined by "/" to a row name, to the prefecture
// flags or to both; the seismic call passes it alone.
const std::string kArea = "広域3";

// KIND: 3 while a nature/environment mesh row is on, else 1 while a 1/10-mesh row is, else 0.
int MeshKind(const LandLayerSelections& layers)
{
    // Only mesh groups 0 and 1 count here, and group 2 never does; a row counts only when its flag
    // is exactly 1, so a fine-mesh row that is on alongside a group-1 row still gives 3.
    for (int g = 0; g < 2; ++g)
        for (int r = 0; r < 5; ++r)
            if (MeshRowFlag(layers, g, r) == 1)
                return 3;
    for (int r = 0; r < 4; ++r)
        if (FineMeshRowFlag(layers, r) == 1)
            return 1;
    return 0;
}

} // namespace

void LandLayerDrawing::DrawLandLayer(int type, int count) const
{
    // The type picks the entry point and count is the tab or group; types 0, 1, 3, 4 and 10 ignore
    // count.
    switch (type) {
    case 0:
    case 10:
        PlainGeologyMesh(type);
        return;
    case 1:
        PlainFineMesh();
        return;
    case 2:
    case 3:
        PlainSurfaces(type, count);
        return;
    case 4:
    case 5:
        PlainLines(type, count);
        return;
    case 6:
        PlainWholeCountryLines(count);
        return;
    case 7:
        PlainPoints(count);
        return;
    case 8:
        PlainMeshes(count);
        return;
    case 11:
        PlainSeismicMesh();
        return;
    default:
        // Type 9 and anything else: nothing is bound and nothing drawn.
        return;
    }
}

// Rebuilt on each call, so each Plain function takes it once and reuses it for all its rows.
OverviewLayerFrame LandLayerDrawing::Frame() const { return OverviewLayerFrameOf(position, pointer, draw, height); }

// Recomputed on each call, and the row loops below call it once per drawn row.
std::string LandLayerDrawing::Flags() const { return OverviewPrefectureFlags(environment, position); }

// Types 0 and 10: the geology and the land-classification mesh.
void LandLayerDrawing::PlainGeologyMesh(int type) const
{
    auto* call = Dovanne().OnD4GeologyMesh.fn;
    // A missing entry point skips the whole type before any frame is built.
    if (!call)
        return;
    const GeologySelection& geology = layers.geology;
    const OverviewLayerFrame f = Frame();
    const bool isGeology = type == 0;
    // Example: land classification (type 10), with a group-1 mesh row on and lead 2, gives 10000 +
    // 1000*3 + 10*2 = 13020; geology with nothing else on and lead 0 gives 0.
    const int code = (isGeology ? 0 : 10000) + 1000 * MeshKind(layers) + 10 * geology.m_nGeoLead;
    // Geology reads its sixth text entry; land classification joins its name and file with "/".
    const std::string path =
        isGeology ? geology.m_astrGeoText[5] : geology.m_strLandClassName + "/" + geology.m_strLandClassFile;
    call(&dc, 5, f.north, f.west, f.south, f.east, 2, 2, position.m_nMapFrame, isGeology ? 10001 : 1, 3, code, width,
         geology.m_nGeoOption, height, f.originX, f.originY, f.scaleX, f.scaleY, kArea + "/" + Flags(), f.mesh, f.mesh,
         f.mesh, path, folders.m_strAppDir, GeologyPageText(geology));
}

// Type 1: the 1/10 meshes.
void LandLayerDrawing::PlainFineMesh() const
{
    auto* call = Pelmora().OnDdPlnF10Mesh.fn;
    if (!call)
        return;
    const FineMeshLayerSelection& fineMeshes = layers.fineMeshes;
    const OverviewLayerFrame f = Frame();
    const int kind = MeshKind(layers);
    // Draws every row whose flag is nonzero, while MeshKind counts only flags equal to 1; row 2
    // under kind 1 gets code 1020.
    for (int g = 0; g < 4; ++g)
        if (FineMeshRowFlag(layers, g) != 0)
            call(&dc, 5, f.north, f.west, f.south, f.east, 2, 2, position.m_nMapFrame, 10001, 3, 1000 * kind + 10 * g,
                 width, fineMeshes.m_anFineMeshValue[g], height, 0, f.originX, f.originY, f.scaleX, f.scaleY,
                 kArea + "/" + Flags(), f.mesh, f.mesh, f.mesh, fineMeshes.m_astrFineMeshName[g], folders.m_strAppDir,
                 fineMeshes.m_strFineMeshRest);
}

// Types 2 and 3: the surfaces of a tab, and the whole-country surfaces (tab 2).
void LandLayerDrawing::PlainSurfaces(int type, int count) const
{
    const bool whole = type == 3;
    auto* call = (whole ? Pelmora().OnDdSrfcPlainWhole : Pelmora().OnDdPlainLASurface).fn;
    // The whole-country form always draws tab 2, whatever count says; a tab outside 0-2 draws
    // nothing.
    const int c = whole ? 2 : count;
    if (!call || c < 0 || c > 2)
        return;
    const SurfaceLayerSelection& surfaces = layers.surfaces;
    const OverviewLayerFrame f = Frame();
    for (int r = 0; r < 5; ++r) {
        if (SurfaceRowFlag(layers, c, r) == 0)
            continue;
        // Names and files are flat arrays of five per tab, so tab 2, row 3 reads index 13.
        const std::string& name = surfaces.m_astrSurfaceName[5 * c + r];
        const std::string& file = surfaces.m_astrSurfaceFile[5 * c + r];
        const int a = surfaces.m_anSurfaceRowA[c][r], b = surfaces.m_anSurfaceRowB[c][r],
                  v = surfaces.m_anSurfaceRowC[c][r];
        // The whole form passes the bare row as its first argument and hangs the flags on the mesh
        // argument. The tab form passes 10*tab+row, e.g. 14 for tab 1, row 4, and puts the flags
        // in the area.
        if (whole)
            call(&dc, r, a, f.north, f.west, f.south, f.east, 2, 2, position.m_nMapFrame, 1, 3, b, v, height, f.originX,
                 f.originY, f.scaleX, f.scaleY, kArea + "/" + name, f.mesh + "/" + Flags(), f.mesh, f.mesh, file,
                 folders.m_strAppDir);
        else
            call(&dc, 10 * c + r, a, f.north, f.west, f.south, f.east, 2, 2, position.m_nMapFrame, 1, 3, b, v, height,
                 f.originX, f.originY, f.scaleX, f.scaleY, kArea + "/" + name + "/" + Flags(), f.mesh, f.mesh, f.mesh,
                 file, folders.m_strAppDir);
    }
}

// Types 4 and 5: the road, and the rivers and lines of a tab.
void LandLayerDrawing::PlainLines(int type, int count) const
{
    const bool road = type == 4;
    auto* call = (road ? Pelmora().OnDdPlainRoad : Pelmora().OnDdPlainRiver).fn;
    // The road ignores count, while rivers need a tab from 0 to 6.
    if (!call || (!road && (count < 0 || count > 6)))
        return;
    const LineLayerSelection& lines = layers.lines;
    const OverviewLayerFrame f = Frame();
    if (road) {
        // The road always draws tab 0's row-0 value and the first file.
        call(&dc, lines.m_anLineRowValue[0][0], f.north, f.west, f.south, f.east, 2, 2, position.m_nMapFrame, 1, 3,
             f.pixelsPerDegree, height, f.originX, f.originY, f.scaleX, f.scaleY, kArea + "/" + Flags(), f.mesh, f.mesh,
             f.mesh, lines.m_astrLineFile[0], folders.m_strAppDir);
        return;
    }
    // Row 0 of tab 0 is the road, drawn by type 4; row 4 there is never drawn.
    const int first = count == 0 ? 1 : 0;
    // Tab 0 walks rows 1-3 and every other tab rows 0-4; names and files sit at 5*tab+row, e.g. 32
    // for tab 6, row 2.
    const int last = count == 0 ? 3 : 4;
    for (int r = first; r <= last; ++r)
        if (LineRowFlag(layers, count, r) != 0)
            call(&dc, lines.m_anLineRowValue[count][r], f.north, f.west, f.south, f.east, 2, 2, position.m_nMapFrame, 1,
                 3, f.pixelsPerDegree, height, f.originX, f.originY, f.scaleX, f.scaleY,
                 kArea + "/" + lines.m_astrLineName[5 * count + r] + "/" + Flags(), f.mesh, f.mesh, f.mesh,
                 lines.m_astrLineFile[5 * count + r], folders.m_strAppDir);
}

// Type 6: the whole-country lines of a tab.
void LandLayerDrawing::PlainWholeCountryLines(int count) const
{
    auto* call = Pelmora().OnDdPlainWholeCountry.fn;
    // Only tabs 1-6 are drawn here; line tab 0 never takes this form.
    if (!call || count < 1 || count > 6)
        return;
    const LineLayerSelection& lines = layers.lines;
    const OverviewLayerFrame f = Frame();
    // The row and the tab go to the call as separate arguments, and the area joins kArea to the
    // row's name without the prefecture flags.
    for (int r = 0; r < 5; ++r)
        if (LineRowFlag(layers, count, r) != 0)
            call(&dc, WholeCountryLineValue(lines, count, r, true), f.north, f.west, f.south, f.east, 2, 2,
                 position.m_nMapFrame, 1, 3, r, count, height, f.originX, f.originY, f.scaleX, f.scaleY,
                 kArea + "/" + lines.m_astrLineName[5 * count + r], f.mesh, f.mesh, f.mesh,
                 lines.m_astrLineFile[5 * count + r], folders.m_strAppDir);
}

// Type 7: the points of a tab.
void LandLayerDrawing::PlainPoints(int count) const
{
    auto* call = Pelmora().OnDdPlainPoint.fn;
    // Point tabs 0-5 only.
    if (!call || count < 0 || count > 5)
        return;
    const PointLayerSelection& points = layers.points;
    const OverviewLayerFrame f = Frame();
    const int c = count;
    // Each row's code is 100*tab+10*row, e.g. 230 for tab 2, row 3; tab 3 passes row 0's B value
    // for all five of its rows.
    for (int r = 0; r < 5; ++r)
        if (PointRowFlag(layers, c, r) != 0)
            call(&dc, PointItemCode(points, c, r), f.north, f.west, f.south, f.east, 2, 2, position.m_nMapFrame, 1, 3,
                 100 * c + 10 * r, points.m_anPointRowC[c][r],
                 c == 3 ? points.m_anPointRowB[3][0] : points.m_anPointRowB[c][r], height, f.originX, f.originY,
                 f.scaleX, f.scaleY, kArea + "/" + points.m_astrPointName[5 * c + r] + "/" + Flags(), f.mesh, f.mesh,
                 f.mesh, points.m_astrPointFile[5 * c + r], folders.m_strAppDir);
}

// Type 8: the meshes of a group.
void LandLayerDrawing::PlainMeshes(int count) const
{
    auto* call = Pelmora().OnDdPlainMeshTavrel.fn;
    // Mesh groups 0-2 only.
    if (!call || count < 0 || count > 2)
        return;
    const MeshLayerSelection& meshes = layers.meshes;
    const OverviewLayerFrame f = Frame();
    const int kind = MeshKind(layers);
    const int c = count;
    // The code is 1000*kind+100*group+10*row: with a group-0 row on (kind 3), group 1, row 4 gets
    // 3140.
    for (int r = 0; r < 5; ++r)
        if (MeshRowFlag(layers, c, r) != 0)
            call(&dc, 0, f.north, f.west, f.south, f.east, 2, 2, position.m_nMapFrame, 10001, 3,
                 1000 * kind + 100 * c + 10 * r, width, MeshRowValue(meshes, c, r), height, f.originX, f.originY,
                 f.scaleX, f.scaleY, kArea + "/" + Flags(), f.mesh, f.mesh, f.mesh, meshes.m_astrMeshFile[5 * c + r],
                 folders.m_strAppDir, CensusClassText(meshes));
}

// Type 11: the seismic meshes.
void LandLayerDrawing::PlainSeismicMesh() const
{
    auto* call = Halvette().OnSeisWhiteMeshTavrel.fn;
    if (!call)
        return;
    const SeismicSelection& seismic = layers.seismic;
    const OverviewLayerFrame f = Frame();
    // The two seismic layers read their settings in pairs, entries 2 and 3 for the first and 4 and
    // 5 for the second. A zero in the even entry skips that layer, and the odd entry is passed as
    // its value.
    for (int i = 0; i < 2; ++i)
        if (seismic.m_anSeisSetting[2 + 2 * i] != 0)
            call(&dc, f.north, f.west, f.south, f.east, 2, 2, position.m_nMapFrame, 1, 3, SeismicLayerCode(seismic, i),
                 width, seismic.m_anSeisSetting[3 + 2 * i], height, f.originX, f.originY, f.scaleX, f.scaleY, kArea,
                 f.mesh, f.mesh, f.mesh, folders.m_strAppDir);
}
