// The kept search results drawn again (without reading a table) when the same search is shown
// once more.
#include "view/placenames/PlaceNameLayer.h"

#include "app/document/MapPosition.h"
#include "app/document/SheetDrawState.h"
#include "app/placenames/PlaceNameSearchState.h"
#include "basemap/projection/CoordinateText.h"
#include "platform/dc/Dc.h"
#include "view/common/MapPalette.h"
#include "view/common/RenderContext.h"
#include "view/placenames/NameLabel.h"
#include "view/placenames/PlaceNameBlock.h"
#include "view/placenames/PlaceNameFonts.h"
#include "view/placenames/PlaceNameSymbols.h"
#include "view/placenames/SearchProgressBox.h"
#include "view/placenames/SearchResultLines.h"

#include <algorithm>
#include <optional>

namespace {

// The progress box is shown only for more results than this.
constexpr int kProgressFrom = 9999;
// Counts above the threshold are split into 19 steps. For 10000 results, step is 526, and the last
// Step(19) comes at result 9994 and shows 95%.
constexpr int kProgressSteps = 19;

struct ResultEntry {
    std::string name;
    std::string latitude;  // D.MMSS
    std::string longitude; // D.MMSS
};

// "name latitude longitude ": the last two words are the position, the rest the name (which
// may hold blanks of its own).
std::optional<ResultEntry> SplitResultEntry(const std::string& entry)
{
    // Trailing blanks are skipped, so an empty or all-blank entry gives nullopt.
    std::size_t end = entry.find_last_not_of(' ');
    if (end == std::string::npos)
        return std::nullopt;
    // With no blank before the last word, the entry has no room for a latitude or name, so it is
    // rejected.
    std::size_t start = entry.find_last_of(' ', end);
    if (start == std::string::npos)
        return std::nullopt;
    std::string longitude = entry.substr(start + 1, end - start);
    // Steps back over the blanks between latitude and longitude. For example, "Mt Fuji 35.2139
    // 138.4339 " splits into "Mt Fuji", "35.2139" and "138.4339".
    end = entry.find_last_not_of(' ', start);
    if (end == std::string::npos)
        return std::nullopt;
    start = entry.find_last_of(' ', end);
    if (start == std::string::npos)
        return std::nullopt;
    std::string latitude = entry.substr(start + 1, end - start);
    return ResultEntry{entry.substr(0, start), std::move(latitude), std::move(longitude)};
}

// Switch 2 always labels, 1 labels in every frame except 2, 3 labels only in frame 3, and any
// other value never labels.
bool LabelsOnResults(int labelSwitch, int frame)
{
    return labelSwitch == 2 || (labelSwitch == 1 && frame != 2) || (labelSwitch == 3 && frame == 3);
}

} // namespace

// Returns how many results fell inside the shown block and were drawn. Skipped entries are not
// counted.
int DrawKeptSearchResults(const RenderContext& context)
{
    const RenderDocumentParts& doc = context.document;
    const PlaceNameSearchState& search = doc.search;
    vd::Dc& dc = context.dc;
    const vd::Font labelFont = PlaceNameFont(search.m_nGnpfValue8 + 11);
    const vd::Font progressFont = PlaceNameFont(13);
    const vd::Pen pen = dc.SelectObject(RendererPen(0));
    const vd::Brush brush = dc.SelectObject(RendererBrush(0));
    // This pen replaces the one saved just above, so the restore at the end brings back the
    // caller's original pen.
    dc.SelectObject(RendererPen(12));
    const vd::Font font = dc.SelectObject(labelFont);
    const bool labels = LabelsOnResults(search.m_nGnpfValue7, doc.position.m_nMapFrame);
    // Guards against a negative count and against reading past the record arrays.
    const int count = std::clamp(search.m_nResultCount, 0, kSearchResultRoom);
    std::optional<SearchProgressBox> progress;
    if (count > kProgressFrom)
        progress.emplace(context, progressFont);
    // The max keeps the step nonzero for counts under 19.
    const int step = std::max(count / kProgressSteps, 1);
    const PlaceNameBlock block(doc.position, context.draw, context.originX, context.originY);
    NameLabelState symbols;

    int drawn = 0;
    for (int i = 0; i < count; ++i) {
        if (progress && (i + 1) % step == 0)
            progress->Step((i + 1) / step);
        const std::optional<ResultEntry> entry = SplitResultEntry(search.m_astrPlaceRecord[std::size_t(i)]);
        // An entry that does not split into name, latitude and longitude is skipped.
        if (!entry)
            continue;
        const double latitude = DmsToSeconds(entry->latitude);
        const double longitude = DmsToSeconds(entry->longitude);
        if (!block.Contains(latitude, longitude))
            continue;
        const auto& kinds = search.m_anResultKind[std::size_t(i)];
        const NameSymbol symbol =
            SymbolOfClasses(doc.placeNameClasses, search.m_nGnpfValue3, {kinds[0], kinds[1], kinds[2]});
        const vd::Point at = block.Position(latitude, longitude);
        DrawNameLabel(dc, symbols, at.x, at.y, symbol.size, symbol.colourType, symbol.kind);
        // The name is written 6 pixels right of and above the symbol's point.
        if (labels)
            dc.TextOut(at.x + 6, at.y - 6, entry->name);
        ++drawn;
    }
    // Done after the loop, so the box disappears once every result has been handled.
    if (progress)
        progress->Clear();
    dc.SelectObject(font);
    dc.SelectObject(pen);
    dc.SelectObject(brush);
    return drawn;
}
