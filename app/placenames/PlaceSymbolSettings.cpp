/*
 * Copies the place-name symbol table and the colour-by-subclass switch into the class dialog and
 * runs it modally while the repaint state's layer-dialog flag is raised. On OK it copies the
 * switch back, and copies the symbols back only when the dialog reports them saved. A last-search
 * class of 3 opens page 2, and a class of 0 or above 7 opens page 2 as well.
 */
#include "app/placenames/PlaceSymbolSettings.h"

#include "app/document/RepaintState.h"
#include "app/placenames/PlaceNameSearchState.h"
#include "userdata/NaturalPlaceNamesDialog.h"
#include "userdata/PlaceNameClasses.h"

void EditPlaceSymbols(PlaceNameClasses& classes, RepaintState& repaint, const std::string& appDir,
                      const PlaceNameSearchState& search)
{
    CDlgNaturalPlaceNames dialog;
    dialog.m_strAppDir = appDir;
    // Search classes 1-7 open their page (7, public facilities, the second public part).
    dialog.m_nMajorClass = search.m_nGnpfValue3 > 0 && search.m_nGnpfValue3 <= 7 ? search.m_nGnpfValue3 - 1 : 2;
    // The dialog edits its own copy, so Cancel, or an OK without saved symbols, leaves the
    // classes' table as it was.
    for (int row = 0; row < kSymbolRows; ++row)
        for (int column = 0; column < kSymbolColumns; ++column)
            dialog.m_anSymbol[row][column] = classes.m_anSymbolSetting[row][column];
    dialog.m_bColourBySubclass = classes.m_bClassColours;
    repaint.m_bLayerDialogOpen = 1;
    if (dialog.DoModal() == vd::IDOK) {
        classes.m_bClassColours = dialog.m_bColourBySubclass;
        if (dialog.m_bSymbolsSaved == 1)
            for (int row = 0; row < kSymbolRows; ++row)
                for (int column = 0; column < kSymbolColumns; ++column)
                    classes.m_anSymbolSetting[row][column] = dialog.m_anSymbol[row][column];
    }
    // Lowered whatever the dialog answered, so the flag is up only while the dialog runs.
    repaint.m_bLayerDialogOpen = 0;
}
