#pragma once
// The place-name and public-facility search: the request the search command keeps from the
// search dialog's answer and the results of the search drawn last. The command writes the
// request; the sheet map's draw reads it and reports what it found (SearchDrawn), which the view
// takes in after the draw; the hide command clears the results.
#include "app/document/LazyArray.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

// What drawing a search reports: its results and the major class its symbols were sized by
// (public facilities always use 7).
struct SearchDrawn {
    int listed = 0, drawn = 0, found = 0;
    LazyArray<std::string, 30000> records;
    LazyArray<std::array<std::int16_t, 3>, 30000> kinds;
    int majorClass = -1;
    bool stopped = false; // the end of the program stopped the search part-way
};

struct PlaceNameSearchState {
    // The table the last search read: 0 place names, 1 public facilities, -1 none yet.
    int m_nPlaceNameLayer = -1;

    // The request in the order of the search dialog's answer: kind (-1 before the first search,
    // 0 place names, 1 public facilities), file mode, file format, three class codes, prefecture
    // index, display mode, text size, shown tab; output file, three class names, government
    // code, prefecture code and name; the contained text.
    int m_nGnpfValue0 = -1, m_nGnpfValue1 = 1, m_nGnpfValue2 = 2, m_nGnpfValue3 = -1, m_nGnpfValue4 = -1;
    int m_nGnpfValue5 = -1, m_nGnpfValue6 = -1, m_nGnpfValue7 = 0, m_nGnpfValue8 = 0, m_nGnpfValue9 = 0;
    std::string m_strGnpfText0, m_strGnpfText1, m_strGnpfText2, m_strGnpfText3, m_strGnpfText4, m_strGnpfText5,
        m_strGnpfText6;
    std::string m_strGnpfRest;
    std::string m_strPlaceNameState; // "GNPF": the next main-map repaint draws the search hits

    // The results: listed, drawn and found; the entries (name, latitude and longitude D.MMSS,
    // "999" after the last) and their three class codes.
    int m_nResultCount = 0, m_nResultDrawn = 0, m_nResultTotal = 0;
    LazyArray<std::string, 30000> m_astrPlaceRecord;
    LazyArray<std::array<std::int16_t, 3>, 30000> m_anResultKind;

    // A search drawn: its results become the kept ones, the request is done (the result file
    // written once) and the major class is the one the symbols used.
    void TakeDrawnSearch(SearchDrawn&& drawn)
    {
        m_nResultCount = drawn.listed;
        m_nResultDrawn = drawn.drawn;
        m_nResultTotal = drawn.found;
        m_astrPlaceRecord = std::move(drawn.records);
        m_anResultKind = std::move(drawn.kinds);
        m_nGnpfValue3 = drawn.majorClass;
        m_strPlaceNameState.clear();
        m_strGnpfText0.clear();
    }
};
