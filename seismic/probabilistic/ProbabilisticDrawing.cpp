// The probabilistic hazard maps: every third-level cell of the drawn first-level meshes filled in
// the colour of its value class. Each mesh is reached through the seek index; a seek that does not
// land just before the mesh's run (a file whose lines are not 66 bytes, an index older than a
// replaced data file) reads that mesh from the top instead.
#include "meshcode/MeshCode.h"
#include "meshcode/Truncate.h"
#include "platform/dc/Dc.h"
#include "platform/dc/GdiConstants.h"
#include "platform/fs/TextReader.h"
#include "platform/text/Cp932Text.h"
#include "platform/text/Numbers.h"
#include "platform/ui/seam/Ui.h"
#include "seismic/SeismicCellLayout.h"
#include "seismic/SeismicLayerRenderer.h"
#include "seismic/SeismicRelief.h"
#include "seismic/probabilistic/MeshSeekIndex.h"
#include "seismic/probabilistic/ProbabilisticRecord.h"

#include <algorithm>
#include <functional>
#include <optional>

using seismic::MeshRun;
using seismic::MeshSeekIndex;
using seismic::ProbabilisticMeshRecord;

namespace {

using meshcode::kFullDetail;

// Drawn: the run was found and each record of it handed on. Absent: the file did not open, or a
// read from the top met no record of the mesh. Misplaced: a read from a seek offset could not show
// that it stood just before the run. Misplaced is only returned before any record is painted, so a
// second read from the top never paints a record twice.
enum class RunScan { Drawn, Absent, Misplaced };

// Whether a record's mesh has a run in the index before `run`.
bool IsEarlierRun(const MeshSeekIndex& index, const MeshRun& run, std::string_view codeText)
{
    // The mesh is the code's first four characters. The walk stops at `run` itself, compared by
    // address, so only runs listed before it count, and a mesh found after it or nowhere means the
    // seek landed past or away from the run.
    const std::string_view mesh = codeText.substr(0, 4);
    for (const MeshRun& r : index.runs) {
        if (&r == &run)
            return false;
        if (r.mesh == mesh)
            return true;
    }
    return false;
}

// Reads the run of `mesh` from `offset` and hands each of its records to `paint`. From an offset
// above 0 the records passed over must belong to earlier runs of the index, and the run must not
// start with the first record read: otherwise the seek missed and nothing is painted.
RunScan ScanRun(const std::string& dataPath, std::uint64_t offset, const std::string& mesh, const MeshSeekIndex& index,
                const MeshRun& run, const std::function<void(const ProbabilisticMeshRecord&)>& paint)
{
    vd::TextReader reader;
    if (!reader.open(dataPath))
        return RunScan::Absent;
    std::string line;
    // The seek may land inside a line, so the rest of that line is read and dropped before
    // anything is parsed. A failed seek or read counts as a miss.
    if (offset > 0 && (!reader.seek(offset) || !reader.readRawLine(line)))
        return RunScan::Misplaced;
    bool first = true;
    bool inRun = false;
    while (reader.readRawLine(line)) {
        auto record = seismic::ParseProbabilisticRecord(line);
        if (!record)
            continue; // comments and lines that do not parse
        const bool ours = record->codeText.starts_with(mesh);
        if (!inRun) {
            if (!ours) {
                if (offset > 0 && !IsEarlierRun(index, run, record->codeText))
                    return RunScan::Misplaced;
                first = false;
                continue;
            }
            // If the first parsed record already belongs to the mesh, the run may have begun
            // before the seek point and its earlier records would be lost.
            if (offset > 0 && first)
                return RunScan::Misplaced;
            inRun = true;
        } else if (!ours) {
            // The first record of another mesh after the run ends the read, since a run's records
            // lie together.
            break;
        }
        first = false;
        paint(*record);
    }
    if (inRun)
        return RunScan::Drawn;
    return offset > 0 ? RunScan::Misplaced : RunScan::Absent;
}

} // namespace

