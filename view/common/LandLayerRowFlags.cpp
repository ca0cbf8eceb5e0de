#include "view/common/LandLayerRowFlags.h"

#include "app/document/VeldoranDoc.h"

LandLayerSelections::LandLayerSelections(const CVeldoranDoc& doc)
    : LandLayerSelections(doc.pointLayers, doc.lineLayers, doc.surfaceLayers, doc.meshLayers, doc.fineMeshLayers,
                          doc.geology, doc.seismic)
{
}

LandLayerSelections::LandLayerSelections(const PointLayerSelection& points, const LineLayerSelection& lines,
                                         const SurfaceLayerSelection& surfaces, const MeshLayerSelection& meshes,
                                         const FineMeshLayerSelection& fineMeshes, const GeologySelection& geology,
                                         const SeismicSelection& seismic)
    : points(points), lines(lines), surfaces(surfaces), meshes(meshes), fineMeshes(fineMeshes), geology(geology),
      seismic(seismic)
{
}

int LineRowFlag(const LandLayerSelections& layers, int tab, int row)
{
    return layers.lines.m_anLineRowFlag[std::size_t(tab)][std::size_t(row)];
}

int SurfaceRowFlag(const LandLayerSelections& layers, int tab, int row)
{
    return layers.surfaces.m_anSurfaceRowFlag[std::size_t(tab)][std::size_t(row)];
}

int PointRowFlag(const LandLayerSelections& layers, int tab, int row)
{
    return layers.points.m_anPointRowFlag[std::size_t(tab)][std::size_t(row)];
}

int MeshRowFlag(const LandLayerSelections& layers, int group, int row)
{
    return layers.meshes.m_anMeshRowFlag[std::size_t(group)][std::size_t(row)];
}

int FineMeshRowFlag(const LandLayerSelections& layers, int row)
{
    return layers.fineMeshes.m_anFineMeshFlag[std::size_t(row)];
}
