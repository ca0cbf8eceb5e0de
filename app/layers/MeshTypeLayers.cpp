/*
 * Keeps the mesh-type layers exclusive on the map. MeshTypeLayers holds references to the mesh,
 * 1/10 mesh, geology and seismic selections, and each Exclude method is called after its own layer
 * was switched on. It switches the competing layers off through SwitchOff and SwitchTabOff, while
 * the seismic layer and its two settings are zeroed directly.
 */
#include "app/layers/MeshTypeLayers.h"

#include "app/layers/LayerFlags.h"

namespace {

void SwitchAllMeshGroupsOff(MeshLayerSelection& mesh)
{
    SwitchOff(mesh.m_anMeshRowFlag[0][6]);
    for (auto& group : mesh.m_anMeshRowFlag)
        SwitchTabOff(group);
}

void SwitchFineMeshOff(FineMeshLayerSelection& fineMesh)
{
    for (int e = 0; e < 6; ++e)
        SwitchOff(fineMesh.m_anFineMeshFlag[e]);
}

void SwitchGeologyOff(GeologySelection& geology)
{
    SwitchOff(geology.m_nGeologyLayer);
    SwitchOff(geology.m_nLandClassLayer);
}

void SwitchSeismicOff(SeismicSelection& seismic)
{
    seismic.m_bSeismicLayer = 0;
    seismic.m_anSeisSetting[2] = 0;
    seismic.m_anSeisSetting[4] = 0;
}

} // namespace

void MeshTypeLayers::ExcludeForNatureMesh()
{
    // Row [2][5] always goes off. Geology, fine mesh 5 and seismic go off only when row [0][6] is
    // 1.
    SwitchOff(mesh.m_anMeshRowFlag[2][5]);
    if (mesh.m_anMeshRowFlag[0][6] != 1)
        return;
    SwitchGeologyOff(geology);
    // The geology table state becomes -1 along with the layers.
    geology.m_nGeoTableState = -1;
    SwitchOff(fineMesh.m_anFineMeshFlag[5]);
    SwitchSeismicOff(seismic);
}

void MeshTypeLayers::ExcludeForIndustryMesh()
{
    SwitchOff(mesh.m_anMeshRowFlag[0][5]);
    SwitchOff(mesh.m_anMeshRowFlag[1][5]);
    SwitchGeologyOff(geology);
    SwitchTabOff(mesh.m_anMeshRowFlag[0]);
    SwitchTabOff(mesh.m_anMeshRowFlag[1]);
    SwitchFineMeshOff(fineMesh);
    SwitchSeismicOff(seismic);
}

void MeshTypeLayers::ExcludeForFineMesh()
{
    SwitchGeologyOff(geology);
    SwitchAllMeshGroupsOff(mesh);
    SwitchSeismicOff(seismic);
}

void MeshTypeLayers::ExcludeForGeology(bool geologyOn)
{
    SwitchAllMeshGroupsOff(mesh);
    SwitchFineMeshOff(fineMesh);
    SwitchSeismicOff(seismic);
    // With geology on, land classification goes off; otherwise geology does.
    SwitchOff(geologyOn ? geology.m_nLandClassLayer : geology.m_nGeologyLayer);
}

void MeshTypeLayers::ExcludeForSeismic()
{
    // Fine-mesh flag 6 goes off here and flags 0 to 5 in SwitchFineMeshOff. Flag 7 is left as it
    // is.
    SwitchOff(fineMesh.m_anFineMeshFlag[6]);
    SwitchAllMeshGroupsOff(mesh);
    SwitchFineMeshOff(fineMesh);
    // The legend kind becomes 2 only when a layer was actually 1. A 0 or -1 stays unchanged.
    for (int* layer : {&geology.m_nGeologyLayer, &geology.m_nLandClassLayer})
        if (*layer == 1) {
            *layer = 0;
            geology.m_nGeoLegendKind = 2;
        }
}
