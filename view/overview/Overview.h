#pragma once
// The overviews: the fixed band frame of the index screens with the current file's markers or the
// data-source list, the whole country or a region with its borders and registered points, and
// the region of one prefecture drawn sheet by sheet with its coast, relief, layers, site names and
// scale bar. The context's origin x is the overview's.
struct RenderContext;

enum class OverviewMap {
    IndexFrame,     // the band frame of the index screens
    CountryFrame,   // the whole country or a region, projected (prefecture choice 0-3)
    PrefectureArea, // the whole country or one prefecture's region, sheet by sheet (choice > 3)
};

struct OverviewInputs {
    OverviewMap map = OverviewMap::IndexFrame;
    int displayMode = 0; // the map display mode: the route index draws no points, 7 lists the sources
};

// What the draw leaves for its caller besides the frame's hit list.
struct OverviewDrawn {
    int pointCount = 0;        // registered points remembered in the hit list
    bool geologyDrawn = false; // a geology mesh was drawn
};

OverviewDrawn DrawOverview(const RenderContext& context, const OverviewInputs& inputs);
