// The point, line and surface settings commands: the settings string and row texts handed to the
// dialog, the answer taken back, and what Cancel, a short answer or a missing library change.
#include "LayerTestSupport.h"
#include "tests/support/TestPaths.h"

#include <vector>

using fakelayers::Answer;
using fakelayers::Calls;
using fakelayers::Texts;

namespace {

// Row texts "n<i>" and "f<i>" for names and files, so every slot in an answer or a sent layout
// shows which row it belongs to.
std::string N(int i) { return vd::format("n%d", i); }
std::string Fl(int i) { return vd::format("f%d", i); }

} // namespace

// Run once for each map type; map type 1 calls OnDlgWhtDpSet and 2 calls OnDlgDpSet.
TEST_F(LayerDocument, FirstPointDialogSendsTheMarkerAndCancelLeavesTheRowsOffButSet)
{
    for (int mapType : {1, 2}) {
        SCOPED_TRACE(mapType);
        // SetUp is run again so that each pass starts from its own document.
        SetUp();
        doc->position.m_nMapType = mapType;
        doc->pointLayers.m_astrPointName[3] = "old";
        doc->OnPointDataSettings();
        const auto calls = Calls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].rfind(mapType == 1 ? "OnDlgWhtDpSet(" : "OnDlgDpSet(", 0), 0u);
        // Forty texts: the layer file, the settings string ("-1/TAVREL" while nothing is set),
        // then the name and file groups.
        const auto texts = Texts(calls[0]);
        ASSERT_EQ(texts.size(), 40u);
        EXPECT_EQ(texts[0], "Z:\\app\\DddPFile.dat");
        EXPECT_EQ(texts[1], "-1/TAVREL");
        // texts[5] is the name slot of row 3, since names 0 to 4 take indexes 2 to 6, so the "old"
        // name set above is not sent.
        EXPECT_EQ(texts[5], "") << "the never-set family is emptied before the call";
        // With no answer the row flags are 0 rather than -1, the dialog is not left marked open,
        // and nothing is redrawn.
        EXPECT_EQ(doc->pointLayers.m_anPointRowFlag[0][0], 0);
        EXPECT_EQ(doc->pointLayers.m_anPointRowFlag[0][6], 0);
        EXPECT_EQ(doc->repaint.m_bLayerDialogOpen, 0);
        EXPECT_EQ(redraws, 0);
    }
}

