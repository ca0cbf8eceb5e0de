#pragma once
// The place-name symbol settings (commands 33281, 33282): the class dialog on the symbol table,
// opened at the page of the last search's major class. OK keeps the colour switch and, when the
// dialog saved them, the symbols.
#include <string>

struct PlaceNameClasses;
struct PlaceNameSearchState;
struct RepaintState;

void EditPlaceSymbols(PlaceNameClasses& classes, RepaintState& repaint, const std::string& appDir,
                      const PlaceNameSearchState& search);
