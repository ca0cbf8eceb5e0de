// The mesh-type settings commands: their settings and answers, the industry table, geology and
// land classification, and the exclusions between the mesh-type layers.
#include "LayerTestSupport.h"

#include "platform/fs/PathResolver.h"

#include <fstream>

#include <vector>

using fakelayers::Answer;
using fakelayers::Calls;
using fakelayers::Texts;

namespace {

// Every mesh-type layer on: nature group 0 row 0, industry row 0, 1/10 mesh row 0, geology,
// land classification and the probabilistic seismic layer.
void AllMeshLayersOn(CVeldoranDoc& doc)
{
    // Index 5 of a mesh row array is the group's own flag beside its rows, so the tests below can
    // tell a group switched off from its rows cleared.
    doc.meshLayers.m_anMeshRowFlag[0] = {1, 0, 0, 0, 0, 1, 1};
    doc.meshLayers.m_anMeshRowFlag[1] = {0, 0, 0, 0, 0, 0, 0};
    doc.meshLayers.m_anMeshRowFlag[2] = {1, 0, 0, 0, 0, 1, 0};
    doc.fineMeshLayers.m_anFineMeshFlag = {1, 0, 0, 0, 0, 1, 0, 0, 0};
    doc.geology.m_nGeologyLayer = 1;
    doc.geology.m_nLandClassLayer = 1;
    doc.seismic.m_bSeismicLayer = 1;
    // Seismic settings 2 and 4 at 1 let the tests check that the mesh commands clear them along
    // with the seismic layer.
    doc.seismic.m_anSeisSetting[2] = 1;
    doc.seismic.m_anSeisSetting[4] = 1;
}

// The answer is "1|", then ten flag/value pairs for two groups of five rows, each value
// 10*group+row and only the chosen row flagged, then "0|" and ten name/file pairs. For (1, 2) the
// pair is "1|12|", read back as m_anNatureMeshValue[7], index 5*1+2.
std::string NatureAnswer(int group, int row)
{
    std::string answer = Bars({1});
    for (int g = 0; g < 2; ++g)
        for (int r = 0; r < 5; ++r)
            answer += Bars({g == group && r == row ? 1 : 0, 10 * g + r});
    answer += "0|";
    for (int i = 0; i < 10; ++i)
        answer += vd::format("mn%d|mf%d|", i, i);
    return answer;
}

} // namespace

TEST_F(LayerDocument, NatureMeshAnswerSwitchesTheOtherMeshLayersOff)
{
    AllMeshLayersOn(*doc);
    // Land classification starts never set, at -1, to show that the switch-off leaves that state
    // alone.
    doc->geology.m_nLandClassLayer = -1;
    Answer("OnDlgDmeshSet", NatureAnswer(1, 2));
    doc->OnNatureMeshSettings();
    const auto texts = Texts(Calls().at(0));
    ASSERT_EQ(texts.size(), 22u);
    // texts[1] carries the current settings: "0|", then the pairs with only group 0 row 0 on and
    // every value 0, then "0|/TAVREL".
    std::string settings = Bars({0});
    for (int g = 0; g < 2; ++g)
        for (int r = 0; r < 5; ++r)
            settings += Bars({g == 0 && r == 0 ? 1 : 0, 0});
    EXPECT_EQ(texts[1], settings + "0|/TAVREL");
    // The chosen row and group 1's flag at index 5 come on, while group 0's flag goes off.
    EXPECT_EQ(doc->meshLayers.m_anMeshRowFlag[1][2], 1);
    EXPECT_EQ(doc->meshLayers.m_anMeshRowFlag[1][5], 1);
    EXPECT_EQ(doc->meshLayers.m_anMeshRowFlag[0][5], 0);
    EXPECT_EQ(doc->meshLayers.m_anNatureMeshValue[7], 12);
    EXPECT_EQ(doc->meshLayers.m_astrMeshFile[9], "mf9");
    EXPECT_EQ(doc->meshLayers.m_anMeshRowFlag[2][5], 0) << "the industry group's flag goes off";
    EXPECT_EQ(doc->meshLayers.m_anMeshRowFlag[2][0], 1) << "its rows stay";
    EXPECT_EQ(doc->geology.m_nGeologyLayer, 0);
    EXPECT_EQ(doc->geology.m_nLandClassLayer, -1) << "never set stays never set";
    // Switching geology off also sets m_nGeoTableState to -1.
    EXPECT_EQ(doc->geology.m_nGeoTableState, -1);
    EXPECT_EQ(doc->fineMeshLayers.m_anFineMeshFlag[5], 0);
    EXPECT_EQ(doc->fineMeshLayers.m_anFineMeshFlag[0], 1);
    EXPECT_EQ(doc->seismic.m_bSeismicLayer, 0);
    EXPECT_EQ(doc->seismic.m_anSeisSetting[2], 0);
    EXPECT_EQ(doc->seismic.m_anSeisSetting[4], 0);
}

