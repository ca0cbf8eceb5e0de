#pragma once
// The sheet map: one sheet, a block of sheets or a free extent of the detailed map, cell by cell,
// with the registered points over it, the side panel, the frame in arc-seconds and the title; on
// the first pass also the white-map layers. It reads the document's parts and writes the lent
// draw frame (frame, block, records, hits, label layout); the title goes into the context's
// report. The context's origin is the block's corner.
#include "view/sheetmap/MapDrawSettings.h"

#include <optional>

struct RenderContext;

// Where the sheet map puts its block's top-left corner on the client.
inline constexpr int kSheetMapOriginX = 10;
inline constexpr int kSheetMapOriginY = 30;

// What the line above the map says when the tint map drew a sheet plain for want of its
// elevation data.
inline constexpr const char* kNoTintNotice = "この図幅には標高データがないため、通常の地図を表示しています。";

// What the white layers of a full sheet map report: 999 when its layout draws none (then the
// other two are not known), else whether a layer and whether a mesh layer was drawn (1, else -1).
struct WhiteLayerResult {
    int state = 0;
    std::optional<int> layerDrawn;
    std::optional<int> meshDrawn;
};

struct SheetMapInputs {
    MapDrawSettings settings; // this pass's figure, submarine layer, lakes, label and data file
    int overlayOnly = 0;      // 1: the transparent second pass (no background, no white layers)
    int legendFlag = 0;       // 1: the submarine layer's legend
};

struct SheetMapResult {
    // The white layers' report; none on the overlay pass.
    std::optional<WhiteLayerResult> white;
    // A cell of the tint map had no tint sheet and was drawn plain.
    bool tintMissing = false;
    // The find-place choice was drawn: the view drops the request.
    bool foundPlaceDrawn = false;
    // The registered points kept in the frame's hit list.
    int pointCount = 0;
};

SheetMapResult DrawSheetMap(const RenderContext& context, const SheetMapInputs& inputs);
