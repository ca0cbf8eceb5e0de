// The guide map's point file as its drawer draws it over the guide picture: each line parsed
// into its name, place and word, its symbol and label drawn and its place kept for the mouse, in
// each label form and with the labels off.
#include "fuzz/support/FuzzDocument.h"
#include "fuzz/support/FuzzScratch.h"
#include "platform/dc/RecordingDc.h"
#include "view/common/RenderContext.h"
#include "view/sheetpicture/SheetAnnotations.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CVeldoranDoc& doc = vd::fuzz::document();
    SheetDrawState& drawFrame = vd::fuzz::drawFrame();
    doc.menus.m_astrGuideMapCurrent[2] = vd::fuzz::writeApplicationFile("Fuzz/GUIDE.dat", data, size);
    for (const int label : {0, 1, 2, 3}) {
        doc.spec.m_nPointLabel = label;
        doc.spec.m_nPointPopup = label == 3 ? 1 : 0;
        vd::RecordingDc dc;
        RenderReport report;
        const RenderContext context = DocumentRenderContext(dc, doc, drawFrame, 640, 480, report);
        DrawSheetAnnotations(context, {640, 480, doc.menus.m_astrGuideMapCurrent[2]});
    }
    return 0;
}
