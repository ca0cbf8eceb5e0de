/*
 * Draws a point's symbol and its label for the overview and sheet maps. DrawPointMark picks a pen
 * and brush by mark style and selects them only when the style differs from the one it recorded in
 * PointMarkStyle last, so one style object is passed across a run of marks. DrawElevationLabel
 * draws the symbol, builds one or two label lines and measures their joint cells. PlaceBesideMark
 * then moves the cells to a spot ReadableWhole accepts, and the lines are written there. A label
 * with no such spot is not written, but its symbol stays.
 */
#include "view/common/PointMarks.h"

#include "app/placenames/PlaceNameKinds.h"
#include "basemap/drawing/LabelBesideMark.h"
#include "platform/dc/Dc.h"
#include "platform/text/Format.h"
#include "view/common/MapPalette.h"
#include "view/common/RenderContext.h"

#include <algorithm>
#include <vector>

void DrawPointMark(vd::Dc& dc, PointMarkStyle& style, int x, int y, int size, int shape)
{
    int brush = 0;
    int pen = 0;
    // Style 2 is a red outline on white, 4 red on red, 6 green on green, 8 blue on blue and 10
    // dark red on yellow; any other style is black on white.
    switch (style.markStyle) {
    case 2:
        brush = 0;
        pen = 2;
        break;
    case 4:
        brush = 2;
        pen = 2;
        break;
    case 6:
        brush = 1;
        pen = 5;
        break;
    case 8:
        brush = 5;
        pen = 12;
        break;
    case 10:
        brush = 12;
        pen = 24;
        break;
    default:
        brush = 0;
        pen = 0;
        break;
    }
    // Web pages are a square one pixel larger, whatever the caller asked.
    if (style.markStyle == 10) {
        ++size;
        shape = 2;
    }
    // Selecting only on a change relies on nothing else changing the device context's pen and
    // brush between marks drawn with the same style object.
    if (style.markStyle != style.selectedMarkStyle) {
        dc.SelectObject(RendererPen(pen));
        dc.SelectObject(RendererBrush(brush));
        style.selectedMarkStyle = style.markStyle;
    }
    // Size 3 at (10, 10) gives the box 7, 7 to 13, 13; the square then starts at 8, 8.
    const int left = x - size, top = y - size, right = x + size, bottom = y + size;
    switch (shape) {
    case 1: {
        // The first corner is repeated to close the outline, hence four points.
        const vd::Point triangle[] = {{left, bottom}, {right, bottom}, {x, top}, {left, bottom}};
        dc.Polygon(triangle, 4);
        break;
    }
    case 2:
        dc.Rectangle(left + 1, top + 1, right, bottom);
        break;
    case 3:
        // Shapes 3 and 5 are shape 4's circle moved one pixel right and down.
        dc.Ellipse(left + 1, top + 1, right + 1, y + size + 1);
        break;
    case 4:
        dc.Ellipse(left, top, right, bottom);
        break;
    case 5:
        // Shape 5 selects the white pen and white brush itself, whatever the style.
        dc.SelectObject(RendererPen(15));
        dc.SelectObject(RendererBrush(0));
        dc.Ellipse(left + 1, top + 1, right + 1, y + size + 1);
        break;
    default:
        break;
    }
}

