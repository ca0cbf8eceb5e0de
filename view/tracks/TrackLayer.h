#pragma once
// The GPS tracks over the sheet maps, at the context's origin: the current track, or each chosen
// track of the track list, through Dovanne's OnTrackDrawModule (bound once by its binding; a
// missing one draws nothing). The lent frame keeps the kind and format of the track drawn last
// and the point columns of a "trk" header.
struct RenderContext;

void DrawTrackLayer(const RenderContext& context);
