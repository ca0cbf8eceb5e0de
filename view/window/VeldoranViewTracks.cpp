// The tracks command: the track file dialog, then the map where the track starts (or the map
// shown) with the chosen tracks drawn.
#include "app/document/MapDisplayMode.h"
#include "view/window/VeldoranView.h"

#include "app/document/VeldoranDoc.h"
#include "app/tracks/TrackSettings.h"

void CVeldoranView::OnTracks()
{
    CVeldoranDoc& doc = *m_pDoc;
    // A dialog result of -1 returns at once, before any track setting or the map is touched.
    if (RunTrackDialog(doc.tracks, doc.repaint) == -1)
        return;
    // Looks the shown sheet up again by its name in the sheet index, puts the main-map mode back
    // and asks for a repaint.
    const auto showSheetAgain = [&doc, this] {
        doc.FindSheetByName(doc.position.m_strMapName, doc.folders.m_strSheetIndexFile);
        doc.repaint.m_nMapDisplayMode = map_display::kMainMap;
        InvalidateView();
    };
    // With the track list off, every selection slot goes to -1 and the display and file name are
    // cleared before the sheet is shown again.
    if (doc.tracks.m_bTrackList == 0) {
        doc.tracks.m_anTrackSelected.fill(-1);
        doc.tracks.m_nTrackDisplay = 0;
        doc.tracks.m_strTrackFile.clear();
        showSheetAgain();
        return;
    }
    if (doc.tracks.m_strTrackFile.empty())
        doc.tracks.m_nTrackDisplay = 0;
    if (doc.tracks.m_nTrackDisplay != 1)
        return;
    doc.repaint.m_strLayerWord = "RESTART";
    if (doc.tracks.m_strTrackStartMap == "NOW") {
        showSheetAgain();
        return;
    }
    DescribeTrackFile(doc.tracks);
    const std::string& latitude = doc.tracks.m_astrWork50A[0];
    const std::string& longitude = doc.tracks.m_astrWork50A[1];
    // Both coordinates empty leave the map where it is; otherwise ShowSheetAt takes the longitude
    // first.
    if (latitude.empty() && longitude.empty()) {
        InvalidateView(false);
        return;
    }
    doc.ShowSheetAt(longitude, latitude);
    InvalidateView(true);
}