TEST_F(LayerDocument, PointAnswerIsStoredAndSentBackInTheDialogsLayout)
{
    // The answer holds the lead value, then six tabs of five rows with a flag and the values A, B
    // and C each, then a name and a file for every row except 14.
    std::string ints = Bars({7});
    for (int t = 0; t < 6; ++t)
        for (int r = 0; r < 5; ++r)
            ints += Bars({t == 1 && r == 2 ? 1 : 0, 100 + 5 * t + r, 200 + 5 * t + r, 300 + 5 * t + r});
    std::string texts;
    for (int row = 0; row < 30; ++row)
        if (row != 14)
            texts += N(row) + "|" + Fl(row) + "|";
    Answer("OnDlgWhtDpSet", ints + texts);
    doc->layerChoice.m_nLayerPreset = 3;
    doc->fineMeshLayers.m_anFineMeshFlag[6] = 1;
    doc->OnPointDataSettings();
    EXPECT_EQ(doc->pointLayers.m_nPointLead, 7);
    // The flag set in tab 1, row 2, makes that tab's summary flag [1][5] equal 1 and the overall
    // flag [0][6] equal 1, while tab 2 stays 0.
    EXPECT_EQ(doc->pointLayers.m_anPointRowFlag[1][2], 1);
    EXPECT_EQ(doc->pointLayers.m_anPointRowFlag[1][5], 1);
    EXPECT_EQ(doc->pointLayers.m_anPointRowFlag[2][5], 0);
    EXPECT_EQ(doc->pointLayers.m_anPointRowFlag[0][6], 1);
    // A value is 100 + 5 × tab + row, so tab 3, row 4, gives 119; likewise B[5][0] = 225 and
    // C[0][1] = 301.
    EXPECT_EQ(doc->pointLayers.m_anPointRowA[3][4], 119);
    EXPECT_EQ(doc->pointLayers.m_anPointRowB[5][0], 225);
    EXPECT_EQ(doc->pointLayers.m_anPointRowC[0][1], 301);
    EXPECT_EQ(doc->pointLayers.m_astrPointName[13], "n13");
    // Row 14 has no slot in either direction: the sent layout below skips N(14) and Fl(14) as
    // well.
    EXPECT_EQ(doc->pointLayers.m_astrPointName[14], "") << "row 14 is not in the answer";
    EXPECT_EQ(doc->pointLayers.m_astrPointFile[15], "f15");
    EXPECT_EQ(doc->pointLayers.m_astrPointFile[29], "f29");
    // An accepted answer clears the layer preset and fine-mesh flag 6, sets display mode 5 and
    // redraws once.
    EXPECT_EQ(doc->layerChoice.m_nLayerPreset, 0);
    EXPECT_EQ(doc->fineMeshLayers.m_anFineMeshFlag[6], 0);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 5);
    EXPECT_EQ(redraws, 1);

    fakelayers::Log().clear();
    // An empty answer acts as Cancel, and the call made here shows the layout the stored rows are
    // sent in.
    Answer("OnDlgWhtDpSet", "");
    doc->OnPointDataSettings();
    // The settings string is the answer's own integers again; names and files then go five by five
    // for rows 0 to 13, then row 15, then slash-joined groups of rows 16–17, 25–29, 18–19 and
    // 20–24, where the five-row groups end with a slash.
    const std::vector<std::string> expected = {"Z:\\app\\DddPFile.dat",
                                               ints + "/TAVREL",
                                               N(0),
                                               N(1),
                                               N(2),
                                               N(3),
                                               N(4),
                                               Fl(0),
                                               Fl(1),
                                               Fl(2),
                                               Fl(3),
                                               Fl(4),
                                               N(5),
                                               N(6),
                                               N(7),
                                               N(8),
                                               N(9),
                                               Fl(5),
                                               Fl(6),
                                               Fl(7),
                                               Fl(8),
                                               Fl(9),
                                               N(10),
                                               N(11),
                                               N(12),
                                               N(13),
                                               Fl(10),
                                               Fl(11),
                                               Fl(12),
                                               Fl(13),
                                               N(15),
                                               "n16/n17",
                                               "n25/n26/n27/n28/n29/",
                                               "n18/n19",
                                               "n20/n21/n22/n23/n24/",
                                               Fl(15),
                                               "f16/f17",
                                               "f25/f26/f27/f28/f29/",
                                               "f18/f19",
                                               "f20/f21/f22/f23/f24/"};
    EXPECT_EQ(Texts(Calls().at(0)), expected);
    EXPECT_EQ(redraws, 1) << "Cancel draws nothing";
}

TEST_F(LayerDocument, AllPointRowsOffStillRedraws)
{
    // 1 lead value, then 6 tabs × 5 rows × 4 integers = 120 zeros, then 29 rows × 2 = 58 empty
    // texts.
    std::string answer = Bars({0});
    for (int i = 0; i < 120; ++i)
        answer += "0|";
    for (int i = 0; i < 58; ++i)
        answer += "|";
    Answer("OnDlgWhtDpSet", answer);
    doc->OnPointDataSettings();
    // With every row off the overall flag is 0, yet the answer is still applied and drawn.
    EXPECT_EQ(doc->pointLayers.m_anPointRowFlag[0][6], 0);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 5);
    EXPECT_EQ(redraws, 1);
}