// Reads the corner from the code in Strings[6], keeps it only inside [SnappedSouth, North) and
// [SnappedWest, East), and stores it in CellLatitude and CellLongitude; outside gives -1. Mode 0
// classes RecordValue, mode 1 gives its label value, any other mode 0. Callers therefore set
// Strings[6] and RecordValue first.
int CSeismicLayerRenderer::ClassifyProbabilisticRecord(int mode)
{
    const seismic::CellCorner corner = seismic::ProbabilisticCellCorner(Strings[6]);
    if (corner.latitude < SnappedSouth || corner.latitude >= North)
        return -1;
    if (corner.longitude < SnappedWest || corner.longitude >= East)
        return -1;
    CellLatitude = corner.latitude;
    CellLongitude = corner.longitude;
    if (mode == 0)
        return seismic::ProbabilisticValueClass(DataKind, RecordValue);
    if (mode == 1)
        return seismic::ProbabilisticLabelValue(DataKind, RecordValue);
    return 0;
}

// A class with no colour leaves CellColour as it was, so the cell takes the previous class's
// colour.
void CSeismicLayerRenderer::SelectProbabilisticColour(int valueClass)
{
    if (const auto colour = seismic::ProbabilisticClassColour(DataKind, valueClass))
        CellColour = *colour;
}

// A misplaced read is repeated once from the top. An offset of 0 already was the top, so it is not
// read twice.
void CSeismicLayerRenderer::ScanProbabilisticMesh(const std::string& dataPath, const std::string& mesh,
                                                  const MeshSeekIndex& index,
                                                  const std::function<void(const ProbabilisticMeshRecord&)>& paint)
{
    const MeshRun* run = seismic::FindMeshRun(index, mesh);
    if (run == nullptr)
        return; // the file holds no record of this mesh
    const std::uint64_t offset = seismic::SeekMeshOffset(*run);
    if (ScanRun(dataPath, offset, mesh, index, *run, paint) == RunScan::Misplaced && offset > 0)
        ScanRun(dataPath, 0, mesh, index, *run, paint);
}

CSeismicLayerRenderer::ScreenPoint CSeismicLayerRenderer::CellScreenPoint() const
{
    // Seconds east of West and south of North, scaled and shifted to device units, then truncated;
    // y grows southward.
    return {meshcode::TruncateToInt(float(CellLongitude - West) * XScale + XOffset),
            meshcode::TruncateToInt(float(North - CellLatitude) * YScale + YOffset)};
}

void CSeismicLayerRenderer::DrawProbabilisticMeshCells(int cellWidth, int cellHeight, const std::string& dataPath,
                                                       const std::string& mesh, const MeshSeekIndex& index)
{
    // Starts at -1 for each mesh, so the first kept record always picks a colour; later ones look
    // one up only when the class changes.
    int lastClass = -1;
    ScanProbabilisticMesh(dataPath, mesh, index, [&](const ProbabilisticMeshRecord& record) {
        Strings[6] = record.codeText;
        RecordValue = record.value;
        const int valueClass = ClassifyProbabilisticRecord(0);
        if (valueClass == -1)
            return;
        if (valueClass != lastClass) {
            SelectProbabilisticColour(valueClass);
            lastClass = valueClass;
        }
        const ScreenPoint at = CellScreenPoint();
        DeviceContext.FillSolidRect(at.x, at.y, cellWidth, cellHeight, CellColour);
    });
}

