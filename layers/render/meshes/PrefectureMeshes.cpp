// The per-prefecture third-order mesh themes (climate, designated areas, river length): each
// prefecture file of the block's first-level meshes, read once per call, its records drawn as
// class-coloured cells, as cells shaded by the relief, or as values, then the legend; on the
// detailed map, the whole-country map or the white map.
#include "layers/render/LayerRenderer.h"
#include "layers/render/lines/LineLayerData.h"
#include "layers/render/meshes/MeshLayer.h"
#include "layers/render/meshes/ReliefCells.h"

#include <optional>

namespace {

using namespace meshes;

// The mode is modeCode % 1000, so codes such as 10 and 1010 both select designated areas; only the
// white designated form sets it regardless of modeCode.
constexpr int kClimate = 0;
constexpr int kDesignatedAreas = 10;
constexpr int kRiverLength = 20;
constexpr int kAllAreasItem = 5;
// Both columns start at 13 and differ only in width: the observation flag is read one character
// wide, the area five wide, so an observation value of 1 and a nonzero area come from the same
// field.
constexpr std::size_t kObservationColumn = 13;
constexpr std::size_t kAreaColumn = 13;
constexpr std::size_t kAreaWidth = 5;
constexpr vd::COLORREF kBlack = vd::RGB(0, 0, 0);
constexpr vd::COLORREF kRed = vd::RGB(255, 0, 0);

enum class PrefectureForm { Values, Cells, Relief, CountryCells, WhiteCells, WhiteDesignated };

// The white forms skip the frame test and the attribute cells, and return -1 after an optional
// legend.
bool OnWhiteMap(PrefectureForm form) { return form == PrefectureForm::WhiteCells || form == PrefectureForm::WhiteDesignated; }

// A value-form record at (x, y): texts at full detail, else a dot, or a circle with its value for
// a climate observation point.
void DrawValue(CLayerRenderer& r, int mode, ScreenPoint p, int observation, int blockCount)
{
    // In climate mode at full detail every record writes its text, red when the observation is 1.
    // Below full detail only nonzero observations get a circle and red text. Others get a single
    // pixel, and only while four or fewer cells are walked. Red is always reset to black so later
    // text keeps its colour.
    vd::Dc& dc = r.DeviceContext;
    const bool fullDetail = r.DetailLevel >= kFullDetail;
    if (mode == kClimate) {
        if (fullDetail) {
            if (observation == 1)
                dc.SetTextColor(kRed);
            dc.TextOut(p.x, p.y - 6, r.CurrentLine);
            dc.SetTextColor(kBlack);
        } else if (observation != 0) {
            dc.Ellipse(p.x - 2, p.y - 2, p.x + 2, p.y + 2);
            dc.SetTextColor(kRed);
            dc.TextOut(p.x + 4, p.y - 6, r.CurrentLine);
            dc.SetTextColor(kBlack);
        } else if (blockCount <= 4) {
            dc.SetPixel(p.x, p.y, CLayerRenderer::PaletteColour(9));
        }
        return;
    }
    if (fullDetail) {
        if (!r.CurrentLine.empty())
            dc.TextOut(p.x, p.y - 6, r.CurrentLine);
        return;
    }
    dc.SetPixel(p.x, p.y, CLayerRenderer::PaletteColour(9));
}

// River length, or designated areas with item 5, gets the small font. Other designated items get
// the large one, and climate gets the cell font.
int CellFontCode(int mode, int item)
{
    if (mode == kRiverLength || (mode == kDesignatedAreas && item == kAllAreasItem))
        return kFontSmall;
    return mode == kDesignatedAreas ? kFontLarge : kFontCells;
}

int DrawPrefectureMesh(CLayerRenderer& r, PrefectureForm form, int blockCount, int modeCode, int item, int legendOffset,
                       const std::string& optionText)
{
    // Constructed only for the relief form; every relief-> use below sits behind the same form
    // test.
    std::optional<ReliefCells> relief;
    if (form == PrefectureForm::Relief)
        relief.emplace(r);
    r.ParseOptionList(optionText);
    MeshPen pen(r, 2);
    const bool white = OnWhiteMap(form);
    // Only the values, cells and relief forms ask for the rounded limits. The result later selects
    // legend position mode 1 or 0.
    const bool rounded = SetMeshLimits(r, form == PrefectureForm::Values || form == PrefectureForm::Cells || form == PrefectureForm::Relief);
    CLayerRenderer::CellWalk walk = PrepareLineLayer(r, blockCount, false);
    BeginLabels(r, walk.cellCount);
    const int mode = form == PrefectureForm::WhiteDesignated ? kDesignatedAreas : modeCode % 1000;
    // Forcing full detail here makes DrawValue write each record's text when a single cell is
    // drawn for designated areas or river length.
    if ((form == PrefectureForm::Values || form == PrefectureForm::CountryCells) && (mode == kDesignatedAreas || mode == kRiverLength) &&
        walk.cellCount == 1)
        r.DetailLevel = kFullDetail;
    if (white)
        walk.frameTest = false;
    else
        ApplyMeshAttributeCells(r, walk, true);
    // The values and relief forms leave the cell size unset: values draws points, and relief fills
    // through its own sub-cells.
    CellSize cell;
    if (form == PrefectureForm::WhiteDesignated) {
        r.ScaleShrink(walk.cellCount, 1, 1);
        cell = FitCellGrid(r, walk.cellCount);
    } else if (form == PrefectureForm::Relief) {
        r.ScaleShrink(walk.cellCount, r.AreaKind, 0);
        relief->SizeSubCells();
        // The hook captures relief and walk by reference. Both live until this function returns,
        // after the walk has ended.
        walk.beforeCell = [&](int n, const std::string& code) { relief->SetBlock(walk.cellCount, n, code); };
    } else if (form != PrefectureForm::Values) {
        r.ScaleShrink(walk.cellCount, r.AreaKind, 0);
        cell = FitCellGrid(r, walk.cellCount);
    }
    r.ClassWidth(mode, item);
    r.StatusFlag = 0;

    ClassColours colours;
    // Each prefecture of the walk is read from DataSetPath + prefecture + ".txt". The line
    // callback returns true on every path, skipped records included.
    r.ForEachCellPrefecture(walk, [&](const std::string& prefecture) {
        ForEachMeshLine(r.DataSetPath + prefecture + ".txt", [&](std::string_view line) {
            if (IsHeaderLine(line))
                return true;
            const int observation = ColumnValue(line, kObservationColumn, 1);
            const bool noArea = ColumnValue(line, kAreaColumn, kAreaWidth) == 0;
            // On the white designated map a record whose five-wide area field parses to 0 is not
            // drawn at all.
            if (form == PrefectureForm::WhiteDesignated && noArea)
                return true;
            // Only the value form writes the label.
            const int cls = r.DecodeMeshValue(line, mode, item, form == PrefectureForm::Values);
            // A class of -1 from DecodeMeshValue drops the record.
            if (cls == -1)
                return true;
            if (form == PrefectureForm::Relief) {
                relief->Fill(r.OptionList[52], r.OptionList[53], cls);
                return true;
            }
            // After decoding, OptionList[52] and [53] hold the record's position. The screen point
            // becomes the top-left corner of the filled cell.
            const ScreenPoint p = r.ToScreen(r.OptionList[52], r.OptionList[53]);
            if (form != PrefectureForm::Values)
                r.DeviceContext.FillSolidRect(p.x, p.y, cell.width, cell.height, colours.Of(cls));
            else if (!(mode == kDesignatedAreas && noArea))
                DrawValue(r, mode, p, observation, walk.cellCount);
            return true;
        });
    });

    // Read after the walk and passed as the legend's class width, except for designated areas and
    // the white designated map.
    const int classWidth = r.OptionList[50];
    FinishLabels(r, form == PrefectureForm::Values ? kFontSmall : CellFontCode(mode, item));
    if (form == PrefectureForm::WhiteCells) {
        if (r.ItemCode >= kLegendItemCode)
            r.DrawMeshLegend(mode, item, 1, classWidth, 0, 0, "", "", "", "");
        return -1;
    }
    if (form == PrefectureForm::WhiteDesignated) {
        if (r.ItemCode >= kLegendItemCode && r.DetailLevel < kFullDetail)
            r.DrawMeshLegend(mode, item, 1, 0, 0, 0, "", "", "", "");
        return -1;
    }
    const int positionMode = rounded ? 1 : 0;
    // The values form always draws its legend and returns its result. The cell forms below draw
    // one only when ItemCode reaches kLegendItemCode, and return -1 otherwise.
    if (form == PrefectureForm::Values)
        return r.DrawMeshLegend(mode, item, 0, 0, positionMode, legendOffset, "", "", "", "");
    if (r.ItemCode < kLegendItemCode)
        return -1;
    if (form == PrefectureForm::CountryCells)
        return r.DrawMeshLegend(mode, item, 1, mode == kDesignatedAreas ? 0 : classWidth, 0, 0, "", "", "", "");
    // Designated-area cells pass no class width but keep the position mode. Other cells pass the
    // class width with position mode 0.
    if (mode == kDesignatedAreas)
        return r.DrawMeshLegend(mode, item, 1, 0, positionMode, legendOffset, "", "", "", "");
    return r.DrawMeshLegend(mode, item, 1, classWidth, 0, legendOffset, "", "", "", "");
}

} // namespace

