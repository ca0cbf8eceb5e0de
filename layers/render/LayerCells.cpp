// The renderer's side of the mesh-code arithmetic: the block of the call, the data name of each
// cell, the prefectures that cover it, and the loop that visits each prefecture once per call.
#include "layers/render/LayerRenderer.h"

#include "meshcode/BlockCellCode.h"
#include "meshcode/MeshCode.h"
#include "platform/ui/seam/Ui.h"

#include <algorithm>

namespace {

using meshcode::kFullDetail;
// The block geometry values land in consecutive OptionList slots from 50 onward, the 50-57 run of
// the header's slot map.
constexpr int kGeometryFirst = 50;

} // namespace

// A fresh snapshot of the block fields is built at each use, so a WideAreaMode written back by
// BlockCellCount or BlockGeometry reaches the next mesh-code call.
meshcode::WideAreaBlock CLayerRenderer::Block() const
{
    return {AreaKind, WideAreaMode, BlockMode, WideAreaName, MeshCode, BlockCentre3, BlockCentre5};
}

int CLayerRenderer::BlockCellCount()
{
    const meshcode::BlockCount count = meshcode::BlockCellCount(Block());
    // The count may settle a different wide-area mode; storing it keeps later Block() snapshots
    // consistent, and a full-detail block also raises DetailLevel.
    WideAreaMode = count.wideAreaMode;
    if (count.fullDetail)
        DetailLevel = kFullDetail;
    return count.cells;
}

std::string CLayerRenderer::BlockCellMeshCode(int n) const { return meshcode::BlockCellMeshCode(Block(), n); }

std::string CLayerRenderer::CellFileName(int cellCount, int n, int mode, int meshCode, int listSwitch, int detailSwitch,
                                         const std::string& meshText)
{
    // In list mode n indexes the four AttributeNames first, then the cell's prefectures: n = 5
    // gives entry 1, the second prefecture; a negative n yields an empty name.
    if (listSwitch != 0) {
        // The attribute names first, then the prefectures of the cell.
        if (n >= 0 && n < int(AttributeNames.size()))
            return AttributeNames[std::size_t(n)];
        const std::size_t entry = std::size_t(n) - AttributeNames.size();
        return n >= 0 && entry < PrefectureListOfCell.size() ? PrefectureListOfCell[entry] : std::string();
    }
    // Mode -1 is the plain map, whose code comes from the block; any other mode takes the
    // white-map code built from the numeric meshCode.
    if (mode == -1)
        return meshcode::BlockCellCode(Block(), cellCount, n, meshText);
    if (detailSwitch == 1)
        DetailLevel = kFullDetail;
    return meshcode::WhiteBlockCellCode(cellCount, meshCode, n, meshText);
}

int CLayerRenderer::ReadMeshPrefectures(const std::string& code)
{
    // The cell's list replaces the previous one, and prefectures whose flags in OptionList 0-47
    // are off are blanked rather than removed.
    PrefectureListOfCell = MeshPrefectures.cell(DataFolder + "Msh_prft.dat", code);
    meshcode::BlankUnselectedPrefectures(PrefectureListOfCell, OptionList.data());
    return int(PrefectureListOfCell.size());
}

int CLayerRenderer::MarkPrefecturesRead(int count, int read)
{
    // Only shortens the list to the count given; a negative count empties it.
    if (count < int(PrefectureListOfCell.size()))
        PrefectureListOfCell.resize(std::size_t(std::max(count, 0)));
    // The running count returned here is carried from cell to cell by ForEachCellPrefecture.
    return meshcode::MarkPrefecturesRead(PrefectureListOfCell, read, PrefecturesRead);
}

void CLayerRenderer::BlockGeometry()
{
    const meshcode::BlockGeometryValues g = meshcode::BlockGeometry(Block());
    for (std::size_t i = 0; i < g.values.size(); ++i)
        OptionList[kGeometryFirst + i] = g.values[i];
    WideAreaMode = g.wideAreaMode;
    if (g.fullDetail)
        DetailLevel = kFullDetail;
}

void CLayerRenderer::ForEachCellPrefecture(const CellWalk& walk, const std::function<void(const std::string&)>& visit)
{
    // Reset at the start of every walk.
    StatusFlag = 0;
    int read = 0;
    for (int n = 0; n < walk.cellCount; ++n) {
        // The end of the program asked for: the cells left are not drawn.
        if (vd::ui::endRequested())
            break;
        ShowLayerProgress(-1, DataName, n, walk.cellCount, 0);
        const std::string code = CellFileName(walk.cellCount, n, walk.mode, walk.meshNumber, walk.attributeCells ? 1 : 0,
                                              walk.roadOption ? 1 : 0, MeshCode);
        if (code.empty())
            continue;
        // The frame test applies only to several cells at full detail; a single cell is always
        // read.
        if (walk.frameTest && walk.cellCount > 1 && DetailLevel == kFullDetail &&
            !meshcode::FirstMeshOverlaps(West, North, East, South, -1, -1, code))
            continue;
        const int entries = ReadMeshPrefectures(code);
        if (entries == 0)
            continue;
        if (walk.beforeCell)
            walk.beforeCell(n, code);
        // Marking happens only with several cells, so prefectures shared between cells are not
        // visited twice.
        if (walk.cellCount > 1)
            read = MarkPrefecturesRead(entries, read);
        // Blanked entries, whether unselected or already read, are passed over.
        for (const std::string& prefecture : PrefectureListOfCell)
            if (!prefecture.empty())
                visit(prefecture);
    }
}
