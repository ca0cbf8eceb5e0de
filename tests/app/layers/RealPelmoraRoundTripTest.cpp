// The layer settings commands with the built Pelmora: each answer the document keeps is what the
// library is handed at the next call, so an unchanged second OK gives the same state back.
#include "LayerTestSupport.h"
#include "tests/support/TestPaths.h"

#include "layers/settings/linedata/LineDataSetDialog.h"
#include "platform/ui/dialogs/Controls.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "tests/app/shell/ShellTestSupport.h"

#include <functional>
#include <vector>

namespace {

// One layer dialog per entry: `state` flattens the document fields that command writes into a
// single int vector, so the answers of two calls can be compared with one equality check.
struct Case {
    int command, templateId, tabs, tab; // tabs: the dialog's tab control, tab: the one chosen
    std::function<std::vector<int>(const CVeldoranDoc&)> state;
};

// Appends every element of a fixed-size row to `out`; N comes from the array type, so rows of any
// width fit.
template <std::size_t N>
void Add(std::vector<int>& out, const std::array<int, N>& a)
{
    out.insert(out.end(), a.begin(), a.end());
}

// The shell with the built Pelmora, on the white map (rule A and B both allow every command).
struct RealShell {
    RealShell()
    {
        fakelayers::Install(vd::test::fakeLibrary("fake-layer-libraries"));
        doctest::UseBuiltLibraries();
        doctest::InstallFakeEditor();
        started = run.start();
        if (started) {
            doc = static_cast<CVeldoranDoc*>(run.app->document());
            // Set after `start()` and before any `Call`, so every command in these tests runs on
            // this map type.
            doc->position.m_nMapType = 1;
        }
    }
    // Runs the command with the dialog answered by the actions; false when it did not open.
    bool Call(int command, int templateId, vd::ui::Script::DialogActions actions)
    {
        bool opened = false;
        // The answer is registered before the command runs; `opened` tells a command that ran
        // without showing this template apart from one that showed it, and `Call` is true only
        // when both happened.
        run.script->answerDialog("Pelmora", templateId, [&](vd::DialogDriver& d) {
            opened = true;
            actions(d);
        });
        return run.frame().ExecuteCommand(command) && opened;
    }
    ShellRun run;
    bool started = false;
    CVeldoranDoc* doc = nullptr;
};

} // namespace

