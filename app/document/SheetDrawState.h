#pragma once
// What drawing a map changes: the frame drawn last, the block's cells and pixel sizes, the record
// placed last, the point record list, the hit and tip lists with their label layout, the tallies,
// a search's result-file lines, the current DIB, the data-source list's page and the settings a
// draw switches for a while. The view owns it: it lends it to a drawer for one draw (which writes
// nothing else; the document it reads is const), its pieces read and write it between draws, and
// a document command that reads it is handed it by the view. Its long lists are built when a draw
// first uses them.
#include "app/document/LazyArray.h"
#include "basemap/projection/OverviewPointPlacement.h"
#include "basemap/projection/SheetPointPlacement.h"
#include "platform/dc/Dib.h"
#include "platform/dc/GdiObjects.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SheetDrawState {
    // The visible frame's bounds (D.MMSS texts); the framed prefecture's name.
    std::string m_strFrameWest, m_strFrameSouth, m_strFrameEast, m_strFrameNorth;
    std::string m_strFrameName;
    // The overview's reference point and scale (1/10000 degree) and its second scale (its zoom).
    float m_fRefLatitude = 0;
    float m_fRefLongitude = 0;
    float m_fMapScale = 1;
    float m_fMapScaleY = 0;
    // How the overview drawn last places a place, as its coast is drawn (none before one is
    // drawn), for its marks, the pointer's read-out and a click; whether it draws the registered
    // points (not the route index), so that one registered by a click is seen where it was.
    std::optional<OverviewPointPlacement> m_overviewPointPlacement;
    bool m_bOverviewDrawsPoints = false;
    int m_nSourcePage = 0; // first data source listed in map mode 7
    int m_nSourcePageFlag = 0;

    // The sheet block drawn last: its origin corner (entries 2, 3, D.MMSS), its pixel size, the
    // panel below it, its south-west cell in arc-seconds, the cells' mesh codes and zooms.
    std::array<std::string, 4> m_astrSheetPosition;
    int m_nMapPixelWidth = 0;
    int m_nMapPixelHeight = 0;
    int m_nPanelTop = 0; // the block's bottom + 15
    int m_nBlockWestSec = 0, m_nBlockSouthSec = 0;
    std::array<std::string, 49> m_astrBlockMeshCode;
    float m_fWhiteZoomX = 1, m_fWhiteZoomY = 1;
    int m_nPaintState = 0;
    int m_nIndexMapFlag = 0;
    // The sheet map's frame in arc-seconds, for the pointer's read-out.
    int m_nFrameNorthSec = 0, m_nFrameSouthSec = 0, m_nFrameEastSec = 0, m_nFrameWestSec = 0;
    // How the sheet map drawn last places registered points (none before it placed any), for the
    // place a click on it stands for.
    std::optional<SheetPointPlacement> m_sheetPointPlacement;

    // Registered points: the list read for the frame ("999" after the last), how records are
    // placed (1 place names, 2 numbered points, 6 registered points), the density level the
    // placement admits (a draw takes it from the display settings and switches it), the sheet
    // maps' point scales and the records read by the last plain-list read.
    LazyArray<std::string, 5000> m_astrPointRecord;
    int m_nPointDrawKind = 1;
    int m_nPointLevel = 14;
    float m_fPointScaleX = 1;
    float m_fPointScaleY = 1;
    int m_nLastListCount = 0;
    // The record placed last: its fields, and where it fell (x -1: not drawn). The pointer's hover
    // takes its title and item word as the entry in hand.
    std::string m_strPlacedTitle;
    std::string m_strPlacedState; // the fourth field (item word), "" when it was a number
    std::string m_strPlacedValue; // the fourth field as read
    std::string m_strRecordLat, m_strRecordLon;
    int m_nPointX = -1;
    int m_nPointY = -1;

    // Registered points drawn last and where ("999" after the last), for the mouse's hit test;
    // drawn points by kind (text, other items, albums, web pages).
    LazyArray<std::string, 5000> m_astrHitRecord;
    LazyArray<std::int16_t, 5000> m_anHitX;
    LazyArray<std::int16_t, 5000> m_anHitY;
    std::array<int, 4> m_anKindTally{};
    // The site-name tips of the sheet map and its label layout.
    int m_nPlaceNameInMap = 0;
    LazyArray<std::string, 5000> m_astrSiteNameTip;
    LazyArray<int, 5000> m_anSiteNameTipX, m_anSiteNameTipY;
    int m_nSiteNameTipCount = 0;
    int m_nSheetLabelHeight = 12, m_nSheetLabelLineGap = 5, m_nSheetLabelGap = 4;
    int m_nSheetLabelOffsetX = 0, m_nSheetLabelOffsetY = 0, m_nSheetSymbolSize = 3;

    // The result-file lines of the search being drawn, one per entry kept, until the file is
    // written (kept apart from the entry, so that a "/" in a name cannot cut it).
    std::vector<std::string> m_astrResultFileLine;

    // The current DIB with its palette and size, the hill-shaded sheet's header and file.
    vd::Dib m_hDib;
    vd::Palette m_pDibPalette;
    int m_nDibWidth = 0;
    int m_nDibHeight = 0;
    std::array<std::uint8_t, 54> m_abyBmpHeader{};
    std::string m_strReliefFile;

    // The kind and format word of the track being drawn: each track draw starts from the track
    // settings', a list entry's file name switches the kind and a "trk" header the format.
    std::string m_strDrawnTrackKind;
    std::string m_strDrawnTrackFormat;
};
