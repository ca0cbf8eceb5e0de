// Surrick's elevation map file and display range export: the choice as one "|"-separated text,
// "" on cancel.
#include "contracts/surrick.h"
#include "municipal/SurrickModule.h"
#include "municipal/maprange/MapRangeDialog.h"
#include "platform/ui/dialogs/TemplateRegistry.h"

// Shows the map range dialog filled from the arguments and returns Result() on OK; the unnamed
// parameters are ignored.
extern "C" std::string OnMapPartSet(std::string meshSize, int kind, std::string meshFile, std::string sheetIndexPath,
                                    std::string sheetName, std::string blcmap5Folder, std::string folder250,
                                    std::string folder1kmElevation, std::string folder1kmMean, std::string rangeName,
                                    std::string clipWord, std::string, std::string, int use50m, int mapForm, int,
                                    int, int regionCode, float kmWidth, float kmHeight)
{
    // Any exception from building or running the dialog ends in the same empty text as a cancel.
    try {
        // The dialog is created and run only while this scope for Surrick's module lives, which is
        // the whole try block.
        vd::ui::ModuleScope module(kSurrickModule);
        CDlgMapRange dialog;
        dialog.m_strMeshSize = std::move(meshSize);
        dialog.m_nKind = kind;
        dialog.m_strMeshFile = std::move(meshFile);
        dialog.m_strSheetIndexPath = std::move(sheetIndexPath);
        dialog.m_strSheetName = std::move(sheetName);
        dialog.m_strPartIndexFolder = std::move(blcmap5Folder);
        dialog.m_str1kmElevationFlag = folder1kmElevation.empty() ? "off" : "on";
        dialog.m_str1kmMeanFlag = folder1kmMean.empty() ? "off" : "on";
        dialog.m_strFolder250 = std::move(folder250);
        dialog.m_strFolder1kmElevation = std::move(folder1kmElevation);
        dialog.m_strFolder1kmMean = std::move(folder1kmMean);
        // Only the text after the first colon is kept: "A:B:C" gives "B:C", and a name with no
        // colon is kept whole.
        const std::size_t colon = rangeName.find(':');
        dialog.m_strRangeName = colon == std::string::npos ? rangeName : rangeName.substr(colon + 1);
        // The clip word overrides whatever range name the colon split gave.
        if (clipWord == "クリップ")
            dialog.m_strRangeName = "地図ｸﾘｯﾌﾟ";
        dialog.m_nUse50m = use50m;
        dialog.m_nMapForm = mapForm;
        dialog.m_nRegionCode = regionCode;
        // The kilometre sizes are truncated toward zero: 12.9 becomes 12 and -0.5 becomes 0.
        dialog.m_nKmWidth = int(kmWidth);
        dialog.m_nKmHeight = int(kmHeight);
        // Result() is read only after OK, so a cancelled dialog always answers "".
        return dialog.DoModal() == vd::IDOK ? dialog.Result() : std::string();
    } catch (...) {
        return {};
    }
}
