/*
 * Moves the track settings in and out of the track file dialog and asks the Dovanne library for
 * the sheet where a track starts. DescribeTrackFile normalises a D'M'S start point to DMS and
 * splits the library's "latitude/longitude" answer. RunTrackDialog applies the renumbering from
 * removed files even on cancel. On OK it records a newly chosen track in the title history, whose
 * end is marked by a "999" entry.
 */
#include "app/tracks/TrackSettings.h"

#include "contracts/bindings/DovanneExports.h"
#include "platform/text/Cp932Text.h"
#include "userdata/TrackFilesDialog.h"

#include <algorithm>

namespace {

constexpr int kTitleLimit = 64;

// Takes the word by reference: "AtlasRD" is rewritten to "log" in the caller's string, while 5 is
// still answered.
int FormatNumber(std::string& format)
{
    if (format == "DMS")
        return 1;
    if (format == "DMM")
        return 2;
    if (format == "DEG")
        return 3;
    if (format == "MapFan(ROT)")
        return 4;
    if (format == "AtlasRD") {
        format = "log";
        return 5;
    }
    return 0; // the library answers "/" for it: no sheet
}

// "35,40,12,139,45,30" (D'M'S) as the DMS point "N354012.0 E1394530.0".
std::string DmsPointOfDegreesMinutesSeconds(const std::string& o)
{
    // Reads fixed columns, so every field must be zero-padded to two digits, or three for
    // longitude degrees, with one separator between; a shorter field shifts all later ones.
    return "N" + vd::cp932Mid(o, 0, 2) + vd::cp932Mid(o, 3, 2) + vd::cp932Mid(o, 6, 2) + ".0 E" +
           vd::cp932Mid(o, 9, 3) + vd::cp932Mid(o, 13, 2) + vd::cp932Mid(o, 16, 2) + ".0";
}

} // namespace

void DescribeTrackFile(TrackSelection& tracks)
{
    // Cleared first so that every early return leaves both empty.
    tracks.m_astrWork50A[0].clear();
    tracks.m_astrWork50A[1].clear();
    if (tracks.m_strTrackStartPoint.empty())
        return;
    // Written back to the settings, so later calls already see the DMS point and word.
    if (tracks.m_strTrackFormat == "D'M'S") {
        tracks.m_strTrackStartPoint = DmsPointOfDegreesMinutesSeconds(tracks.m_strTrackStartPoint);
        tracks.m_strTrackFormat = "DMS";
    }
    const int number = FormatNumber(tracks.m_strTrackFormat);
    auto* startMap = Dovanne().OnTrackStartMapModule.fn;
    if (!startMap)
        return;
    const std::string corner = startMap(tracks.m_strTrackStartPoint, tracks.m_strTrackFormat, number);
    // Text before the first '/' goes to entry 0 and text after it to entry 1; an answer with no
    // '/' goes wholly into entry 0.
    const std::size_t slash = corner.find('/');
    tracks.m_astrWork50A[0] = corner.substr(0, slash);
    tracks.m_astrWork50A[1] = slash == std::string::npos ? std::string() : corner.substr(slash + 1);
}

