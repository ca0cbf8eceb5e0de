/*
 * Copies the colour and symbol tables read from the application folder into the place-name
 * classes, keeping the colours as one flat list.
 */
#include "app/placenames/PlaceNameClassTables.h"

#include "userdata/PlaceNameClassFiles.h"

void LoadPlaceNameColours(PlaceNameClasses& classes, const AppFolders& folders, int classIndex)
{
    const PlaceNameColourTable colours = ReadPlaceNameColours(folders.m_strAppDir, classIndex);
    // Row r, column c of the colours goes to index r * kColourPositions + c, so each row's colours
    // sit side by side.
    for (int row = 0; row < kColourRows; ++row)
        for (int column = 0; column < kColourPositions; ++column)
            classes.m_anClassColour[static_cast<std::size_t>(row * kColourPositions + column)] = colours[row][column];
}

void LoadPlaceNameSymbols(PlaceNameClasses& classes, const AppFolders& folders)
{
    const PlaceNameSymbolTable symbols = ReadPlaceNameSymbols(folders.m_strAppDir);
    for (int row = 0; row < kSymbolRows; ++row)
        for (int column = 0; column < kSymbolColumns; ++column)
            classes.m_anSymbolSetting[row][column] = symbols[row][column];
}
