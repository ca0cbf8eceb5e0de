#pragma once
// The mesh-type layers, which exclude one another on the map: the mesh groups, the 1/10 mesh,
// geology and land classification, and the seismic layer. After an answer switched one of them
// on, its Exclude switches the others off; a never-set -1 flag stays as it is.
#include "app/layers/FineMeshLayerSelection.h"
#include "app/layers/GeologySelection.h"
#include "app/layers/MeshLayerSelection.h"
#include "app/layers/SeismicSelection.h"

struct MeshTypeLayers {
    MeshLayerSelection& mesh;
    FineMeshLayerSelection& fineMesh;
    GeologySelection& geology;
    SeismicSelection& seismic;

    void ExcludeForNatureMesh();
    void ExcludeForIndustryMesh();
    void ExcludeForFineMesh();
    void ExcludeForGeology(bool geologyOn);
    // Every mesh-type layer but the seismic one off; geology or land classification switched
    // off takes the legend back to its plain kind.
    void ExcludeForSeismic();
};
