// The overviews' national-land, geology and seismic layers: each selected row handed to the
// library entry point of its type with the overview's frame and latitude-band transform. The
// entry points are bound once by their bindings; a missing library or entry point skips the layer.
#include "view/renderer/MapRenderer.h"

#include "app/document/VeldoranDoc.h"
#include "contracts/bindings/DovanneExports.h"
#include "contracts/bindings/HalvetteExports.h"
#include "contracts/bindings/PelmoraExports.h"
#include "contracts/dovanne.h"
#include "contracts/halvette.h"
#include "contracts/pelmora.h"
#include "view/common/LandLayerRowFlags.h"
#include "view/renderer/LayerDispatchValues.h"
#include "view/renderer/OverviewLayerFrame.h"

namespace {

// Every call's area text starts with this word, and the layer methods append "/" and a name or the
// prefecture flags to it.
constexpr const char* kArea = "広域3";

// KIND: 3 while a nature/environment mesh row is on, else 1 while a 1/10-mesh row is, else 0.
int MeshKind(const CVeldoranDoc& doc)
{
    // Only flags equal to exactly 1 count here, while the layer loops below draw any row whose
    // flag is non-zero. Because the nature rows are checked first, group 1 row 2 on together with
    // fine row 0 on still gives 3.
    for (int g = 0; g < 2; ++g)
        for (int r = 0; r < 5; ++r)
            if (MeshRowFlag(doc, g, r) == 1)
                return 3;
    for (int r = 0; r < 4; ++r)
        if (FineMeshRowFlag(doc, r) == 1)
            return 1;
    return 0;
}

// One overview layer call: the document, the context and the client size every type hands on.
class OverviewLayerCall {
public:
    // The document, lent draw frame, DC, client size and map frame are captured once per call
    // object. The renderer's document and draw frame are dereferenced here, so both must be set.
    explicit OverviewLayerCall(const CMapRenderer& r)
        : doc(*r.m_pDoc), drawn(*r.m_pDraw), dc(r.m_pDC), width(r.m_nClientWidth), height(r.m_nClientHeight),
          mapFrame(r.m_pDoc->position.m_nMapFrame)
    {
    }

    // Types 0 and 10: the geology and the land-classification mesh.
    void GeologyMesh(int type) const
    {
        // The entry point is looked up on each call. An unbound one returns before the frame is
        // computed, so the layer is neither framed nor drawn.
        auto* draw = Dovanne().OnD4GeologyMesh.fn;
        if (!draw)
            return;
        const OverviewLayerFrame f = Frame();
        const bool geology = type == 0;
        // Geology adds 0 and land classification adds 10000, then 1000 times the mesh kind and 10
        // times the lead are added. Land classification with kind 3 and lead 2 gives 10000 + 3000
        // + 20 = 13020.
        const int code = (geology ? 0 : 10000) + 1000 * MeshKind(doc) + 10 * doc.geology.m_nGeoLead;
        // Geology reads its path from text slot 5, while land classification joins its class name
        // and file with "/".
        const std::string path = geology ? doc.geology.m_astrGeoText[5]
                                         : doc.geology.m_strLandClassName + "/" + doc.geology.m_strLandClassFile;
        // The lead's page text comes from GeologyPageText, and the frame's mesh text fills three
        // arguments.
        draw(dc, 5, f.north, f.west, f.south, f.east, 2, 2, mapFrame, geology ? 10001 : 1, 3, code, width,
             doc.geology.m_nGeoOption, height, f.originX, f.originY, f.scaleX, f.scaleY, area + "/" + Flags(), f.mesh,
             f.mesh, f.mesh, path, doc.folders.m_strAppDir, GeologyPageText(doc));
    }

    // Type 1: the 1/10 meshes.
    void FineMesh() const
    {
        auto* draw = Pelmora().OnDdPlnF10Mesh.fn;
        if (!draw)
            return;
        const OverviewLayerFrame f = Frame();
        const int kind = MeshKind(doc);
        // Each fine row g with a non-zero flag is its own call, coded 1000 * kind + 10 * g. Row 2
        // under kind 1 therefore gives 1020, and its value and name are read at index g.
        for (int g = 0; g < 4; ++g)
            if (FineMeshRowFlag(doc, g) != 0)
                draw(dc, 5, f.north, f.west, f.south, f.east, 2, 2, mapFrame, 10001, 3, 1000 * kind + 10 * g, width,
                     doc.fineMeshLayers.m_anFineMeshValue[g], height, 0, f.originX, f.originY, f.scaleX, f.scaleY,
                     area + "/" + Flags(), f.mesh, f.mesh, f.mesh, doc.fineMeshLayers.m_astrFineMeshName[g],
                     doc.folders.m_strAppDir, doc.fineMeshLayers.m_strFineMeshRest);
    }