// Line layers have seven tabs of five rows, each with a flag and one value (10 × tab + row, so
// [6][4] = 64), and 35 rows of names and files.
TEST_F(LayerDocument, LineAnswerAndLayout)
{
    std::string ints = Bars({4});
    for (int t = 0; t < 7; ++t)
        for (int r = 0; r < 5; ++r)
            ints += Bars({t == 3 && r == 1 ? 1 : 0, 10 * t + r});
    std::string texts;
    for (int row = 0; row < 35; ++row)
        texts += (row == 0 ? std::string("道路") : N(row)) + "|" + Fl(row) + "|";
    Answer("OnDlgDdSet", ints + texts);
    doc->OnLineDataSettings();
    EXPECT_EQ(doc->lineLayers.m_anLineRowFlag[3][5], 1);
    EXPECT_EQ(doc->lineLayers.m_anLineRowFlag[0][6], 1);
    EXPECT_EQ(doc->lineLayers.m_anLineRowValue[6][4], 64);
    EXPECT_EQ(doc->lineLayers.m_astrLineName[0], "道路");
    EXPECT_EQ(doc->lineLayers.m_astrLineFile[34], "f34");

    fakelayers::Log().clear();
    Answer("OnDlgDdSet", "");
    doc->OnLineDataSettings();
    // Row 0's name is stored but not sent: the names start at N(1) while the files start at Fl(0).
    // Rows 30 to 34 go out joined by '|' with a trailing bar instead of slashes.
    const std::vector<std::string> expected = {"Z:\\app\\DddMFile.dat",
                                               ints + "/TAVREL",
                                               N(1),
                                               N(2),
                                               N(3),
                                               N(4),
                                               Fl(0),
                                               Fl(1),
                                               Fl(2),
                                               Fl(3),
                                               Fl(4),
                                               N(5),
                                               N(6),
                                               N(7),
                                               N(8),
                                               N(9),
                                               Fl(5),
                                               Fl(6),
                                               Fl(7),
                                               Fl(8),
                                               Fl(9),
                                               N(10),
                                               N(11),
                                               "n12/n13/n14",
                                               "n25/n26/n27/n28/n29",
                                               "f25/f26/f27/f28/f29",
                                               "f10/f11/f12/f13/f14",
                                               "n15/n16/n17/n18/n19",
                                               "f15/f16/f17/f18/f19",
                                               "n20/n21/n22/n23/n24",
                                               "f20/f21/f22/f23/f24",
                                               "n30|n31|n32|n33|n34|",
                                               "f30|f31|f32|f33|f34|"};
    EXPECT_EQ(Texts(Calls().at(0)), expected);
}

TEST_F(LayerDocument, SurfaceAnswerIsGroupedByColumnWhileTheSettingsAreInterleaved)
{
    // Tabs in the dialog's order 0, 2, 1; each a block of flags, then values A, B and C.
    std::string ints = Bars({9});
    // Surface tabs arrive in the order 0, 2, 1, each as five flags followed by a five-row column
    // for A, B and C; a value is 100 × column + 10 × tab + row, so A[2][3] = 123 and B[1][4] =
    // 214.
    for (int t : {0, 2, 1}) {
        for (int r = 0; r < 5; ++r)
            ints += Bars({t == 2 && r == 3 ? 1 : 0});
        for (int column = 1; column <= 3; ++column)
            for (int r = 0; r < 5; ++r)
                ints += Bars({100 * column + 10 * t + r});
    }
    std::string texts;
    // Names and files arrive row by row across the tabs in the order 0, 2, 1 (n0, n10, n5, n1, …)
    // and are stored under the index 5 × tab + row.
    for (int r = 0; r < 5; ++r)
        for (int t : {0, 2, 1})
            texts += N(5 * t + r) + "|" + Fl(5 * t + r) + "|";
    Answer("OnDlgDsSet", ints + texts);
    doc->OnSurfaceDataSettings();
    EXPECT_EQ(doc->surfaceLayers.m_anSurfaceRowFlag[2][3], 1);
    EXPECT_EQ(doc->surfaceLayers.m_anSurfaceRowFlag[2][5], 1);
    EXPECT_EQ(doc->surfaceLayers.m_anSurfaceRowFlag[1][5], 0);
    EXPECT_EQ(doc->surfaceLayers.m_anSurfaceRowA[2][3], 123);
    EXPECT_EQ(doc->surfaceLayers.m_anSurfaceRowB[1][4], 214);
    EXPECT_EQ(doc->surfaceLayers.m_anSurfaceRowC[0][0], 300);
    EXPECT_EQ(doc->surfaceLayers.m_astrSurfaceName[7], "n7");
    EXPECT_EQ(doc->surfaceLayers.m_astrSurfaceFile[12], "f12");

    fakelayers::Log().clear();
    Answer("OnDlgDsSet", "");
    doc->OnSurfaceDataSettings();
    // Sent back, each row is interleaved as its flag, A, B and C, tab by tab in the order 0, 2, 1.
    // The path is just the application folder, and the texts are grouped by tab from rows 0, 10
    // and 5.
    std::string settings = Bars({9});
    for (int t : {0, 2, 1})
        for (int r = 0; r < 5; ++r)
            settings += Bars({t == 2 && r == 3 ? 1 : 0, 100 + 10 * t + r, 200 + 10 * t + r, 300 + 10 * t + r});
    std::vector<std::string> expected = {"Z:\\app\\", settings + "/TAVREL"};
    for (int first : {0, 10, 5}) {
        for (int i = first; i < first + 5; ++i)
            expected.push_back(N(i));
        for (int i = first; i < first + 5; ++i)
            expected.push_back(Fl(i));
    }
    EXPECT_EQ(Texts(Calls().at(0)), expected);
}

