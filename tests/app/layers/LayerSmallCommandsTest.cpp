// The prefecture limit, the legends, cancel-all, the mouse-drag modes and the boundary set-up.
#include "LayerTestSupport.h"
#include "contracts/surrick.h"
#include "platform/sys/LibraryLoader.h"

using fakelayers::Answer;
using fakelayers::Calls;

// With no earlier choice the dialog receives 48 entries, "1|" then 47 "0|". Its answer replaces
// the flags string, a redraw follows only while some layer is on, and an empty answer changes
// nothing.
TEST_F(LayerDocument, AreaSelectionReplacesTheFlagsAndRedrawsOnlyWithALayerOn)
{
    std::string whole = "1|", chosen = "0|1|";
    for (int i = 1; i < 48; ++i)
        whole += "0|";
    for (int i = 2; i < 48; ++i)
        chosen += "0|";
    Answer("OnDddAreaSelect", chosen);
    doc->OnLayerAreaSelect();
    EXPECT_EQ(Calls().at(0), "OnDddAreaSelect([" + whole + "])");
    EXPECT_EQ(doc->layerChoice.m_strLayerPrefFlags, chosen);
    EXPECT_EQ(redraws, 0);
    doc->geology.m_nLandClassLayer = 1;
    doc->OnLayerAreaSelect();
    // With land classification on, the command sets display mode 5 before its single redraw.
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 5);
    EXPECT_EQ(redraws, 1);
    Answer("OnDddAreaSelect", "");
    doc->OnLayerAreaSelect();
    EXPECT_EQ(doc->layerChoice.m_strLayerPrefFlags, chosen);
}

TEST_F(LayerDocument, LegendFlagsInTheLegendsOrder)
{
    // A family never set sends its marker as it is.
    doc->lineLayers.m_anLineRowFlag[0][0] = 0;
    doc->lineLayers.m_anLineRowFlag[1][2] = 1;
    doc->surfaceLayers.m_anSurfaceRowFlag[2][0] = 1;
    doc->pointLayers.m_anPointRowFlag[5][4] = 1;
    doc->lineLayers.m_anLineRowFlag[6][1] = 1;
    doc->pointLayers.m_anPointRowA[5][4] = 7;
    doc->OnLayerLegend();
    std::string flags;
    // The expected list has 81 entries: the four switched-on rows appear as 1 at 7, 40, 74 and 76,
    // entry 80 carries the 7 put in m_anPointRowA[5][4], and 30 and 45 are -1 markers.
    for (int i = 0; i < 81; ++i)
        flags += i == 7 || i == 40 || i == 74 || i == 76 ? "1|" : i == 80 ? "7|" : i == 30 || i == 45 ? "-1|" : "0|";
    EXPECT_EQ(Calls().at(0), "OnDlgDdLegend([" + flags + "],[Z:\\app\\])");
}

TEST_F(LayerDocument, GeologyLegendKind)
{
    struct Case {
        int lead;
        std::string text0;
        int kind;
    };
    // Lead 2 gives kind -2; with lead 0, "1234567890127" gives 7, its last character, while an
    // 11-character text or one ending in "x" gives 0.
    for (const Case& c : {Case{2, "123456789012345", -2}, Case{0, "1234567890127", 7}, Case{0, "12345678901", 0},
                          Case{0, "123456789012x", 0}}) {
        fakelayers::Log().clear();
        doc->geology.m_nGeoLead = c.lead;
        doc->geology.m_astrGeoText[0] = c.text0;
        doc->geology.m_nGeoLegendKind = 1;
        doc->OnGeologyLegend();
        EXPECT_EQ(Calls().at(0), vd::format("OnD4GeologyLegend(240,%d,1,2,[Z:\\app\\])", c.kind)) << c.text0;
        // In every case the legend command leaves m_bLayerDialogOpen at 0.
        EXPECT_EQ(doc->repaint.m_bLayerDialogOpen, 0);
    }
}

