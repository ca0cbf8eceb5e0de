// The picture page of a large photograph while an album plays: a 4000 x 3000 JPEG decoded and
// shrunk to fit a 1024 x 768 view.
#include "app/document/VeldoranDoc.h"
#include "bench/BenchSupport.h"
#include "platform/dc/ImageDc.h"
#include "platform/ui/windows/FrameWindow.h"
#include "platform/ui/seam/UiScript.h"
#include "tests/graphics/JpegFixtures.h"
#include "view/pages/ViewPages.h"
#include "view/window/VeldoranView.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace picture_page_bench {

// Each channel stays within 0..249 over 4000 x 3000: 3999 / 16 = 249, 2999 / 12 = 249 and 6998 /
// 28 = 249, so no value wraps.
std::vector<std::uint8_t> Gradient(int x, int y)
{
    return {std::uint8_t(x / 16), std::uint8_t(y / 12), std::uint8_t((x + y) / 28)};
}

void BM_PicturePageFitted(benchmark::State& state)
{
    const auto home = bench::ScratchHome();
    WriteFile(home / "PICT" / "BIG.JPG", MakeJpegBytes(JpegKind::Rgb, 4000, 3000, Gradient));
    // The returned script is kept alive for the whole benchmark.
    const auto script = vd::ui::Script::install();
    auto doc = std::make_unique<CVeldoranDoc>();
    vd::FrameWindow frame;
    vd::CreateContext context;
    // The frame builds its view through this factory, over the document made above.
    context.makeView = [&] { return std::make_unique<CVeldoranView>(*doc); };
    context.document = doc.get();
    frame.LoadFrame(9501, &context);
    auto* view = static_cast<CVeldoranView*>(frame.GetActiveView());
    view->MoveWindow(0, 0, 1024, 768, false);
    // The target names the PICT\BIG.JPG written above in the scratch home.
    doc->entry.m_strEntryTarget = "@:PICT\\BIG.JPG";
    doc->entry.m_nFileKind = 1;
    doc->entry.m_nPictureFit = 1;
    vd::ImageDc dc(1024, 768);
    // An untimed first draw; if the pixel at 300, 300 stays white, nothing was drawn and the
    // benchmark is skipped.
    view->Pages().DrawPicturePage(dc, 1);
    if (dc.GetPixel(300, 300) == vd::RGB(255, 255, 255)) {
        state.SkipWithError("the picture page drew nothing");
        return;
    }
    for (auto _ : state)
        view->Pages().DrawPicturePage(dc, 1);
}

BENCHMARK(BM_PicturePageFitted)->Unit(benchmark::kMillisecond);

} // namespace picture_page_bench