int CLayerRenderer::DrawPrefectureMeshValues(int blockCount, int modeCode, int item, int legendOffset,
                                             std::string optionText)
{
    return DrawPrefectureMesh(*this, PrefectureForm::Values, blockCount, modeCode, item, legendOffset, optionText);
}

int CLayerRenderer::DrawPrefectureMeshCells(int blockCount, int modeCode, int item, int legendOffset,
                                            std::string optionText)
{
    return DrawPrefectureMesh(*this, PrefectureForm::Cells, blockCount, modeCode, item, legendOffset, optionText);
}

// The country and white entry points pass a legend offset of 0 and drop the result. The others
// return what DrawPrefectureMesh returns.
void CLayerRenderer::DrawCountryPrefectureMeshCells(int blockCount, int modeCode, int item, std::string optionText)
{
    DrawPrefectureMesh(*this, PrefectureForm::CountryCells, blockCount, modeCode, item, 0, optionText);
}

int CLayerRenderer::DrawPrefectureMeshRelief(int blockCount, int modeCode, int item, int legendOffset,
                                            std::string optionText)
{
    return DrawPrefectureMesh(*this, PrefectureForm::Relief, blockCount, modeCode, item, legendOffset, optionText);
}

void CLayerRenderer::DrawWhitePrefectureMeshCells(int blockCount, int modeCode, int item, std::string optionText)
{
    DrawPrefectureMesh(*this, PrefectureForm::WhiteCells, blockCount, modeCode, item, 0, optionText);
}

void CLayerRenderer::DrawWhiteDesignatedAreaCells(int blockCount, int modeCode, int item, std::string optionText)
{
    DrawPrefectureMesh(*this, PrefectureForm::WhiteDesignated, blockCount, modeCode, item, 0, optionText);
}
