#pragma once
// The index of every registered route and area map (map mode 1), drawn over the overview drawn
// last: each route of the route master list as a line in the colour of its number (mod 4) with a
// square at its start, each area of the area master list as one square. Each route and area
// becomes a shown item of the lent draw frame (its name, first point, kind and file, and where it
// was drawn), and the frame's bounds become the index's fixed extent.
struct RenderContext;

// Places the marks as the overview drawn under it places a place (the draw frame's placement;
// nothing is drawn without one); reads the master lists in the route folder.
void DrawRouteAreaIndexMap(const RenderContext& context);