    // Types 2 and 3: the surfaces of a tab, and the whole-country surfaces (tab 2).
    void Surfaces(int type, int count) const
    {
        const bool whole = type == 3;
        auto* draw =
            (whole ? Pelmora().OnDdSrfcPlainWhole : Pelmora().OnDdPlainLASurface).fn;
        // The whole-country surfaces always read tab 2, and other tabs outside 0..2 draw nothing.
        // Rows of tab c sit at 5 * c + r in the name and file tables, so tab 1 row 3 is entry 8.
        const int c = whole ? 2 : count;
        if (!draw || c < 0 || c > 2)
            return;
        const OverviewLayerFrame f = Frame();
        for (int r = 0; r < 5; ++r) {
            if (SurfaceRowFlag(doc, c, r) == 0)
                continue;
            const std::string& name = doc.surfaceLayers.m_astrSurfaceName[5 * c + r];
            const std::string& file = doc.surfaceLayers.m_astrSurfaceFile[5 * c + r];
            const int a = doc.surfaceLayers.m_anSurfaceRowA[c][r], b = doc.surfaceLayers.m_anSurfaceRowB[c][r],
                      v = doc.surfaceLayers.m_anSurfaceRowC[c][r];
            // The whole-country call gets the bare row first and puts the flags on the mesh text.
            // The tab call gets 10 * c + r (tab 1 row 3 gives 13) and puts the flags on the area
            // text.
            if (whole)
                draw(dc, r, a, f.north, f.west, f.south, f.east, 2, 2, mapFrame, 1, 3, b, v, height, f.originX,
                     f.originY, f.scaleX, f.scaleY, area + "/" + name, f.mesh + "/" + Flags(), f.mesh, f.mesh, file,
                     doc.folders.m_strAppDir);
            else
                draw(dc, 10 * c + r, a, f.north, f.west, f.south, f.east, 2, 2, mapFrame, 1, 3, b, v, height, f.originX,
                     f.originY, f.scaleX, f.scaleY, area + "/" + name + "/" + Flags(), f.mesh, f.mesh, f.mesh, file,
                     doc.folders.m_strAppDir);
        }
    }

    // Types 4 and 5: the road, and the rivers and lines of a tab.
    void Lines(int type, int count) const
    {
        const bool road = type == 4;
        auto* draw = (road ? Pelmora().OnDdPlainRoad : Pelmora().OnDdPlainRiver).fn;
        // The road takes no tab, while rivers and lines accept tabs 0 to 6.
        if (!draw || (!road && (count < 0 || count > 6)))
            return;
        const OverviewLayerFrame f = Frame();
        if (road) {
            // The road always draws tab 0 row 0's value and file entry 0, whatever count was
            // passed.
            draw(dc, doc.lineLayers.m_anLineRowValue[0][0], f.north, f.west, f.south, f.east, 2, 2, mapFrame, 1, 3,
                 f.pixelsPerDegree, height, f.originX, f.originY, f.scaleX, f.scaleY, area + "/" + Flags(), f.mesh,
                 f.mesh, f.mesh, doc.lineLayers.m_astrLineFile[0], doc.folders.m_strAppDir);
            return;
        }
        // Row 0 of tab 0 is the road, drawn by type 4; row 4 there is never drawn.
        const int first = count == 0 ? 1 : 0;
        const int last = count == 0 ? 3 : 4;
        // Tab 0 therefore draws rows 1 to 3 and every other tab rows 0 to 4. Names and files again
        // sit at 5 * tab + row, so tab 2 row 1 is entry 11.
        for (int r = first; r <= last; ++r)
            if (LineRowFlag(doc, count, r) != 0)
                draw(dc, doc.lineLayers.m_anLineRowValue[count][r], f.north, f.west, f.south, f.east, 2, 2, mapFrame, 1,
                     3, f.pixelsPerDegree, height, f.originX, f.originY, f.scaleX, f.scaleY,
                     area + "/" + doc.lineLayers.m_astrLineName[5 * count + r] + "/" + Flags(), f.mesh, f.mesh, f.mesh,
                     doc.lineLayers.m_astrLineFile[5 * count + r], doc.folders.m_strAppDir);
    }

    // Type 6: the whole-country lines of a tab.
    void WholeCountryLines(int count) const
    {
        auto* draw = Pelmora().OnDdPlainWholeCountry.fn;
        // Only tabs 1 to 6 are drawn here, so tab 0 never reaches this entry point.
        if (!draw || count < 1 || count > 6)
            return;
        const OverviewLayerFrame f = Frame();
        // Each row's value goes through WholeCountryLineValue with the plain-map adjustment on,
        // and the row and tab are passed as arguments of their own as well.
        for (int r = 0; r < 5; ++r)
            if (LineRowFlag(doc, count, r) != 0)
                draw(dc, WholeCountryLineValue(doc, count, r, true), f.north, f.west, f.south, f.east, 2, 2, mapFrame,
                     1, 3, r, count, height, f.originX, f.originY, f.scaleX, f.scaleY,
                     area + "/" + doc.lineLayers.m_astrLineName[5 * count + r], f.mesh, f.mesh, f.mesh,
                     doc.lineLayers.m_astrLineFile[5 * count + r], doc.folders.m_strAppDir);
    }