TEST(RealPelmoraRoundTrip, EachLayerCommandKeepsTheAnswerAndHandsItBack)
{
    RealShell s;
    ASSERT_TRUE(s.started);
    const CVeldoranDoc& doc = *s.doc;
    const Case cases[] = {
        {32771, 254, 1103, 3,
         [](const CVeldoranDoc& d) {
             // The lead value goes first in every case's vector, which is what the loop below
             // reads with `first.at(0)` and compares with the tab chosen.
             std::vector<int> v{d.pointLayers.m_nPointLead};
             for (const auto* rows :
                  {&d.pointLayers.m_anPointRowA, &d.pointLayers.m_anPointRowB, &d.pointLayers.m_anPointRowC})
                 for (const auto& t : *rows)
                     Add(v, t);
             for (const auto& t : d.pointLayers.m_anPointRowFlag)
                 Add(v, t);
             return v;
         }},
        {32772, 232, 1516, 2,
         [](const CVeldoranDoc& d) {
             std::vector<int> v{d.lineLayers.m_nLineLead};
             for (const auto& t : d.lineLayers.m_anLineRowFlag)
                 Add(v, t);
             for (const auto& t : d.lineLayers.m_anLineRowValue)
                 Add(v, t);
             return v;
         }},
        {32773, 135, 1030, 2,
         [](const CVeldoranDoc& d) {
             std::vector<int> v{d.surfaceLayers.m_nSurfaceLead};
             for (const auto& t : d.surfaceLayers.m_anSurfaceRowFlag)
                 Add(v, t);
             for (const auto* rows : {&d.surfaceLayers.m_anSurfaceRowA, &d.surfaceLayers.m_anSurfaceRowB,
                                      &d.surfaceLayers.m_anSurfaceRowC})
                 for (const auto& t : *rows)
                     Add(v, t);
             return v;
         }},
        {32774, 235, 1030, 2,
         [](const CVeldoranDoc& d) {
             // The nature and industry mesh commands share `m_anMeshRowFlag`: this case reads rows
             // 0 and 1 and the industry case reads row 2, so each compares only its own rows.
             std::vector<int> v{d.meshLayers.m_nNatureMeshLead};
             Add(v, d.meshLayers.m_anNatureMeshValue);
             Add(v, d.meshLayers.m_anMeshRowFlag[0]);
             Add(v, d.meshLayers.m_anMeshRowFlag[1]);
             return v;
         }},
        {32775, 247, 1030, 1,
         [](const CVeldoranDoc& d) {
             std::vector<int> v{d.meshLayers.m_nIndustryMeshLead};
             Add(v, d.meshLayers.m_anIndustryMeshValue);
             Add(v, d.meshLayers.m_anMeshRowFlag[2]);
             return v;
         }},
        {32781, 145, 1437, 2,
         [](const CVeldoranDoc& d) {
             std::vector<int> v{d.fineMeshLayers.m_nFineMeshLead};
             Add(v, d.fineMeshLayers.m_anFineMeshFlag);
             Add(v, d.fineMeshLayers.m_anFineMeshValue);
             return v;
         }},
    };
    for (const Case& c : cases) {
        // Tags any failure inside the loop with the command number, so a broken case can be told
        // apart from the others.
        SCOPED_TRACE(c.command);
        ASSERT_TRUE(s.Call(c.command, c.templateId, [&](vd::DialogDriver& d) {
            d.selectTab(c.tabs, c.tab);
            d.click(vd::IDOK);
        }));
        // Snapshot after the first OK. For the 32774 case, tab 2 was selected, so `first[0]`
        // should be 2. The second call must reopen on that tab, and its untouched OK must give
        // back this same vector.
        const std::vector<int> first = c.state(doc);
        EXPECT_EQ(first.at(0), c.tab) << "the answer leads with the tab";
        ASSERT_TRUE(s.Call(c.command, c.templateId, [&](vd::DialogDriver& d) {
            EXPECT_EQ(d.dialog().item<vd::TabCtrl>(c.tabs)->GetCurSel(), c.tab) << "reopens on the last tab";
            d.click(vd::IDOK);
        }));
        EXPECT_EQ(c.state(doc), first) << "the kept answer came back unchanged";
    }
}


TEST(RealPelmoraRoundTrip, FirstPointCallCancelledKeepsAFullResultAndTheTab)
{
    RealShell s;
    ASSERT_TRUE(s.started);
    // Precondition: before any point call the first row flag still holds -1.
    ASSERT_EQ(s.doc->pointLayers.m_anPointRowFlag[0][0], -1) << "never set: the call sends \"-1/TAVREL\"";
    ASSERT_TRUE(s.Call(32771, 254, [](vd::DialogDriver& d) {
        d.selectTab(1103, 4);
        d.click(vd::IDCANCEL);
    }));
    // Even though Cancel was clicked, the tab selected before it (4) is stored as the lead, and
    // every row flag gets a value other than -1.
    EXPECT_EQ(s.doc->pointLayers.m_nPointLead, 4) << "a first Cancel answers as OK";
    for (const auto& tab : s.doc->pointLayers.m_anPointRowFlag)
        for (int flag : tab)
            EXPECT_NE(flag, -1);
    ASSERT_TRUE(s.Call(32771, 254, [](vd::DialogDriver& d) {
        EXPECT_EQ(d.dialog().item<vd::TabCtrl>(1103)->GetCurSel(), 4);
        d.click(vd::IDCANCEL);
    }));
    // A second Cancel on the reopened dialog leaves the stored lead at 4.
    EXPECT_EQ(s.doc->pointLayers.m_nPointLead, 4);
}