// An answer of only four integers is rejected whole: the flags and the preset keep their values
// and nothing is redrawn.
TEST_F(LayerDocument, AShortAnswerChangesNothing)
{
    doc->lineLayers.m_anLineRowFlag[0] = {1, 0, 0, 0, 0, 1, 1};
    doc->layerChoice.m_nLayerPreset = 2;
    Answer("OnDlgDdSet", Bars({0, 0, 0, 5}));
    doc->OnLineDataSettings();
    EXPECT_EQ(doc->lineLayers.m_anLineRowFlag[0][0], 1);
    EXPECT_EQ(doc->lineLayers.m_anLineRowFlag[0][6], 1);
    EXPECT_EQ(doc->layerChoice.m_nLayerPreset, 2);
    EXPECT_EQ(redraws, 0);
}

// Every layer library is pointed at libtovendlg, so each of the eleven commands finds no entry
// point, and the document keeps its constructed values.
TEST(LayerCommandsWithoutLibraries, AMissingEntryPointLeavesTheDocumentAlone)
{
    vd::ui::Script::install();
    doctest::InstallFakeEditor();
    // TOVENDLG exports none of the layer entry points.
    for (const char* name : {"Pelmora.DLL", "Dovanne.dll", "Halvette.DLL", "SURRICK.DLL", "TOVENDLG.DLL"})
        vd::LibraryLoader::setOverride(name, vd::test::binDir() + "/libtovendlg.so");
    // Built after the overrides, so the constructor also sees only libtovendlg.
    CVeldoranDoc doc;
    int redraws = 0;
    // The redraw hook is replaced by a counter so that any redraw can be seen.
    doc.repaint.m_fnUpdateAllViews = [&] { ++redraws; };
    // Set beforehand so that OnSeismicSettings can be seen to leave it unchanged.
    doc.seismic.m_bSeismicLayer = 1;
    for (auto command :
         {&CVeldoranDoc::OnPointDataSettings, &CVeldoranDoc::OnLineDataSettings, &CVeldoranDoc::OnSurfaceDataSettings,
          &CVeldoranDoc::OnNatureMeshSettings, &CVeldoranDoc::OnIndustryMeshSettings, &CVeldoranDoc::OnFineMeshSettings,
          &CVeldoranDoc::OnGeologySettings, &CVeldoranDoc::OnLandClassSettings, &CVeldoranDoc::OnLayerAreaSelect,
          &CVeldoranDoc::OnLayerPreset, &CVeldoranDoc::OnSeismicSettings})
        (doc.*command)();
    // -1 is the state a row takes when it has never been set; each command left it so.
    EXPECT_EQ(doc.pointLayers.m_anPointRowFlag[0][0], -1);
    EXPECT_EQ(doc.lineLayers.m_anLineRowFlag[0][0], -1);
    EXPECT_EQ(doc.surfaceLayers.m_anSurfaceRowFlag[0][0], -1);
    EXPECT_EQ(doc.meshLayers.m_anMeshRowFlag[0][0], -1);
    EXPECT_EQ(doc.meshLayers.m_anMeshRowFlag[2][0], -1);
    EXPECT_EQ(doc.fineMeshLayers.m_anFineMeshFlag[0], -1);
    EXPECT_EQ(doc.geology.m_nGeologyLayer, -1);
    EXPECT_EQ(doc.geology.m_nLandClassLayer, -1);
    EXPECT_EQ(doc.seismic.m_bSeismicLayer, 1);
    EXPECT_EQ(redraws, 0);
}
