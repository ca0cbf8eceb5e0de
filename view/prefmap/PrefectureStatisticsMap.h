#pragma once
// The prefecture statistics map: the whole-Japan or regional map of the chosen per-prefecture data
// set. It reads the position, folders, colours and statistics parts of its context and writes the
// frame of the region into the lent draw frame.
struct RenderContext;

struct PrefectureStatisticsMapInputs {
    // The origin the data display projects with (the view gives the context's originX).
    int dataOriginX = 0;
};

// The background, the map and its data through Surrick (bound once by its binding; without it
// only the background appears); the window title goes into the context's report.
void DrawPrefectureStatisticsMap(const RenderContext& context, const PrefectureStatisticsMapInputs& inputs);
