// The document's message map for the national-land layer commands and their menu updates.
#include "app/document/VeldoranDoc.h"
#include "platform/text/Numbers.h"

namespace {

// Rule A: a layer dialog fits the whole-country map and a chosen prefecture's map.
bool LayerMapShown(const CVeldoranDoc& doc)
{
    // Map type 1, or map type 2 with prefecture selection 4, counts as a layer map.
    return doc.position.m_nMapType == 1 || (doc.position.m_nMapType == 2 && doc.position.m_nPrefectureSel == 4);
}

// Rule B: and no seismic layer is drawn.
bool MeshLayerAllowed(const CVeldoranDoc& doc) { return LayerMapShown(doc) && doc.seismic.m_bSeismicLayer != 1; }

} // namespace

// Binds each layer command id to its handler and to an update handler that enables, disables or
// checks its menu item. The first eight ids share one pattern taken from the table.
void CVeldoranDoc::RegisterLayerCommands()
{
    // Each row holds the command id, the member handler, whether the mesh rule (rule B) applies
    // instead of rule A, and the getter for the check value.
    struct Settings {
        int id;
        void (CVeldoranDoc::*command)();
        bool meshRule;
        int (*checked)(const CVeldoranDoc&);
    };
    static const Settings kSettings[] = {
        {32771, &CVeldoranDoc::OnPointDataSettings, false,
         [](const CVeldoranDoc& d) { return d.pointLayers.PointFamilyChecked(); }},
        {32772, &CVeldoranDoc::OnLineDataSettings, false,
         [](const CVeldoranDoc& d) { return d.lineLayers.LineFamilyChecked(); }},
        {32773, &CVeldoranDoc::OnSurfaceDataSettings, false,
         [](const CVeldoranDoc& d) { return d.surfaceLayers.SurfaceFamilyChecked(); }},
        {32774, &CVeldoranDoc::OnNatureMeshSettings, true,
         [](const CVeldoranDoc& d) { return d.meshLayers.NatureMeshChecked(); }},
        {32775, &CVeldoranDoc::OnIndustryMeshSettings, true,
         [](const CVeldoranDoc& d) { return d.meshLayers.MeshGroupShown(2); }},
        {32781, &CVeldoranDoc::OnFineMeshSettings, true,
         [](const CVeldoranDoc& d) { return d.fineMeshLayers.FineMeshShown(); }},
        {32779, &CVeldoranDoc::OnGeologySettings, true,
         [](const CVeldoranDoc& d) { return d.geology.m_nGeologyLayer; }},
        {32825, &CVeldoranDoc::OnLandClassSettings, true,
         [](const CVeldoranDoc& d) { return d.geology.m_nLandClassLayer; }},
    };
    for (const Settings& s : kSettings) {
        // The member pointer and the whole row are copied into the lambdas, so each binding keeps
        // its own row.
        OnCommand(s.id, [this, command = s.command] { (this->*command)(); });
        OnUpdateCommandUI(s.id, [this, s](vd::CmdUI& ui) {
            // When the row's rule fails, the item is disabled and its check is left alone.
            // Otherwise the getter's value goes to SetMenuCheck with 1.
            if (!(s.meshRule ? MeshLayerAllowed(*this) : LayerMapShown(*this)))
                ui.Enable(false);
            else
                SetMenuCheck(ui, s.checked(*this), 1);
        });
    }

    OnCommand(32778, [this] { OnLayerAreaSelect(); });
    OnUpdateCommandUI(32778, [this](vd::CmdUI& ui) {
        // Disabled on a chosen prefecture's map. Otherwise the check comes from the integer before
        // the first "|" of m_strLayerPrefFlags: "3|0|" gives 3, and a string with no "|" is parsed
        // whole.
        if (position.m_nMapType == 2 && position.m_nPrefectureSel == 4)
            ui.Enable(false);
        else
            SetMenuCheck(
                ui, vd::parseInt(layerChoice.m_strLayerPrefFlags.substr(0, layerChoice.m_strLayerPrefFlags.find('|'))),
                0);
    });
    OnCommand(32776, [this] { OnLayerLegend(); });
    // The legend and cancel-all items depend on IsAnyLayerSelected, called with 0 and with 2
    // respectively.
    OnUpdateCommandUI(32776, [this](vd::CmdUI& ui) { ui.Enable(IsAnyLayerSelected(0) == 1); });
    OnCommand(32780, [this] { OnGeologyLegend(); });
    OnUpdateCommandUI(
        32780, [this](vd::CmdUI& ui) { ui.Enable(geology.m_nGeologyLayer == 1 || geology.m_nLandClassLayer == 1); });

    OnCommand(32826, [this] { OnCancelAllLayers(); });
    OnUpdateCommandUI(32826, [this](vd::CmdUI& ui) { ui.Enable(IsAnyLayerSelected(2) == 1); });
    OnCommand(32827, [this] { OnDragEnlargeSheet(); });
    OnUpdateCommandUI(32827, [this](vd::CmdUI& ui) {
        // Both drag items read m_nMouseDrag, compared with 0 and with 1. They are enabled only
        // when the map type is 1 or less.
        SetMenuCheck(ui, pointer.m_nMouseDrag, 0);
        ui.Enable(position.m_nMapType <= 1);
    });
    OnCommand(32828, [this] { OnDragRouteMap(); });
    OnUpdateCommandUI(32828, [this](vd::CmdUI& ui) {
        SetMenuCheck(ui, pointer.m_nMouseDrag, 1);
        ui.Enable(position.m_nMapType <= 1);
    });
    OnCommand(32829, [this] { OnLayerPreset(); });
    OnUpdateCommandUI(32829, [this](vd::CmdUI& ui) {
        // Disabled on a type-2 map whose selection is not 4, on map type 4, and while a seismic
        // layer is drawn.
        ui.Enable(!(position.m_nMapType == 2 && position.m_nPrefectureSel != 4) && position.m_nMapType != 4 &&
                  seismic.m_bSeismicLayer != 1);
    });
    // No update handler is registered for this id.
    OnCommand(32830, [this] { OnBoundaryConversion(); });
    OnCommand(32835, [this] { OnSeismicSettings(); });
    OnUpdateCommandUI(32835, [this](vd::CmdUI& ui) {
        // Disabled when fine-mesh flag 7 is 1 or the map type is above 2.
        if (fineMeshLayers.m_anFineMeshFlag[7] == 1 || position.m_nMapType > 2) {
            ui.Enable(false);
            return;
        }
        // The update handler also refreshes m_bSeisProbabilistic from seismic setting 2, so that
        // flag follows the setting each time the menu is updated.
        seismic.m_bSeisProbabilistic = seismic.m_anSeisSetting[2] == 1 ? 1 : 0;
        ui.SetCheck(seismic.m_bSeisProbabilistic);
    });
    OnCommand(32837, [this] { OnSeismicFileSummary(); });
    // Enabled for any nonzero seismic layer value.
    OnUpdateCommandUI(32837, [this](vd::CmdUI& ui) { ui.Enable(seismic.m_bSeismicLayer != 0); });
}
