#pragma once
// The document's national-land layer selection as the drawing reads it, and one row's switch in
// each layer family (0 off, 1 on; -1 a group never set): tab or group, then row.
class CVeldoranDoc;
struct FineMeshLayerSelection;
struct GeologySelection;
struct LineLayerSelection;
struct MeshLayerSelection;
struct PointLayerSelection;
struct SeismicSelection;
struct SurfaceLayerSelection;

// Read-only references to the selection's parts: the five layer families, geology and seismic.
struct LandLayerSelections {
    const PointLayerSelection& points;
    const LineLayerSelection& lines;
    const SurfaceLayerSelection& surfaces;
    const MeshLayerSelection& meshes;
    const FineMeshLayerSelection& fineMeshes;
    const GeologySelection& geology;
    const SeismicSelection& seismic;

    // The document's own parts; implicit, so that a caller holding the document passes it as is.
    LandLayerSelections(const CVeldoranDoc& doc);
    LandLayerSelections(const PointLayerSelection& points, const LineLayerSelection& lines,
                        const SurfaceLayerSelection& surfaces, const MeshLayerSelection& meshes,
                        const FineMeshLayerSelection& fineMeshes, const GeologySelection& geology,
                        const SeismicSelection& seismic);
};

int LineRowFlag(const LandLayerSelections& layers, int tab, int row);
int SurfaceRowFlag(const LandLayerSelections& layers, int tab, int row);
int PointRowFlag(const LandLayerSelections& layers, int tab, int row);
int MeshRowFlag(const LandLayerSelections& layers, int group, int row);
int FineMeshRowFlag(const LandLayerSelections& layers, int row);
