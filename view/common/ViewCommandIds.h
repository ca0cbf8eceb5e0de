#pragma once
// The view's timers and the commands the view handles itself, shared by the view and the pieces
// that start, stop or send them.

// The view's timers, each with a period of 1000 ms.
inline constexpr int IDT_ALBUMPAGE = 1;    // automatic album play
inline constexpr int IDT_SLIDESHOW = 2;    // picture slide show
inline constexpr int IDT_AFTERPROGRAM = 3; // the wait after a program the view started

// Commands the view handles itself.
inline constexpr int ID_REDISPLAY_MAP = 32885;
inline constexpr int ID_ENLARGE_SHEET = 33153;
inline constexpr int ID_CREATE_ROUTE_MAP = 33157;
inline constexpr int ID_TEXT_FONT = 32883;
inline constexpr int ID_TRACKS = 33251;
inline constexpr int ID_ELEVATION_LEGEND = 33258;
inline constexpr int ID_ELEVATION_LEGEND_POPUP = 33259;
inline constexpr int ID_ALBUM_START = 33150;
inline constexpr int ID_ALBUM_STOP = 33152;
inline constexpr int ID_BUTTON_MEMO = 303; // the メモ button
inline constexpr int ID_PLACE_NAME_SEARCH = 33274;
inline constexpr int ID_PLACE_NAME_SEARCH_POPUP = 33276;
inline constexpr int ID_HIDE_PLACE_NAMES = 33279;
inline constexpr int ID_FIND_PLACE = 33266;
inline constexpr int ID_FIND_PLACE_POPUP = 33267;
inline constexpr int ID_FIND_SEARCH_RESULT = 33275;
inline constexpr int ID_FIND_SEARCH_RESULT_POPUP = 33278;
inline constexpr int ID_FIND_MUNICIPALITY = 32833;
inline constexpr int ID_SLIDE_SHOW_SETTINGS = 33151;
inline constexpr int ID_COPY_MAP = 33156;
inline constexpr int ID_ARROW_UP = 32784; // Up, Left, Right, Down: 32784 .. 32787
inline constexpr int ID_ARROW_DOWN = 32787;
inline constexpr int ID_FILE_PRINT_PREVIEW = 57609;
inline constexpr int ID_FILE_PRINT_TEXT = 57607;
inline constexpr int ID_PREFECTURE_DATA = 33286;
inline constexpr int ID_SHEET_MAP_TYPE = 32811;
inline constexpr int ID_JAPAN_MAP = 32810;
inline constexpr int ID_DATA_CHECK = 33158;
inline constexpr int ID_FEWER_SHEETS = 32821; // Page Down
inline constexpr int ID_MORE_SHEETS = 32822;  // Page Up
inline constexpr int ID_TINT_MAP = 33256;