    // Type 7: the points of a tab.
    void Points(int count) const
    {
        auto* draw = Pelmora().OnDdPlainPoint.fn;
        // Tabs 0 to 5 are accepted.
        if (!draw || count < 0 || count > 5)
            return;
        const OverviewLayerFrame f = Frame();
        const int c = count;
        // Besides the item code, each row gets the layer code 100 * tab + 10 * row, so tab 2 row 3
        // gives 230. Tab 3 takes its B value from row 0 for every row, and other tabs from the row
        // itself.
        for (int r = 0; r < 5; ++r)
            if (PointRowFlag(doc, c, r) != 0)
                draw(dc, PointItemCode(doc, c, r), f.north, f.west, f.south, f.east, 2, 2, mapFrame, 1, 3,
                     100 * c + 10 * r, doc.pointLayers.m_anPointRowC[c][r],
                     c == 3 ? doc.pointLayers.m_anPointRowB[3][0] : doc.pointLayers.m_anPointRowB[c][r], height,
                     f.originX, f.originY, f.scaleX, f.scaleY,
                     area + "/" + doc.pointLayers.m_astrPointName[5 * c + r] + "/" + Flags(), f.mesh, f.mesh, f.mesh,
                     doc.pointLayers.m_astrPointFile[5 * c + r], doc.folders.m_strAppDir);
    }

    // Type 8: the meshes of a group.
    void Meshes(int count) const
    {
        auto* draw = Pelmora().OnDdPlainMeshTavrel.fn;
        // Groups 0 to 2 are drawn; groups 0 and 1 are the ones MeshKind checks.
        if (!draw || count < 0 || count > 2)
            return;
        const OverviewLayerFrame f = Frame();
        const int kind = MeshKind(doc);
        const int c = count;
        // Each row is coded 1000 * kind + 100 * group + 10 * row, so kind 3, group 1, row 4 gives
        // 3140. Every row's call carries the same census class text.
        for (int r = 0; r < 5; ++r)
            if (MeshRowFlag(doc, c, r) != 0)
                draw(dc, 0, f.north, f.west, f.south, f.east, 2, 2, mapFrame, 10001, 3, 1000 * kind + 100 * c + 10 * r,
                     width, MeshRowValue(doc, c, r), height, f.originX, f.originY, f.scaleX, f.scaleY,
                     area + "/" + Flags(), f.mesh, f.mesh, f.mesh, doc.meshLayers.m_astrMeshFile[5 * c + r],
                     doc.folders.m_strAppDir, CensusClassText(doc));
    }

    // Type 11: the seismic meshes.
    void SeismicMesh() const
    {
        auto* draw = Halvette().OnSeisWhiteMeshTavrel.fn;
        if (!draw)
            return;
        const OverviewLayerFrame f = Frame();
        // Each of the two slots has its on flag at setting 2 + 2i and its value at 3 + 2i. Slot 0
        // therefore reads settings 2 and 3, and slot 1 reads settings 4 and 5.
        for (int i = 0; i < 2; ++i)
            if (doc.seismic.m_anSeisSetting[2 + 2 * i] != 0)
                draw(dc, f.north, f.west, f.south, f.east, 2, 2, mapFrame, 1, 3, SeismicLayerCode(doc, i), width,
                     doc.seismic.m_anSeisSetting[3 + 2 * i], height, f.originX, f.originY, f.scaleX, f.scaleY, area,
                     f.mesh, f.mesh, f.mesh, doc.folders.m_strAppDir);
    }

private:
    // The frame is recomputed from the document, the lent draw frame and the height each time it
    // is asked for. Every layer method asks only after finding its entry point.
    OverviewLayerFrame Frame() const { return OverviewLayerFrameOf(doc, drawn, height); }
    std::string Flags() const { return OverviewPrefectureFlags(doc); }

    const CVeldoranDoc& doc;
    const SheetDrawState& drawn; // the frame this draw was lent
    vd::Dc* dc;
    // Each call object holds its own copy of the area word, which every call's area text begins
    // with.
    const std::string area = kArea;
    const int width;
    const int height;
    const int mapFrame;
};

} // namespace

void CMapRenderer::DrawLandLayer(int type, int count)
{
    // A fresh call object is made for each layer drawing, so the document, frame and sizes are
    // read at the time of the call.
    const OverviewLayerCall call(*this);
    switch (type) {
    case 0:
    case 10:
        call.GeologyMesh(type);
        return;
    case 1:
        call.FineMesh();
        return;
    case 2:
    case 3:
        call.Surfaces(type, count);
        return;
    case 4:
    case 5:
        call.Lines(type, count);
        return;
    case 6:
        call.WholeCountryLines(count);
        return;
    case 7:
        call.Points(count);
        return;
    case 8:
        call.Meshes(count);
        return;
    case 11:
        call.SeismicMesh();
        return;
    default:
        // Type 9 and anything else: nothing is bound and nothing drawn.
        return;
    }
}
