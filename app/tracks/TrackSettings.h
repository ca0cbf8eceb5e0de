#pragma once
// The GPS track settings: the track file dialog over them, and the sheet where the described
// track starts (Dovanne's OnTrackStartMapModule).
#include "app/document/RepaintState.h"
#include "userdata/TrackSelection.h"

// The south-west corner of the sheet where the described track starts, into m_astrWork50A
// entries 0 (latitude) and 1 (longitude); both empty when unknown.
void DescribeTrackFile(TrackSelection& tracks);
// The track file dialog over the track settings (the dialog flag set while it is up): 1 after
// OK, -1 otherwise.
int RunTrackDialog(TrackSelection& tracks, RepaintState& repaint);
