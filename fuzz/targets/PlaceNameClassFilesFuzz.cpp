// The place-name class files as the map and the class dialog read them and the dialog saves them:
// the bytes become NpClrTbl.dat and NpSymbol.dat, every major class's section and the symbols
// are read, one changed cell is saved, and a save that was written must read back as the table
// it was given (the cells it did not change as the file held them).
#include "fuzz/support/FuzzScratch.h"
#include "userdata/PlaceNameClassFiles.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    vd::fuzz::writeApplicationFile("Fuzz/NpClrTbl.dat", data, size);
    vd::fuzz::writeApplicationFile("Fuzz/NpSymbol.dat", data, size);
    const std::string appDir = vd::fuzz::applicationFolderWin() + "Fuzz\\";
    for (int major = 0; major < 7; ++major)
        (void)ReadPlaceNameColours(appDir, major);
    const int major = size > 0 ? data[0] % 7 : 2;
    const int row = size > 1 ? data[1] % kColourRows : 3;
    const int position = size > 2 ? data[2] % kColourPositions : 1;
    const PlaceNameColourTable coloursRead = ReadPlaceNameColours(appDir, major);
    PlaceNameColourTable colours = coloursRead;
    colours[row][position] = static_cast<std::int16_t>(size > 3 ? data[3] % 11 - 1 : 4);
    if (SavePlaceNameColours(appDir, major, coloursRead, colours) && ReadPlaceNameColours(appDir, major) != colours)
        std::abort();

    const PlaceNameSymbolTable symbolsRead = ReadPlaceNameSymbols(appDir);
    PlaceNameSymbolTable symbols = symbolsRead;
    symbols[row % kSymbolRows][position % kSymbolColumns] = static_cast<std::int16_t>(size > 3 ? data[3] % 18 : 2);
    if (SavePlaceNameSymbols(appDir, symbolsRead, symbols) && ReadPlaceNameSymbols(appDir) != symbols)
        std::abort();
    return 0;
}
