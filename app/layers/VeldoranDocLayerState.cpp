// What the layer commands share: the test whether a layer is on, the menu check and the switches
// between the mesh-type layers, which exclude one another on the map.
#include "app/document/MapDisplayMode.h"
#include "app/layers/LayerCommandSteps.h"
#include "app/layers/LayerFlags.h"
#include "app/document/VeldoranDoc.h"

// Returns 1 when a layer within the given reach is on. Level 0 checks the point, line and surface
// switches; level 1 adds the three mesh groups and the 1/10 mesh; level 2 adds geology and land
// classification. For example, with only geology on, level 1 gives 0 and level 2 gives 1.
int CVeldoranDoc::IsAnyLayerSelected(int level) const
{
    if (pointLayers.m_anPointRowFlag[0][6] == 1 || lineLayers.m_anLineRowFlag[0][6] == 1 ||
        surfaceLayers.m_anSurfaceRowFlag[0][6] == 1)
        return 1;
    if (level >= 1 && (meshLayers.m_anMeshRowFlag[0][5] == 1 || meshLayers.m_anMeshRowFlag[1][5] == 1 ||
                       meshLayers.m_anMeshRowFlag[2][5] == 1 || fineMeshLayers.m_anFineMeshFlag[5] == 1))
        return 1;
    if (level >= 2 && (geology.m_nGeologyLayer == 1 || geology.m_nLandClassLayer == 1))
        return 1;
    return 0;
}

// The item is checked only when value equals wanted.
void CVeldoranDoc::SetMenuCheck(vd::CmdUI& ui, int value, int wanted) { ui.SetCheck(value == wanted ? 1 : 0); }

// Clears the seismic layer and its settings 2 and 4, the same three values ApplyPresetExclusions
// saves and restores.
void CVeldoranDoc::SwitchSeismicOff()
{
    seismic.m_bSeismicLayer = 0;
    seismic.m_anSeisSetting[2] = 0;
    seismic.m_anSeisSetting[4] = 0;
}

namespace {

void SwitchAllMeshGroupsOff(CVeldoranDoc& doc)
{
    SwitchOff(doc.meshLayers.m_anMeshRowFlag[0][6]);
    for (auto& group : doc.meshLayers.m_anMeshRowFlag)
        SwitchTabOff(group);
}

void SwitchFineMeshOff(CVeldoranDoc& doc)
{
    for (int e = 0; e < 6; ++e)
        SwitchOff(doc.fineMeshLayers.m_anFineMeshFlag[e]);
}

void SwitchGeologyOff(CVeldoranDoc& doc)
{
    SwitchOff(doc.geology.m_nGeologyLayer);
    SwitchOff(doc.geology.m_nLandClassLayer);
}

} // namespace

// Always switches the industry group off. Geology, the 1/10 mesh and seismic go off only when
// entry 6 of mesh group 0 is on, and that path also sets the geology table state to -1.
void CVeldoranDoc::ExcludeForNatureMesh()
{
    SwitchOff(meshLayers.m_anMeshRowFlag[2][5]);
    if (meshLayers.m_anMeshRowFlag[0][6] != 1)
        return;
    SwitchGeologyOff(*this);
    geology.m_nGeoTableState = -1;
    SwitchOff(fineMeshLayers.m_anFineMeshFlag[5]);
    SwitchSeismicOff();
}

// Switching the industry mesh on clears both nature groups, geology, the 1/10 mesh rows and
// seismic.
void CVeldoranDoc::ExcludeForIndustryMesh()
{
    SwitchOff(meshLayers.m_anMeshRowFlag[0][5]);
    SwitchOff(meshLayers.m_anMeshRowFlag[1][5]);
    SwitchGeologyOff(*this);
    SwitchTabOff(meshLayers.m_anMeshRowFlag[0]);
    SwitchTabOff(meshLayers.m_anMeshRowFlag[1]);
    SwitchFineMeshOff(*this);
    SwitchSeismicOff();
}

// The 1/10 mesh clears geology, every mesh group and seismic, but not its own flags.
void CVeldoranDoc::ExcludeForFineMesh()
{
    SwitchGeologyOff(*this);
    SwitchAllMeshGroupsOff(*this);
    SwitchSeismicOff();
}

// Clears every other mesh-type layer, plus whichever of geology and land classification was not
// chosen, so the two are never on together.
void CVeldoranDoc::ExcludeForGeology(bool geologyOn)
{
    SwitchAllMeshGroupsOff(*this);
    SwitchFineMeshOff(*this);
    SwitchSeismicOff();
    SwitchOff(geologyOn ? geology.m_nLandClassLayer : geology.m_nGeologyLayer);
}

void FinishLayerAnswer(CVeldoranDoc& doc)
{
    doc.fineMeshLayers.m_anFineMeshFlag[6] = 0;
    doc.layerChoice.m_nLayerPreset = 0;
    doc.repaint.m_nMapDisplayMode = map_display::kMainMap;
    doc.UpdateAllViews();
}
