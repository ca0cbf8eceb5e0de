/*
 * Maps a search hit's three class codes to a symbol kind and colour type. It flattens (major,
 * middle) into the symbol table and (middle, minor) into the class colour table, and checks each
 * flat index against that table's size before reading.
 */
#include "view/placenames/PlaceNameSymbols.h"

#include "userdata/PlaceNameClasses.h"

namespace {

constexpr long long kSymbolColumns = 20;
constexpr long long kColourColumns = 55;
constexpr int kOutsideSymbol = 9;

} // namespace

NameSymbol SymbolOfClasses(const PlaceNameClasses& tables, int majorClass, const std::array<int, 3>& classes)
{
    // Row-major flat index, for example classes {2, 3, 4} give 2 * 20 + 3 = 43, which reads
    // symbols[2][3].
    const long long symbolAt = classes[0] * kSymbolColumns + classes[1];
    const auto& symbols = tables.m_anSymbolSetting;
    // The whole two-dimensional table's element count, so the check below bounds the flat index
    // rather than each class on its own.
    const long long symbolCount = static_cast<long long>(sizeof(symbols) / sizeof(symbols[0][0]));
    const int kind = symbolAt >= 0 && symbolAt < symbolCount
                         ? symbols[symbolAt / kSymbolColumns][symbolAt % kSymbolColumns]
                         : kOutsideSymbol;
    // With class colouring off, the middle and minor codes are never used.
    if (tables.m_bClassColours != 1)
        return {kind, 0, -1};
    // Classes {2, 3, 4} give 3 * 55 + 4 = 169.
    const long long colourAt = classes[1] * kColourColumns + classes[2];
    const int type = colourAt >= 0 && colourAt < static_cast<long long>(tables.m_anClassColour.size())
                         ? tables.m_anClassColour[std::size_t(colourAt)]
                         : 0;
    return {kind, type, majorClass};
}
