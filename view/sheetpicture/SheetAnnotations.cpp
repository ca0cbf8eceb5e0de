/*
 * Reads the guide map's point file and places each point by its position from 0 to 1000 across the
 * picture. Each point is drawn as a square or a circle with the pen and brush of its kind, and
 * labelled only when point popups are off. Each placed point is tallied by kind. The first 4999
 * lines are copied, with their pixel places, into the draw state's hit list, which "999" then
 * closes. The pen, brush and font found on entry are selected again at the end.
 */
#include "view/sheetpicture/SheetAnnotations.h"

#include "app/document/SheetDrawState.h"
#include "app/settings/MapDisplaySettings.h"
#include "dialogs/files/FileKind.h"
#include "platform/dc/Dc.h"
#include "platform/fs/TextReader.h"
#include "platform/text/Numbers.h"
#include "view/common/MapPalette.h"
#include "view/common/PointTally.h"
#include "view/common/RenderContext.h"

#include <optional>
#include <string_view>

namespace {

// The sentinel goes into slot kKeptPoints, so the hit arrays need 5000 slots.
constexpr int kKeptPoints = 4999; // the last slot holds "999"

struct GuidePoint {
    std::string name, word;
    double vertical = 0, horizontal = 0;
};

// Name, vertical and horizontal position and the next word of a line; nullopt for a line with
// fewer than three blanks.
std::optional<GuidePoint> ParseGuideLine(std::string_view line)
{
    // Only the first three blanks matter: "A 120.5 300 X Y" gives name "A", vertical 120.5,
    // horizontal 300 and word "X".
    std::size_t blank[3];
    std::size_t from = 0;
    for (std::size_t& b : blank) {
        b = line.find(' ', from);
        if (b == std::string_view::npos)
            return std::nullopt;
        from = b + 1;
    }
    // With no fourth blank, npos as the length makes the word run to the end of the line.
    const std::size_t wordEnd = line.find(' ', blank[2] + 1);
    GuidePoint p;
    p.name = std::string(line.substr(0, blank[0]));
    p.vertical = vd::parseDouble(line.substr(blank[0] + 1, blank[1] - blank[0] - 1));
    p.horizontal = vd::parseDouble(line.substr(blank[1] + 1, blank[2] - blank[1] - 1));
    p.word =
        std::string(line.substr(blank[2] + 1, wordEnd == std::string_view::npos ? wordEnd : wordEnd - blank[2] - 1));
    return p;
}

} // namespace

int DrawSheetAnnotations(const RenderContext& context, const SheetAnnotationInputs& inputs)
{
    const MapDisplaySettings& spec = context.document.spec;
    SheetDrawState& draw = context.draw;
    vd::Dc& dc = context.dc;
    vd::Font font;
    const vd::Font previousFont = dc.GetCurrentFont();
    // The label font is made only when labels are drawn: setting 1 gives height 15, 2 gives 14,
    // anything else 13.
    if (spec.m_nPointPopup == 0) {
        const int fontHeight = spec.m_nPlaceNameFontHeight == 1 ? 15 : spec.m_nPlaceNameFontHeight == 2 ? 14 : 13;
        font.CreateFont(fontHeight, 0, 0, 0, 400, false, false, false, vd::SHIFTJIS_CHARSET, vd::OUT_TT_PRECIS,
                        vd::CLIP_DEFAULT_PRECIS, vd::PROOF_QUALITY, vd::VARIABLE_PITCH | vd::FF_ROMAN,
                        spec.m_strFontName);
        dc.SelectObject(font);
    }
    const vd::Pen previousPen = dc.SelectObject(RendererPen(5));
    const vd::Brush previousBrush = dc.SelectObject(RendererBrush(3));

    // The scales are pixels per position unit: a picture 800 wide gives 0.8, so horizontal 500
    // lands 400 pixels right of m_fRefLongitude.
    draw.m_fMapScale = float(inputs.pictureWidth * 0.001);
    draw.m_fMapScaleY = float(inputs.pictureHeight * 0.001);
    // The tallies start from zero on each draw, so they count only this file's points.
    draw.m_anKindTally.fill(0);
    const int hs = spec.m_nSymbolSize + 1;
    int kept = 0;
    // -1 matches no kind, so the first point always selects its pen and brush.
    int previousKind = -1;
    vd::TextReader reader;
    if (reader.open(inputs.pointFile)) {
        std::string line;
        while (reader.readLine(line)) {
            if (line.empty() || line[0] == ';')
                continue;
            const std::optional<GuidePoint> point = ParseGuideLine(line);
            // Points outside 0..1000 are neither drawn, tallied nor kept.
            if (!point || point->vertical < 0 || point->vertical > 1000 || point->horizontal < 0 ||
                point->horizontal > 1000)
                continue;
            // The vertical position counts up from the bottom: with height 600, vertical 250 gives
            // 750 × 0.6 = 450 pixels below m_fRefLatitude.
            const int y = int((1000 - point->vertical) * draw.m_fMapScaleY + draw.m_fRefLatitude);
            const int x = int(point->horizontal * draw.m_fMapScale + draw.m_fRefLongitude);
            const int kind = GetFileKind(line);
            TallyPointOfKind(draw.m_anKindTally, kind);
            if (kind != previousKind) {
                // Pen and brush change only when the kind changes: kind 8 takes pen 12 and brush
                // 12, kind 10 pen 24 and brush 12, kind 9 pen 5 and brush 2, and the rest pen 5
                // and brush 1.
                dc.SelectObject(RendererPen(kind == 8 ? 12 : kind == 10 ? 24 : 5));
                dc.SelectObject(RendererBrush(kind == 8 || kind == 10 ? 12 : kind == 9 ? 2 : 1));
                previousKind = kind;
            }
            if (kind == 10)
                dc.Rectangle(x - hs, y - hs, x + hs, y + hs);
            else
                dc.Ellipse(x - hs, y - hs, x + hs, y + hs);
            if (spec.m_nPointPopup == 0) {
                const std::string label = spec.m_nPointLabel == 1   ? point->name
                                          : spec.m_nPointLabel == 2 ? point->word
                                                                    : point->name + "/" + point->word;
                // Right of the symbol, or left of it where the window's edge would cut it.
                const int extent = dc.GetTextExtent(label).cx;
                // With x 700, a 120-pixel label and a client width of 800, 706 + 120 exceeds 800,
                // so the label starts at 574.
                dc.TextOut(x + 6 + extent <= context.clientWidth ? x + 6 : x - 6 - extent, y - 7, label);
            }
            // Points past the limit are still drawn and tallied, but the mouse cannot find them.
            if (kept < kKeptPoints) {
                draw.m_astrHitRecord[std::size_t(kept)] = line;
                draw.m_anHitX[std::size_t(kept)] = std::int16_t(x);
                draw.m_anHitY[std::size_t(kept)] = std::int16_t(y);
                ++kept;
            }
        }
    }
    // The list is closed even when the file cannot be opened; it is then just "999" and 0 is
    // returned.
    draw.m_astrHitRecord[std::size_t(kept)] = "999";
    dc.SelectObject(previousPen);
    dc.SelectObject(previousBrush);
    dc.SelectObject(previousFont);
    return kept;
}
