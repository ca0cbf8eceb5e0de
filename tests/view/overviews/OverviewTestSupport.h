#pragma once
// The overview tests' document: built as the program builds it, with the bundled sample data
// (Coast_JB\, MAPELMNT\) copied into its application folder first, and point data files written
// into its SOURCE\ folder.
#include "tests/support/TestPaths.h"
#include "tests/view/ViewTestSupport.h"

#include "platform/dc/RecordingDc.h"
#include "view/common/RenderContext.h"
#include "view/overview/Overview.h"
#include "view/overview/OverviewDrawer.h"

#include <filesystem>
#include <string>
#include <vector>

namespace viewtest {

inline std::unique_ptr<CVeldoranDoc> MakeDocumentWithSampleData()
{
    namespace fs = std::filesystem;
    const fs::path home = doctest::Home();
    fs::copy(fs::path(vd::test::binDir()) / "data", home,
             fs::copy_options::recursive | fs::copy_options::skip_existing);
    auto doc = MakeDocument();
    doc->pointer.m_nOverviewOriginX = 560;
    return doc;
}

// Writes SOURCE\<name> (CP932, CR LF) and gives its path in Windows form.
inline std::string WriteSourceFile(const CVeldoranDoc& doc, const std::string& name,
                                   std::initializer_list<std::string> lines)
{
    WriteHomeFile("SOURCE/" + name, Cp932Lines(lines));
    return doc.folders.m_strSourceDir + name;
}

inline std::vector<vd::RecordedCall> CallsOf(const vd::RecordingDc& dc, vd::DrawOp::Kind kind)
{
    std::vector<vd::RecordedCall> out;
    for (const auto& call : dc.Calls())
        if (call.op.kind == kind)
            out.push_back(call);
    return out;
}

// The document's render context as the view builds it for an overview, lent the test's frame: the
// overview's origin x.
inline RenderContext OverviewContext(vd::Dc& dc, CVeldoranDoc& doc, SheetDrawState& drawFrame, int width, int height,
                                     RenderReport& report)
{
    RenderContext context = DocumentRenderContext(dc, doc, drawFrame, width, height, report);
    context.originX = doc.pointer.m_nOverviewOriginX;
    return context;
}

// An overview drawn as the view draws it, in the document's display mode.
inline OverviewDrawn DrawDocumentOverview(vd::Dc& dc, CVeldoranDoc& doc, SheetDrawState& drawFrame, int width,
                                          int height, OverviewMap map)
{
    RenderReport report;
    return DrawOverview(OverviewContext(dc, doc, drawFrame, width, height, report),
                        {map, doc.repaint.m_nMapDisplayMode});
}

// The overview's pieces drawn one by one in one draw's state.
struct OverviewPieces {
    OverviewPieces(vd::Dc& dc, CVeldoranDoc& doc, SheetDrawState& drawFrame, int width, int height)
        : context(OverviewContext(dc, doc, drawFrame, width, height, report)), drawer(context)
    {
    }
    RenderReport report;
    RenderContext context;
    OverviewDrawer drawer;
};

} // namespace viewtest
