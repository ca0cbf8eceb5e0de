#pragma once
// The index of every registered route and area map (map mode 1), drawn over the overview drawn
// last: each route of the route master list as a line in the colour of its number (mod 4) with a
// square at its start, each area of the area master list as one square. Each route and area
// becomes a shown item of the lent draw frame (its name, first point, kind and file, and where it
// was drawn), and the frame's bounds become the index's fixed extent.
struct RenderContext;

// Projects with the draw frame's overview reference and scale, the latitude ratios and the
// context's originX (the overview's x origin); reads the master lists in the route folder.
void DrawRouteAreaIndexMap(const RenderContext& context);