TEST_F(LayerDocument, CancelAllSwitchesOnlyWhatIsOn)
{
    doc->pointLayers.m_anPointRowFlag[2] = {1, 0, 1, 0, 0, 1, 0};
    doc->pointLayers.m_anPointRowFlag[0][6] = 1;
    doc->surfaceLayers.m_anSurfaceRowFlag[1] = {0, 1, 0, 0, 0, 1, 0};
    doc->surfaceLayers.m_anSurfaceRowFlag[0][6] = 1;
    doc->meshLayers.m_anMeshRowFlag[2] = {1, 0, 0, 0, 0, 1, 0};
    doc->fineMeshLayers.m_anFineMeshFlag = {1, 1, 0, 0, 0, 1, 1, 0, 0};
    doc->geology.m_nGeologyLayer = 1;
    doc->seismic.m_bSeismicLayer = 1;
    doc->layerChoice.m_nLayerPreset = 4;
    // Flags at 1 go to 0, while first slots at -1 stay -1. Fine mesh index 6, the seismic layer
    // and land classification's -1 are untouched. The preset returns to 0, and one redraw follows
    // in mode 5.
    doc->OnCancelAllLayers();
    EXPECT_EQ(doc->pointLayers.m_anPointRowFlag[2], (std::array<int, 7>{0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(doc->pointLayers.m_anPointRowFlag[0], (std::array<int, 7>{-1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(doc->lineLayers.m_anLineRowFlag[0][0], -1);
    EXPECT_EQ(doc->surfaceLayers.m_anSurfaceRowFlag[1][1], 0);
    EXPECT_EQ(doc->meshLayers.m_anMeshRowFlag[0][0], -1);
    EXPECT_EQ(doc->meshLayers.m_anMeshRowFlag[2][0], 0);
    EXPECT_EQ(doc->fineMeshLayers.m_anFineMeshFlag, (std::array<int, 9>{0, 0, 0, 0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(doc->geology.m_nGeologyLayer, 0);
    EXPECT_EQ(doc->geology.m_nLandClassLayer, -1);
    EXPECT_EQ(doc->seismic.m_bSeismicLayer, 1);
    EXPECT_EQ(doc->layerChoice.m_nLayerPreset, 0);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 5);
    EXPECT_EQ(redraws, 1);
    // IsAnyLayerSelected(2) gives 0 even though fine mesh index 6 and the seismic layer are still
    // set.
    EXPECT_EQ(doc->IsAnyLayerSelected(2), 0);
}

TEST_F(LayerDocument, AnyLayerSelectedByLevel)
{
    struct Case {
        void (*set)(CVeldoranDoc&);
        int level0, level1, level2;
    };
    // A line flag counts at every level, mesh group 1 and fine mesh flag 5 from level 1, and land
    // classification only from level 2; the seismic layer counts at none, and level 5 answers as
    // level 2.
    for (const Case& c : {Case{[](CVeldoranDoc& d) { d.lineLayers.m_anLineRowFlag[0][6] = 1; }, 1, 1, 1},
                          Case{[](CVeldoranDoc& d) { d.meshLayers.m_anMeshRowFlag[1][5] = 1; }, 0, 1, 1},
                          Case{[](CVeldoranDoc& d) { d.fineMeshLayers.m_anFineMeshFlag[5] = 1; }, 0, 1, 1},
                          Case{[](CVeldoranDoc& d) { d.geology.m_nLandClassLayer = 1; }, 0, 0, 1},
                          Case{[](CVeldoranDoc& d) { d.seismic.m_bSeismicLayer = 1; }, 0, 0, 0}}) {
        // SetUp builds a new document and clears the redraw count, so each case has only its own
        // layer on.
        SetUp();
        c.set(*doc);
        EXPECT_EQ(doc->IsAnyLayerSelected(0), c.level0);
        EXPECT_EQ(doc->IsAnyLayerSelected(1), c.level1);
        EXPECT_EQ(doc->IsAnyLayerSelected(2), c.level2);
        EXPECT_EQ(doc->IsAnyLayerSelected(5), c.level2);
    }
}

TEST_F(LayerDocument, DragModesAndBoundaryConversion)
{
    // Enlarge-sheet sets both drag fields to 0 and route-map sets both to 1, neither with a
    // redraw.
    doc->OnDragEnlargeSheet();
    EXPECT_EQ(doc->pointer.m_nMouseDrag, 0);
    EXPECT_EQ(doc->pointer.m_nMouseDragCopy, 0);
    doc->OnDragRouteMap();
    EXPECT_EQ(doc->pointer.m_nMouseDrag, 1);
    EXPECT_EQ(doc->pointer.m_nMouseDragCopy, 1);
    EXPECT_EQ(redraws, 0);
    // The conversion is Surrick's: while its entry point is missing the map stays (the user is
    // told which part is missing).
    const bool landed = vd::entryPoint<OnCityBoundarySet_fn>("SURRICK.DLL", "OnCityBoundarySet") != nullptr;
    const int mode = doc->repaint.m_nMapDisplayMode;
    doc->OnBoundaryConversion();
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, landed ? 30 : mode);
    EXPECT_EQ(redraws, landed ? 1 : 0);
}