int RunTrackDialog(TrackSelection& tracks, RepaintState& repaint)
{
    CDlgTrackFiles dialog;
    dialog.m_strTrackFile = tracks.m_strTrackFile;
    dialog.m_bShowTracks = tracks.m_nTrackDisplay;
    dialog.m_nTrack = tracks.m_nTrackCurrent;
    dialog.m_bScaleShown = tracks.m_bTrackScaleShown;
    dialog.m_nScaleKm = tracks.m_nTrackScaleKm;
    dialog.m_nSelectedPos = tracks.m_nTrackSelectedPos;
    dialog.m_strStartMap = tracks.m_strTrackStartMap;
    // Copies up to and including the first -1, which ends the list.
    for (std::size_t i = 0; i < tracks.m_anTrackSelected.size(); ++i) {
        dialog.m_anSelected[i] = tracks.m_anTrackSelected[i];
        if (tracks.m_anTrackSelected[i] == -1)
            break;
    }

    repaint.m_bDialogOpen = 1;
    const int answer = dialog.DoModal();
    repaint.m_bDialogOpen = 0;

    // A registered file removed inside the dialog renumbered the chosen tracks; that holds
    // whether the dialog ends with OK or not.
    if (!dialog.m_anRemovedTracks.empty()) {
        tracks.m_anTrackSelected = dialog.m_anSelected;
        // A position at or past the title count is ignored. An earlier one is removed by moving
        // the entries after it down one, including the "999" end entry at the count. With count 3
        // and position 1, entries 2 and 3 move to 1 and 2, and the count becomes 2.
        for (const int position : dialog.m_anDroppedPositions) {
            if (position >= tracks.m_nTrackTitleCount)
                continue;
            std::move(tracks.m_astrTrackHistory.begin() + position + 1,
                      tracks.m_astrTrackHistory.begin() + tracks.m_nTrackTitleCount + 1,
                      tracks.m_astrTrackHistory.begin() + position);
            --tracks.m_nTrackTitleCount;
        }
        if (tracks.m_nTrackSelectedPos > tracks.m_nTrackTitleCount)
            tracks.m_nTrackSelectedPos = 0;
        // A current track equal to a removed number becomes -1, and one above it drops by one:
        // current 5 with 3 removed becomes 4.
        for (const int removed : dialog.m_anRemovedTracks)
            tracks.m_nTrackCurrent =
                tracks.m_nTrackCurrent == removed ? -1 : tracks.m_nTrackCurrent - (tracks.m_nTrackCurrent > removed);
        tracks.m_bTrackList = tracks.m_anTrackSelected[0] != -1 ? 1 : 0;
    }
    // Cancel keeps the renumbering above but none of the dialog's other values.
    if (answer != vd::IDOK)
        return -1;

    tracks.m_nTrackDisplay = dialog.m_bShowTracks;
    tracks.m_strTrackFile = dialog.m_strTrackFile;
    tracks.m_strTrackFormat = dialog.m_strFormat;
    tracks.m_strTrackKind = dialog.m_strKind;
    tracks.m_strTrackStartPoint = dialog.m_strStartPoint;
    tracks.m_bTrackScaleShown = dialog.m_bScaleShown;
    tracks.m_nTrackScaleKm = dialog.m_nScaleKm;
    tracks.m_strTrackStartMap = dialog.m_strStartMap;
    const int n = dialog.m_nTrack;
    // No track chosen: the count and current track are cleared, but the selection array is left as
    // it is.
    if (n == -1) {
        tracks.m_nTrackTitleCount = 0;
        tracks.m_nTrackCurrent = -1;
        tracks.m_bTrackList = 0;
        return 1;
    }
    if (n == tracks.m_nTrackCurrent) {
        tracks.m_nTrackSelectedPos = dialog.m_nSelectedPos;
    } else {
        // A new track goes at the history's end. With count 2 it is stored at index 2, the
        // selected position becomes 3, the count 3, and entry 3 is set to "999".
        const std::size_t count = std::size_t(tracks.m_nTrackTitleCount);
        tracks.m_nTrackCurrent = n;
        tracks.m_anTrackSelected[count] = n;
        tracks.m_astrTrackHistory[count] = dialog.m_strTitle;
        tracks.m_nTrackSelectedPos = tracks.m_nTrackTitleCount + 1;
        tracks.m_nTrackTitleCount = std::min(tracks.m_nTrackTitleCount + 1, kTitleLimit);
        tracks.m_astrTrackHistory[std::size_t(tracks.m_nTrackTitleCount)] = "999";
    }
    tracks.m_bTrackList = tracks.m_anTrackSelected[0] != -1 ? 1 : 0;
    return 1;
}
