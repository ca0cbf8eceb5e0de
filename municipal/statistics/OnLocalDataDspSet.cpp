// Surrick's statistics display settings: the dialog run for the program's statistics map.
#include "contracts/surrick.h"
#include "municipal/SurrickModule.h"
#include "municipal/statistics/StatisticsDisplayDialog.h"
#include "platform/ui/dialogs/TemplateRegistry.h"

// Runs the display settings dialog with the caller's current settings and returns its Result()
// string. Any exception thrown while the dialog runs gives an empty string, the same as a
// cancelled dialog.
extern "C" std::string OnLocalDataDspSet(int show, int graticule, int dataType, int colour, int borders,
                                         int borderColour, int kind, int catalogueIndex, int background,
                                         int choropleth, int classCount, std::string dataName,
                                         std::string dataFile, std::string dataFolder, std::string editor)
{
    try {
        vd::ui::ModuleScope module(kSurrickModule);
        CDlgLocalDataDsp dialog;
        dialog.m_nShow = show;
        dialog.m_nGraticule = graticule;
        dialog.m_nDataType = dataType;
        dialog.m_nColour = colour;
        // A borders value above 1 is divided by ten, so 10 becomes 1, while 0, 1 and negatives
        // pass unchanged. A value such as 25 becomes 2, which the check box shows as unchecked.
        dialog.m_nBorders = borders > 1 ? borders / 10 : borders;
        dialog.m_nBorderColour = borderColour;
        dialog.m_nKind = kind;
        dialog.m_nCatalogueIndex = catalogueIndex;
        dialog.m_nBackground = background;
        dialog.m_nChoropleth = choropleth;
        dialog.m_nClassCount = classCount;
        dialog.m_strDataName = std::move(dataName);
        dialog.m_strDataFile = std::move(dataFile);
        dialog.m_strDataFolder = std::move(dataFolder);
        dialog.m_strEditor = std::move(editor);
        dialog.DoModal();
        // Read while the dialog object still lives; the result is empty unless the user ended the
        // dialog with OK.
        return dialog.Result();
    } catch (...) {
        return {};
    }
}
