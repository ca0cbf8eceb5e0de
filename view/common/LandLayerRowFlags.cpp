/*
 * Each function returns one row's switch (0 off, 1 on) from the document's selection tables, by
 * tab or group and then by row. The indices are used unchecked, so callers keep them within the
 * tables.
 */
#include "view/common/LandLayerRowFlags.h"

#include "app/document/VeldoranDoc.h"

int LineRowFlag(const CVeldoranDoc& doc, int tab, int row)
{
    return doc.lineLayers.m_anLineRowFlag[std::size_t(tab)][std::size_t(row)];
}

int SurfaceRowFlag(const CVeldoranDoc& doc, int tab, int row)
{
    return doc.surfaceLayers.m_anSurfaceRowFlag[std::size_t(tab)][std::size_t(row)];
}

int PointRowFlag(const CVeldoranDoc& doc, int tab, int row)
{
    return doc.pointLayers.m_anPointRowFlag[std::size_t(tab)][std::size_t(row)];
}

int MeshRowFlag(const CVeldoranDoc& doc, int group, int row)
{
    return doc.meshLayers.m_anMeshRowFlag[std::size_t(group)][std::size_t(row)];
}

// The fine mesh table has one index only, with no tab or group.
int FineMeshRowFlag(const CVeldoranDoc& doc, int row) { return doc.fineMeshLayers.m_anFineMeshFlag[std::size_t(row)]; }
