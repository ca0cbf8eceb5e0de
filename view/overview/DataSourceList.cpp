// The data-source list of map mode 7: ten sources a page from SOURCE\BINDER.DAT, each drawn in its
// own colour and shape by Dovanne with its legend symbol beside the title.
#include "app/document/AppFolders.h"
#include "app/document/SheetDrawState.h"
#include "contracts/bindings/DovanneExports.h"
#include "dialogs/files/BinderFile.h"
#include "platform/dc/Dc.h"
#include "platform/fs/rewrite/ListLook.h"
#include "platform/text/Cp932Text.h"
#include "platform/text/Format.h"
#include "view/common/RenderContext.h"
#include "view/overview/OverviewDrawer.h"

#include <vector>

namespace {

constexpr int kMaxTitles = 299;
constexpr int kPageSize = 10;

} // namespace

void OverviewDrawer::DrawDataSourceList()
{
    const RenderDocumentParts& doc = context_.document;
    SheetDrawState& draw = draw_;
    DrawBevelBox(8, 8, context_.clientWidth <= 800 ? 205 : 275, 246);

    // The catalogue and the titles' files as one: no deletion of another window between them.
    const std::string catalogue = BinderFilePath(doc.folders.m_strSourceDir);
    const vd::ListLook look(catalogue);
    const std::vector<std::string> titles = ReadBinderTitles(catalogue, kMaxTitles);
    const int lastSource = static_cast<int>(titles.size()); // source 0 is the common area
    const std::vector<std::string> files = DataSourceFilePaths(doc.folders.m_strSourceDir, lastSource);
    const int first = draw.m_nSourcePage < 0 ? 0 : draw.m_nSourcePage;
    auto* markers = Dovanne().OnDfCModule.fn;
    for (int j = first; j < first + kPageSize; ++j) {
        // Past the last source (also a page left from a longer list): the next drawing starts again.
        if (j > lastSource) {
            draw.m_nSourcePage = 0;
            draw.m_nSourcePageFlag = 0;
            return;
        }
        const std::string& file = files[std::size_t(j)];
        const std::string label = j == 0 ? std::string(" 1: ") + kCommonAreaTitle
                                         : vd::format("%2d: ", j + 1) + vd::cp932Left(titles[j - 1], 17);
        dc_.TextOut(24, (j - first) * 19 + 18, label);
        if (markers)
            markers(&dc_, j, first, 8, 18, 19, context_.originX, file, draw.m_fRefLatitude, draw.m_fRefLongitude,
                    draw.m_fMapScale);
    }
    draw.m_nSourcePage = first + kPageSize;
}