namespace {

// One line of a label: its text and the row its cell starts at.
struct LabelLine {
    std::string text;
    int top = 0;
};

// Where a label's lines are written: their column, the rows they are moved down (up when
// negative), and the cells they cover (none for a label without text).
struct LabelPlace {
    int column = 0;
    int down = 0;
    std::optional<vd::Rect> cells;
};

// A spot is readable when its cells lie inside the client (touching the right or bottom edge is
// allowed) and overlap no button and no legend.
bool ReadableWhole(const vd::Rect& cells, const LabelRoom& room)
{
    return cells.left >= 0 && cells.top >= 0 && cells.right <= room.width && cells.bottom <= room.height &&
           std::ranges::none_of(room.buttons, [&](const vd::Rect& button) { return cells.Overlaps(button); }) &&
           !(room.legend && cells.Overlaps(*room.legend));
}

// The label right of its point at `column`, or where the one placement rule of the maps' names
// puts it in the room; nullopt when it is left out.
std::optional<LabelPlace> PlaceLabel(vd::Dc& dc, const std::vector<LabelLine>& lines, int x, int y, int column,
                                     const LabelRoom& room)
{
    // The cells grow to the union of the non-empty lines' cells; all start at the same column, so
    // the left edge stays the column.
    std::optional<vd::Rect> cells;
    for (const LabelLine& line : lines) {
        if (line.text.empty())
            continue;
        const vd::Size extent = dc.GetTextExtent(line.text);
        const vd::Rect cell{column, line.top, column + extent.cx, line.top + extent.cy};
        cells = !cells ? cell
                       : vd::Rect{cells->left, std::min(cells->top, cell.top), std::max(cells->right, cell.right),
                                  std::max(cells->bottom, cell.bottom)};
    }
    // With no text there is nothing to place: the lines keep their rows at the column and no cells
    // are reported.
    if (!cells)
        return LabelPlace{column, 0, std::nullopt};
    const std::optional<vd::Rect> placed =
        PlaceBesideMark(*cells, x, y, vd::Rect{0, 0, room.width, room.height},
                        [&room](const vd::Rect& at) { return ReadableWhole(at, room); });
    if (!placed)
        return std::nullopt;
    // down is how far the block was moved vertically, and each line's top moves by it, so the
    // lines keep their spacing: cells from row 94 placed at row 80 give down -14.
    return LabelPlace{placed->left, placed->top - cells->top, placed};
}

} // namespace

LabelRoom LabelRoomOf(const RenderContext& context)
{
    // The buttons are a span over the context's list, so that list must outlive the room; the
    // legend is left empty.
    return {context.clientWidth, context.clientHeight, context.buttons, std::nullopt};
}

std::optional<vd::Rect> DrawElevationLabel(vd::Dc& dc, PointMarkStyle& style, const std::string& name, int elevation,
                                           const std::string& valueText, int x, int y, int gap, int secondLineOffset,
                                           int offsetX, int offsetY, int size, const LabelRoom& room)
{
    // Styles above 3 always draw the circle of shape 4; otherwise the name's kind picks the shape
    // and, below, the colour.
    const int kind = style.markStyle > 3 ? 4 : PlaceNameKind(name);
    DrawPointMark(dc, style, x, y, size, kind);

    // In colour mode 2, kind 1 is black, or white when mapFigure is not 0. Kind 2 is blue, kind 3
    // red and any other kind black. The colour is set back to black after writing.
    if (style.labelColourMode == 2) {
        vd::COLORREF colour = vd::RGB(0, 0, 0);
        if (kind == 1)
            colour = style.mapFigure != 0 ? vd::RGB(255, 255, 255) : vd::RGB(0, 0, 0);
        else if (kind == 2)
            colour = vd::RGB(0, 0, 255);
        else if (kind == 3)
            colour = vd::RGB(255, 0, 0);
        dc.SetTextColor(colour);
    }
    // A full-width blank name counts as no name: it gets no line, but an elevation line is still
    // written.
    const bool blankName = name == "　";
    std::vector<LabelLine> lines;
    switch (style.pointLabel) {
    case 1:
        if (!blankName)
            lines.push_back({name, y + offsetY - 6});
        break;
    // valueText, when given, is written instead of the elevation; elevation 1200 without a value
    // gives "1200m".
    case 2:
        // Below -899 a place has no elevation, and no text.
        lines.push_back({!valueText.empty()  ? valueText
                         : elevation >= -899 ? vd::format("%dm", elevation)
                                             : std::string(),
                         y + offsetY - 6});
        break;
    case 3: {
        if (!blankName)
            lines.push_back({name, y + offsetY - 8});
        std::string second = valueText;
        // The two-line label brackets the elevation, as in "(1200m)"; an empty second line is
        // still added, and PlaceLabel skips it when measuring.
        if (second.empty() && elevation >= -899)
            second = vd::format("(%dm)", elevation);
        lines.push_back({second, y + offsetY + secondLineOffset});
        break;
    }
    default:
        break;
    }
    // The label's column starts gap plus offsetX right of the point; PlaceLabel may move it to the
    // left side.
    const std::optional<LabelPlace> place = PlaceLabel(dc, lines, x, y, x + gap + offsetX, room);
    if (place)
        for (const LabelLine& line : lines)
            dc.TextOut(place->column, line.top + place->down, line.text);
    if (style.labelColourMode == 2)
        dc.SetTextColor(vd::RGB(0, 0, 0));
    // The cells returned are the placed ones, not those first measured.
    return place ? place->cells : std::nullopt;
}