void CSeismicLayerRenderer::DrawProbabilisticMeshLabels(const std::string& dataPath, const std::string& mesh,
                                                        const MeshSeekIndex& index, int cellCount)
{
    vd::Dc& dc = DeviceContext;
    const vd::COLORREF red = vd::RGB(255, 0, 0), black = vd::RGB(0, 0, 0);
    // Pixels drawn below use CellColour, which this pass resets and never changes.
    ResetCellColour();
    ScanProbabilisticMesh(dataPath, mesh, index, [&](const ProbabilisticMeshRecord& record) {
        Strings[6] = record.codeText;
        RecordValue = record.value;
        const int v = ClassifyProbabilisticRecord(1);
        if (v == -1)
            return;
        const ScreenPoint at = CellScreenPoint();
        const seismic::ValueLabel label = seismic::ProbabilisticValueLabel(DataKind, v);
        // Above detail level 2, or for a flagged value, a mark is drawn: the number at full
        // detail, red when flagged; otherwise a dot, with the number beside it only for a red
        // label. Below that, only a walk of at most four cells plots a pixel.
        if (DetailLevel > 2 || label.flagged) {
            if (DetailLevel == kFullDetail) {
                if (label.text.empty())
                    return; // a file of unknown quantity has no numbers to show
                dc.SetTextColor(label.flagged ? red : black);
                dc.TextOut(at.x, at.y - 6, label.text);
                dc.SetTextColor(black);
            } else {
                dc.Ellipse(at.x - 2, at.y - 2, at.x + 2, at.y + 2);
                if (label.red) {
                    dc.SetTextColor(red);
                    dc.TextOut(at.x + 4, at.y - 6, label.text);
                    dc.SetTextColor(black);
                }
            }
        } else if (cellCount <= 4) {
            dc.SetPixel(at.x, at.y, CellColour);
        }
    });
}