TEST(RealPelmoraRoundTrip, LineColourChangeRewritesTheFileAndComesBack)
{
    // The colour combo of the conservation page's second row.
    constexpr int kColour = 1746;
    RealShell s;
    ASSERT_TRUE(s.started);
    // The first Cancel fills the row flags from the file, so `before` and `values` below hold the
    // file's rows rather than unset ones.
    ASSERT_TRUE(s.Call(32772, 232, [](vd::DialogDriver& d) { d.click(vd::IDCANCEL); }));
    for (const auto& tab : s.doc->lineLayers.m_anLineRowFlag)
        EXPECT_NE(tab[0], -1) << "the first Cancel returns the file's rows";
    const auto file = doctest::Home() / "DddMFile.dat";
    const std::string before = doctest::ReadBytes(file);
    const auto values = s.doc->lineLayers.m_anLineRowValue;

    ASSERT_TRUE(s.Call(32772, 232, [&](vd::DialogDriver& d) {
        d.selectTab(CDlgLineDataSet::kTabControl, 4);
        auto& combo = dynamic_cast<vd::ComboBox&>(d.control(kColour));
        // Picks 20 when the combo shows 21 and 21 otherwise, so the new selection always differs
        // from the current one whatever the starting value.
        d.selectCombo(kColour, combo.GetCurSel() == 21 ? 20 : 21);
        d.click(vd::IDOK);
    }));
    EXPECT_NE(s.doc->lineLayers.m_anLineRowValue, values) << "the new colour is kept";
    const std::string after = doctest::ReadBytes(file);
    EXPECT_FALSE(after.empty());
    EXPECT_NE(after, before) << "a changed colour rewrites DddMFile.dat";

    // Stays -1 if the dialog never opens, which the check below would reject.
    int shown = -1;
    ASSERT_TRUE(s.Call(32772, 232, [&](vd::DialogDriver& d) {
        d.selectTab(CDlgLineDataSet::kTabControl, 4);
        shown = dynamic_cast<vd::ComboBox&>(d.control(kColour)).GetCurSel();
        d.click(vd::IDCANCEL);
    }));
    // Either value is accepted because the test does not record which of the two was picked above.
    EXPECT_TRUE(shown == 21 || shown == 20) << shown;
    // The Cancel must leave `DddMFile.dat` byte for byte as the OK wrote it.
    EXPECT_EQ(doctest::ReadBytes(file), after);
}

TEST(RealPelmoraRoundTrip, EveryTabOfEachLayerDialogHoldsItsTexts)
{
    RealShell s;
    ASSERT_TRUE(s.started);
    struct Dialog {
        int command, templateId, tabs;
    };
    // The same six dialogs as the round-trip cases, each with its own tab control id.
    for (const Dialog& c : {Dialog{32771, 254, 1103}, Dialog{32772, 232, 1516}, Dialog{32773, 135, 1030},
                            Dialog{32774, 235, 1030}, Dialog{32775, 247, 1030}, Dialog{32781, 145, 1437}}) {
        SCOPED_TRACE(c.command);
        ASSERT_TRUE(s.Call(c.command, c.templateId, [&](vd::DialogDriver& d) {
            // The tab count is read from the control itself, so a dialog whose tab control has no
            // tabs fails here instead of passing an empty loop.
            const int count = d.dialog().item<vd::TabCtrl>(c.tabs)->GetItemCount();
            EXPECT_GT(count, 0);
            for (int tab = 0; tab < count; ++tab) {
                d.selectTab(c.tabs, tab);
                // Each clipped control found on the selected tab is reported, with the tab counted
                // from one.
                for (const std::string& fault : d.clippedControls())
                    ADD_FAILURE() << "tab " << tab + 1 << ": " << fault;
            }
            // Cancel, so that checking the texts writes no answer into the document.
            d.click(vd::IDCANCEL);
        }));
    }
}
