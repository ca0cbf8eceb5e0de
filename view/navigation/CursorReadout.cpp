/*
 * Small helpers for the view's cursor: a linear pixel-to-arc-second mapping for sheet maps, a
 * text-ordered frame test and the pick of a cell in a 3 x 3 block.
 */
#include "view/navigation/CursorReadout.h"

#include "basemap/projection/CoordinateText.h"
#include "basemap/projection/SheetGrid.h"

CursorTexts SheetCursorTexts(int x, int y, int north, int south, int east, int west, int pixelWidth,
                             int pixelHeight)
{
    int latitude = north;
    int longitude = west;
    if (pixelHeight > 0)
        latitude = static_cast<int>(north - double(y - 30) / pixelHeight * (north - south));
    if (pixelWidth > 0)
        longitude = static_cast<int>(west + double(x - 10) / pixelWidth * (east - west));
    return {SecondsToDms(latitude), SecondsToDms(longitude)};
}

bool CursorInsideFrame(const CursorTexts& cursor, const std::string& south, const std::string& north,
                       const std::string& west, const std::string& east)
{
    return cursor.latitude >= south && cursor.latitude <= north && cursor.longitude >= west &&
           cursor.longitude <= east;
}

int NeighbourCell(int x, int y, int sheets, double scaleX, double scaleY)
{
    if (scaleX <= 0 || scaleY <= 0)
        return -1;
    // Any sheet count other than 25 or 49 uses the factor 1.0.
    const double f = sheets == 25 ? 0.6 : sheets == 49 ? 0.42857143 : 1.0;
    const int column = static_cast<int>(f * (x - 10) / scaleX);
    const int row = static_cast<int>(f * (y - 30) / scaleY);
    // static_cast truncates toward zero, so a pixel just left of or above the origin would still
    // give column or row 0; the x < 10 and y < 30 tests exclude those pixels.
    if (column < 0 || column >= 3 * kSheetUnits || row < 0 || row >= 3 * kSheetUnits || x < 10 || y < 30)
        return -1;
    // Cells are numbered row by row: column block 2 in row block 1 gives cell 5.
    return column / kSheetUnits + 3 * (row / kSheetUnits);
}