int CSeismicLayerRenderer::DrawProbabilistic(Walk walk, Paint paint, int givenCount, int entry, int legendYOffset)
{
    vd::Dc& dc = DeviceContext;
    const std::string dataPath = ReadSeismicDataEntry(kProbabilisticMap, entry);
    std::optional<MeshSeekIndex> index;
    // A detailed walk builds the index before any pen or font changes, so its failure has nothing
    // to restore; other walks build it later and restore on failure.
    if (walk == Walk::Detailed) {
        index = seismic::BuildMeshSeekIndex(&dc, dataPath);
        if (!index)
            return -1;
    }
    // The relief bytes are read once, before the block is walked.
    const int reliefMode = WideAreaMode;
    std::optional<seismic::ReliefShading> relief;
    if (paint == Paint::Relief)
        relief.emplace(Strings[4], Block(), ClassColours(kProbabilisticMap));

    // keptPen holds the pen selected on entry and is selected again on every return below.
    const vd::Pen keptPen = dc.SelectObject(vd::Pen(vd::PS_SOLID, 1, vd::RGB(0, 0, 255)));
    SelectSeismicPen(9);
    ResetCellColour();

    int count = StartWalk(walk, givenCount);
    SelectLabelFont(3, count);
    dc.SetBkMode(vd::TRANSPARENT);
    // For a wide-area list, settings that read as 1 make the walk four cells; the mode's last
    // digit is then dropped.
    if (AreaKind == 3) {
        if (ReadWideAreaSettings(WideAreaMode, Strings[2]) == 1)
            count = 4;
        WideAreaMode /= 10;
    }
    if (walk != Walk::WholeCountry) {
        const float shrink = meshcode::BlockScaleShrink(count, AreaKind, walk == Walk::White ? 1 : 0);
        XScale *= shrink;
        YScale *= shrink;
    }
    seismic::CellLayout layout;
    // Relief sizes its own sub-cells. The other paints take cell size from the layout text, and
    // every walk but the whole country also takes its offsets.
    if (paint == Paint::Relief) {
        relief->SizeSubCells(XScale, YScale, DetailLevel == kFullDetail);
    } else {
        layout = seismic::ParseCellLayout(meshcode::CellSizeText(count, XOffset, YOffset, XScale, YScale, Strings[1]));
        if (walk != Walk::WholeCountry) {
            XOffset = layout.xOffset;
            YOffset = layout.yOffset;
        }
    }
    if (walk != Walk::Detailed) {
        index = seismic::BuildMeshSeekIndex(&dc, dataPath);
        if (!index) {
            SelectLabelFont(4);
            dc.SelectObject(keptPen);
            return -1;
        }
    }

    StatusFlag = 0;
    // Seeded with cp932Left(Strings[1], 4), so an empty first whole-country code repeats it.
    std::string previous = vd::cp932Left(Strings[1], 4);
    for (int i = 0; i < count; ++i) {
        // The end of the program asked for: the cells left are not drawn.
        if (vd::ui::endRequested())
            break;
        ShowLayerProgress(i, count);
        std::string code = CellCode(walk, count, i);
        if (walk == Walk::WholeCountry) {
            if (code.empty())
                code = previous; // an empty quad code repeats the cell before
            previous = code;
        }
        if (code.empty())
            continue;
        // At full detail, a detailed walk of several cells skips meshes that miss the extent
        // without reading the file.
        if (walk == Walk::Detailed && count > 1 && DetailLevel == kFullDetail &&
            !meshcode::FirstMeshOverlaps(West, North, East, South, -1, -1, code))
            continue;
        switch (paint) {
        case Paint::Cells:
            DrawProbabilisticMeshCells(layout.cellWidth, layout.cellHeight, dataPath, code, *index);
            break;
        case Paint::Labels:
            DrawProbabilisticMeshLabels(dataPath, code, *index, count);
            break;
        case Paint::Relief:
            // Each mesh sets the relief origin from its own cell before its records are shaded.
            relief->SetOrigin(ReliefOrigin(count, i, code, reliefMode));
            ScanProbabilisticMesh(dataPath, code, *index, [&](const ProbabilisticMeshRecord& record) {
                Strings[6] = record.codeText;
                RecordValue = record.value;
                const int valueClass = ClassifyProbabilisticRecord(0);
                if (valueClass >= 0)
                    FillReliefCell(*relief, CellLatitude, CellLongitude, valueClass);
            });
            break;
        }
    }

    dc.SetBkColor(vd::RGB(255, 255, 255));
    SelectLabelFont(4);
    SelectLabelFont(3, -888);
    if (walk != Walk::Detailed)
        dc.SelectObject(keptPen);
    // Stays -1 when no legend is drawn. Labels always draw one; other paints draw one only when
    // LegendAnchorX reaches kLegendAnchorLeast, with the y offset only in a detailed walk.
    int result = -1;
    if (paint == Paint::Labels)
        result = DrawSeismicLegend(kProbabilisticMap, 1, DetailLevel == kFullDetail ? 1 : 0, legendYOffset);
    else if (LegendAnchorX >= kLegendAnchorLeast)
        result = DrawSeismicLegend(kProbabilisticMap, 0, 0, walk == Walk::Detailed ? legendYOffset : 0);
    SelectLabelFont(4);
    dc.SetBkMode(vd::OPAQUE);
    dc.SelectObject(keptPen);
    return result;
}

// The first argument is unused; each entry point is one walk and paint of DrawProbabilistic.
int CSeismicLayerRenderer::DrawProbabilisticMesh(int, int entry, int legendYOffset)
{
    return DrawProbabilistic(Walk::Detailed, Paint::Cells, 0, entry, legendYOffset);
}

int CSeismicLayerRenderer::DrawProbabilisticLabels(int, int entry, int legendYOffset)
{
    return DrawProbabilistic(Walk::Detailed, Paint::Labels, 0, entry, legendYOffset);
}

int CSeismicLayerRenderer::DrawProbabilisticRelief(int, int entry, int legendYOffset)
{
    return DrawProbabilistic(Walk::Detailed, Paint::Relief, 0, entry, legendYOffset);
}

// The white and whole-country walks drop the legend's result.
void CSeismicLayerRenderer::DrawProbabilisticWhiteMesh(int cellCount, int, int entry)
{
    DrawProbabilistic(Walk::White, Paint::Cells, cellCount, entry, 0);
}

void CSeismicLayerRenderer::DrawProbabilisticWholeCountry(int, int, int entry)
{
    DrawProbabilistic(Walk::WholeCountry, Paint::Cells, 0, entry, 0);
}