// The answer is "2|", then five flag/value pairs with values 40 to 44 and row 3 on, then "0|",
// then name/file pairs numbered 10 to 14, then 28 table entries, each ended by "#".
TEST_F(LayerDocument, IndustryMeshAnswerWithItsTable)
{
    AllMeshLayersOn(*doc);
    std::string answer = Bars({2});
    for (int r = 0; r < 5; ++r)
        answer += Bars({r == 3 ? 1 : 0, 40 + r});
    answer += "0|";
    for (int i = 10; i < 15; ++i)
        answer += vd::format("in%d|if%d|", i, i);
    for (int j = 0; j < 28; ++j)
        answer += vd::format("c%d#", j);
    Answer("OnDlgDmcSet", answer);
    // The table is stored at 3*row+column but sent column by column, with 10 rows in columns 0 and
    // 1 and 8 in column 2. So entry 3*9+1, row 9 of column 1, goes out in place 10+9 = 19,
    // counting from 0, which puts 19 "#" before "old".
    doc->meshLayers.m_astrIndustryTable[3 * 9 + 1] = "old";
    doc->OnIndustryMeshSettings();
    const auto texts = Texts(Calls().at(0));
    ASSERT_EQ(texts.size(), 13u);
    EXPECT_EQ(texts[1], Bars({0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}) + "0|/TAVREL");
    EXPECT_EQ(texts[12], std::string(19, '#') + "old#" + std::string(8, '#')) << "by column, 28 entries";
    EXPECT_EQ(doc->meshLayers.m_anMeshRowFlag[2][3], 1);
    EXPECT_EQ(doc->meshLayers.m_anIndustryMeshValue[4], 44);
    EXPECT_EQ(doc->meshLayers.m_astrMeshName[12], "in12");
    EXPECT_EQ(doc->meshLayers.m_astrIndustryTable[0], "c0");
    // The answer's entries come back in the same column order: "c19" lands at 3*9+1 and the last,
    // "c27", at 3*7+2.
    EXPECT_EQ(doc->meshLayers.m_astrIndustryTable[3 * 9 + 1], "c19");
    EXPECT_EQ(doc->meshLayers.m_astrIndustryTable[3 * 7 + 2], "c27");
    // An industry answer switches off the nature rows, the fine mesh, geology, land classification
    // and the seismic layer.
    EXPECT_EQ(doc->meshLayers.m_anMeshRowFlag[0][0], 0) << "nature rows go off";
    EXPECT_EQ(doc->meshLayers.m_anMeshRowFlag[0][5], 0);
    EXPECT_EQ(doc->fineMeshLayers.m_anFineMeshFlag[0], 0);
    EXPECT_EQ(doc->fineMeshLayers.m_anFineMeshFlag[5], 0);
    EXPECT_EQ(doc->geology.m_nGeologyLayer, 0);
    EXPECT_EQ(doc->geology.m_nLandClassLayer, 0);
    EXPECT_EQ(doc->seismic.m_bSeismicLayer, 0);
}

TEST_F(LayerDocument, FineMeshAnswerKeepsItsRest)
{
    AllMeshLayersOn(*doc);
    doc->fineMeshLayers.m_nFineMeshLead = 3;
    doc->fineMeshLayers.m_anFineMeshValue = {10, 0, 0, 2};
    doc->fineMeshLayers.m_astrFineMeshName = {"a", "b", "c", "d"};
    doc->fineMeshLayers.m_strFineMeshRest = "rest";
    // The answer is lead 4, then four flag/value pairs, the four names, and then everything after
    // them, "|" included, as the rest.
    Answer("OnDlgFmeshSet", Bars({4, 0, 11, 1, 5, 0, 0, 0, 0}) + "w|x|y|z|01|10");
    doc->OnFineMeshSettings();
    // Sent: the folder, then lead 3 with pairs built from flags 0 to 3 and the four values, so
    // flag 0 on with 10 and flag 3 off with 2, then the names and the rest.
    EXPECT_EQ(Texts(Calls().at(0)),
              (std::vector<std::string>{"Z:\\app\\", Bars({3, 1, 10, 0, 0, 0, 0, 0, 2}), "a", "b", "c", "d", "rest"}));
    // Pair "0|11|" stores 11 as value 0 and pair "1|5|" switches flag 1 on; flag 5, beyond the
    // four pairs, keeps its 1.
    EXPECT_EQ(doc->fineMeshLayers.m_anFineMeshFlag[1], 1);
    EXPECT_EQ(doc->fineMeshLayers.m_anFineMeshFlag[5], 1);
    EXPECT_EQ(doc->fineMeshLayers.m_anFineMeshValue[0], 11);
    EXPECT_EQ(doc->fineMeshLayers.m_astrFineMeshName[3], "z");
    EXPECT_EQ(doc->fineMeshLayers.m_strFineMeshRest, "01|10");
    EXPECT_EQ(doc->geology.m_nGeologyLayer, 0);
    EXPECT_EQ(doc->meshLayers.m_anMeshRowFlag[0][6], 0);
    EXPECT_EQ(doc->meshLayers.m_anMeshRowFlag[2][0], 0);
    EXPECT_EQ(doc->seismic.m_bSeismicLayer, 0);
}

