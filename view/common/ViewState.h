#pragma once
// The state of the screen that the view and its pieces share: the client size the last repaint
// found, the picture and tip state, the saved patch corner, the album and slide-show play, the
// text pages, the registered-point symbols and the drag overview's corner. The view holds it
// and lends it through ViewFrame::State(); state that one piece alone uses lives in that piece.
#include <string>

// The tip states of ViewState::m_nPictureState: none shown, and a name tip shown over the patch
// saved under it.
inline constexpr int kNoTip = 1;
inline constexpr int kTipShown = -999;

struct ViewState {
    // The client size found by the last repaint, and the map's origin in it.
    int m_nSavedWidth = 1;
    int m_nSavedHeight = 1;
    int m_nMapOriginX = 10;
    int m_nMapOriginY = 30;
    int m_nLastMapState = 999;
    int m_nFirstPaint = -999;
    bool m_bStartDataChecked = false; // a missing folder or sheet index was reported (once a run)
    int m_nViewFrameKind = 2;         // the frame kind of the last main map
    int m_nGuideMapShown = 0;         // 1 once a guide map was chosen from the 絵地図 menu
    int m_nDragState = 9999;

    // The picture and tip state (1, -999, -8888), the corner of the saved patch under a tip, the
    // status text and the mouse button's state.
    int m_nPictureState = 1;
    int m_nSavedX = 0;
    int m_nSavedY = 0;
    // The mark whose name tip is on screen while the state is -999 (a registered point or a route's
    // point of the hit list, or a site name, by its place in its list): a pointer moved straight
    // onto another mark takes the tip to that one.
    struct TipMark {
        enum Kind { kNone, kDrawnPoint, kSiteName } kind = kNone;
        int index = -1;
        bool operator==(const TipMark&) const = default;
    };
    TipMark m_tipMark;
    std::string m_strStatusNote;
    std::string m_strMouseButtonState;

    // Pages: printing, the page scroll bar's last position, the text page and the entry and map
    // name the page belongs to.
    int m_nPrintState = 1;
    int m_nPagePos = -1;
    int m_nTextPageState = 0;
    std::string m_strSavedEntryParam;
    std::string m_strSavedMapName;
    std::string m_strBlankLine;

    // The album play and the slide show: the page, its interval and the timer counters.
    std::string m_strPlayMode = "AUTO";
    std::string m_strPlayKind; // "ALBUM" while an album item plays
    int m_nAlbumPlayOption = 3;
    int m_nPageInterval = 5;
    int m_nPageIndex = 0;
    int m_nAlbumTicks = 0;
    int m_nSlideTicks = 0;
    int m_nAlbumState = 0;
    int m_nRoutePointCount = 0;
    bool m_bSlideTimerRunning = false;
    bool m_bAfterProgramTimerRunning = false;
    std::string m_strShowSeconds = "on";
    std::string m_strJpgInSlide = "on";
    int m_nSlideSize = 2;
    std::string m_strSlideMemo = "ON";
    std::string m_strSlideLocator;
    std::string m_strBrowser;      // the program of web pages; empty: the desktop's
    std::string m_strSlidePicture; // the picture and caption file of the current slide
    std::string m_strSlideCaption;
    int m_nSlideProgram = 0; // the handle of the slide's viewer, 0 when none runs

    // The registered points' symbols.
    int m_nSymbolScheme = 0;
    int m_nSelectedSymbolScheme = -1;

    // The drag overview's circle and the sheet corner under it (the circle writes, the mouse reads).
    std::string m_strDragShape;
    bool m_bRouteDragPrompt = false; // the prompt of a route traced by a drag stands on the bottom line
    std::string m_strDragCornerLon;
    std::string m_strDragCornerLat;
};
