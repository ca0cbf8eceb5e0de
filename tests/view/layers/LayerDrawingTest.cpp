// Layers drawn headless through the view's repaint: a sheet map and a whole-country overview with
// rows switched on, and a Pelmora stand-in that paints a mark where it is called.
#include "tests/support/FakeLayers.h"
#include "tests/support/TestPaths.h"
#include "tests/view/MapViewFixture.h"

#include "platform/dc/Color.h"
#include "platform/text/Format.h"

namespace {

class LayerDrawing : public viewtest::MapView {
protected:
    void BeforeDocument() override
    {
        // Points Pelmora.DLL at the fake library, so the layer calls made by each repaint are
        // logged by fakelayers instead of drawn by the real library.
        vd::LibraryLoader::setOverride("Pelmora.DLL", vd::test::fakeLibrary("fake-layer-libraries"));
    }
    void SetUp() override
    {
        MapView::SetUp();
        // The first paint happens here, so the tests clear the log afterwards and count only the
        // calls from their own repaint.
        PastFirstPaint();
    }

    // The fake library paints its red mark at (43,43) when it is called, so this pixel shows that
    // the call's drawing reached the picture.
    bool MarkShown() const { return picture->GetPixel(43, 43) == vd::RGB(255, 0, 0); }
};

} // namespace

TEST_F(LayerDrawing, SheetMapShowsItsPointLayer)
{
    doc->position.m_strMapName = "京都及大阪";
    doc->FindSheetByName(doc->position.m_strMapName, doc->folders.m_strSheetIndexFile);
    doc->position.m_nMapType = 1;
    doc->position.m_nMapFrame = 1;
    doc->pointLayers.m_anPointRowFlag[0] = {1, 0, 0, 0, 0, 1, 1};
    doc->pointLayers.m_anPointRowA[0][0] = 5;
    doc->pointLayers.m_astrPointName[0] = "駅";
    doc->pointLayers.m_astrPointFile[0] = "eki.dat";
    // Clearing the log makes the single-call assertion count only this repaint.
    fakelayers::Log().clear();
    doc->repaint.m_nMapDisplayMode = 5;
    Repaint();
    const auto calls = fakelayers::Calls();
    ASSERT_EQ(calls.size(), 1u);
    // The leading 5 comes from m_anPointRowA[0][0], and the zooms are formatted with %.9g so the
    // text matches what was logged.
    EXPECT_EQ(fakelayers::Head(calls[0]), "OnDdPointWhite(5,0,1,1,0,2,0,0,0," + std::to_string(kHeight) + ",10,30," +
                                              vd::format("%.9g,%.9g", double(view->DrawFrame().m_fWhiteZoomX),
                                                         double(view->DrawFrame().m_fWhiteZoomY)));
    // The texts carry the mesh code of block 1, then the row's name, the prefecture flags, the
    // file and the application folder.
    EXPECT_EQ(fakelayers::Texts(calls[0]),
              (std::vector<std::string>{"", view->DrawFrame().m_astrBlockMeshCode[1], "駅",
                                        doc->layerChoice.m_strLayerPrefFlags, "eki.dat", doc->folders.m_strAppDir}));
    EXPECT_TRUE(MarkShown());
}

TEST_F(LayerDrawing, WholeCountryOverviewShowsItsPointLayer)
{
    doc->position.m_nMapType = 2;
    doc->position.m_nPrefectureSel = 4;
    doc->position.m_nPrefecture = 25; // 京都府's region, its layers over the whole country
    doc->environment.m_nPrfMpData = 1;
    doc->pointLayers.m_anPointRowFlag[2] = {0, 1, 0, 0, 0, 1, 0};
    doc->pointLayers.m_anPointRowFlag[0][6] = 1;
    // This value is checked as the first argument of OnDdPlainPoint below.
    doc->pointLayers.m_anPointRowA[2][1] = 9;
    fakelayers::Log().clear();
    doc->repaint.m_nMapDisplayMode = 5;
    Repaint();
    const auto calls = fakelayers::Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].rfind("OnDdPlainPoint(9,", 0), 0u) << calls[0];
    // The expected text is "1|" followed by 47 "0|" fields, 48 fields in all.
    std::string wholeCountry = "1|";
    for (int i = 1; i < 48; ++i)
        wholeCountry += "0|";
    EXPECT_EQ(fakelayers::Texts(calls[0]).at(0), "広域3//" + wholeCountry);
    EXPECT_TRUE(MarkShown());
}
