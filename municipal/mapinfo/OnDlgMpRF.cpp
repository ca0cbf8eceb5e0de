// Surrick's map information export: the current elevation map described in a modal dialog.
#include "contracts/surrick.h"
#include "municipal/SurrickModule.h"
#include "municipal/mapinfo/MapInformationDialog.h"
#include "platform/ui/dialogs/TemplateRegistry.h"

// C-linkage export. Its thirteen numbers and seventeen texts go into the dialog's arrays in
// argument order, and every index CDlgMapInformation reads depends on that order. Moving one
// parameter shifts every later index.
extern "C" void OnDlgMpRF(int highest, int lowest, int userWest, int userSouth, int userEast, int userNorth,
                          int partWest, int partSouth, int partEast, int partNorth, int meshX, int meshY,
                          int meshVariant, std::string placeNameFile, std::string pointFile,
                          std::string textPictureFile, std::string mapSouthLatitude, std::string mapNorthLatitude,
                          std::string mapWestLongitude, std::string mapEastLongitude,
                          std::string partSouthWestLongitude, std::string partSouthWestLatitude,
                          std::string partNorthEastLongitude, std::string partNorthEastLatitude,
                          std::string mapFileKind, std::string meshCode, std::string mapName, std::string partText,
                          std::string mapText, std::string ownCorners)
{
    try {
        vd::ui::ModuleScope module(kSurrickModule);
        CDlgMapInformation dialog;
        // The order is highest and lowest elevation, the user range (west, south, east, north),
        // the part range in the same order, the mesh position x and y, then the 1 km variant.
        dialog.m_anValue = {highest, lowest, userWest, userSouth, userEast, userNorth, partWest,
                            partSouth, partEast, partNorth, meshX, meshY, meshVariant};
        // The texts are moved in because the parameters are by-value copies owned by this call.
        // The last text is the own-corners flag, compared against "0".
        dialog.m_astrText = {std::move(placeNameFile), std::move(pointFile), std::move(textPictureFile),
                             std::move(mapSouthLatitude), std::move(mapNorthLatitude), std::move(mapWestLongitude),
                             std::move(mapEastLongitude), std::move(partSouthWestLongitude),
                             std::move(partSouthWestLatitude), std::move(partNorthEastLongitude),
                             std::move(partNorthEastLatitude), std::move(mapFileKind), std::move(meshCode),
                             std::move(mapName), std::move(partText), std::move(mapText), std::move(ownCorners)};
        // The modal result is not used. Any exception is swallowed, so none leaves the C-linkage
        // boundary.
        dialog.DoModal();
    } catch (...) {
    }
}