TEST_F(LayerDocument, GeologyAndLandClassificationExcludeEachOther)
{
    struct Case {
        bool geology;
        const char* entry;
        std::string answer;
    };
    // The land-classification file is there: a layer without its data would stay off.
    std::ofstream(doctest::Home() / "LANDCLS.DAT") << "classes";
    // The answer names the file by its Windows path, and falls back to an empty string if the
    // conversion yields none.
    const std::string name = vd::toWindowsPath((doctest::Home() / "LANDCLS.DAT").string()).value_or("");
    for (const Case& c : {Case{true, "OnDlgGeoSet", "2|1|5|t5|t0|t1|t2|t3|r|s"},
                          Case{false, "OnDlgNtrSet", "1|1|6|" + name + "|file|u0|u1|u2|u3|rest"}}) {
        SCOPED_TRACE(c.entry);
        SetUp();
        AllMeshLayersOn(*doc);
        doc->geology.m_nGeoLead = 3;
        doc->geology.m_nGeoOption = 4;
        Answer(c.entry, c.answer);
        (c.geology ? doc->OnGeologySettings() : doc->OnLandClassSettings());
        const auto texts = Texts(Calls().at(0));
        ASSERT_EQ(texts.size(), 8u);
        // texts[1] carries lead 3 and option 4, with a 1 between them.
        EXPECT_EQ(texts[1], "3|1|4|");
        // The chosen layer ends at 1 and the other at 0, and the legend kind is 1 after either
        // dialog.
        EXPECT_EQ(c.geology ? doc->geology.m_nGeologyLayer : doc->geology.m_nLandClassLayer, 1);
        EXPECT_EQ(c.geology ? doc->geology.m_nLandClassLayer : doc->geology.m_nGeologyLayer, 0);
        EXPECT_EQ(doc->geology.m_nGeoLegendKind, 1);
        EXPECT_EQ(doc->meshLayers.m_anMeshRowFlag[0][0], 0);
        EXPECT_EQ(doc->meshLayers.m_anMeshRowFlag[2][5], 0);
        EXPECT_EQ(doc->fineMeshLayers.m_anFineMeshFlag[0], 0);
        EXPECT_EQ(doc->seismic.m_bSeismicLayer, 0);
        EXPECT_EQ(redraws, 1);
    }
    // After the loop the land-classification answer stands: lead 1, its name and file, texts u0 to
    // u3, and "rest" as text 4.
    EXPECT_EQ(doc->geology.m_nGeoLead, 1);
    EXPECT_EQ(doc->geology.m_strLandClassName, name);
    EXPECT_EQ(doc->geology.m_strLandClassFile, "file");
    EXPECT_EQ(doc->geology.m_astrGeoText[3], "u3");
    EXPECT_EQ(doc->geology.m_astrGeoText[4], "rest");
}

TEST_F(LayerDocument, GeologyFirstOpenAndItsTexts)
{
    doc->geology.m_astrGeoText = {"x0", "x1", "x2", "x3", "x4", "x5"};
    Answer("OnDlgGeoSet", "2|0|5|t5|t0|t1|t2|t3|r|s");
    doc->OnGeologySettings();
    // On first open the command sends "-1", five empty texts and "0" rather than the x texts it
    // holds.
    EXPECT_EQ(Texts(Calls().at(0)), (std::vector<std::string>{"Z:\\app\\", "-1", "", "", "", "", "", "0"}));
    EXPECT_EQ(doc->geology.m_nGeologyLayer, 0);
    EXPECT_EQ(doc->geology.m_nGeoLegendKind, 2);
    // From the answer, t5 becomes text 5, t0 to t3 texts 0 to 3, and the remainder, joined with
    // "|", text 4; a layer field of 0 leaves the layer off with legend kind 2.
    EXPECT_EQ(doc->geology.m_astrGeoText, (std::array<std::string, 6>{"t0", "t1", "t2", "t3", "r|s", "t5"}));
}

// Cancel puts back the state the layer had before the command (it used to switch an off layer on).
TEST_F(LayerDocument, GeologyCancelKeepsTheStateItHad)
{
    // For each starting state, whether never set, off or on, and for either layer, an empty answer
    // leaves the state unchanged, sets legend kind 2 and draws nothing.
    for (int before : {-1, 0, 1})
        for (bool geology : {true, false}) {
            SCOPED_TRACE(std::to_string(before) + (geology ? " geology" : " land"));
            int& state = geology ? doc->geology.m_nGeologyLayer : doc->geology.m_nLandClassLayer;
            state = before;
            doc->geology.m_nGeoLegendKind = 1;
            Answer(geology ? "OnDlgGeoSet" : "OnDlgNtrSet", "");
            (geology ? doc->OnGeologySettings() : doc->OnLandClassSettings());
            EXPECT_EQ(state, before);
            EXPECT_EQ(doc->geology.m_nGeoLegendKind, 2);
            EXPECT_EQ(redraws, 0);
        }
}
