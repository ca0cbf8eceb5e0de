#pragma once
// The guide map's registered points over its picture: each line of the point file placed by its
// position 0..1000 across the picture (left to right, bottom to top), drawn as the symbol of its
// kind with its label as the display settings ask (right of the symbol, or left of it near the
// window's right edge). The points drawn and their places go into the
// lent frame's hit list for the mouse, with the picture's scales and the kind tallies.
#include <string>

struct RenderContext;

struct SheetAnnotationInputs {
    int pictureWidth = 0;
    int pictureHeight = 0;
    std::string pointFile; // the guide map's point file
};

// The points kept in the hit list (at most 4999; "999" closes the list).
int DrawSheetAnnotations(const RenderContext& context, const SheetAnnotationInputs& inputs);
