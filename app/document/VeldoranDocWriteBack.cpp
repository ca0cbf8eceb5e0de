// The settings of the run, written back to the profile when the document is destroyed. Several
// windows may share the profile: a setting this run left as it started with is written as read,
// so the change another window made to it meanwhile stays.
#include "app/document/VeldoranDoc.h"

#include "app/document/ProfileStoreWriter.h"
#include "platform/text/Format.h"

CVeldoranDoc::~CVeldoranDoc()
{
    // The picture is released before the settings are written.
    entry.m_bmpPicture = vd::Dib();
    // The writer is given the settings read at start, so it can tell which values this run
    // changed. commit runs only after every setting has been handed to it.
    ProfileStoreWriter profile(m_settingsAtStart);
    WriteSettingsBack(profile);
    profile.commit();
}

void CVeldoranDoc::WriteSettingsBack(ProfileWriter& profile) const
{
    // The regions only when the registration flow edited them.
    WriteSettings(profile, registered.m_nDivisionEdited == 1);
}

// Writes to the System, LastData and City sections, and to Division when withRegions is true. The
// key strings are the profile's entry names, so changing a key's spelling writes a different
// entry.
void CVeldoranDoc::WriteSettings(ProfileWriter& profile, bool withRegions) const
{
    const char* const system = "System";
    const char* const lastData = "LastData";
    const char* const city = "City";

    // Frame 3 is not one to start with.
    profile.writeInt(lastData, "MapFrame", position.m_nMapFrame == 3 ? 1 : position.m_nMapFrame);
    profile.writeString(lastData, "MapName", position.m_strMapName);
    profile.writeString(lastData, "District", position.m_strDistrict);

    if (withRegions) {
        // Regions 0 to 5 each write five strings under keys such as Div0, swY0, swX0, neY0 and
        // neX0.
        for (int n = 0; n < 6; ++n) {
            profile.writeString("Division", vd::format("Div%d", n), registered.m_astrDivName[n]);
            profile.writeString("Division", vd::format("swY%d", n), registered.m_astrDivSwY[n]);
            profile.writeString("Division", vd::format("swX%d", n), registered.m_astrDivSwX[n]);
            profile.writeString("Division", vd::format("neY%d", n), registered.m_astrDivNeY[n]);
            profile.writeString("Division", vd::format("neX%d", n), registered.m_astrDivNeX[n]);
        }
    }

    // The departure coordinates are kept as whole numbers, truncated toward zero.
    profile.writeString(city, "Depature", spec.m_strDepature);
    // The cast drops the fraction: 35.9 is saved as 35, and -0.5 as 0.
    profile.writeInt(city, "yd", static_cast<int>(spec.m_dDepLatDeg));
    profile.writeInt(city, "ym", static_cast<int>(spec.m_dDepLatMin));
    profile.writeInt(city, "xd", static_cast<int>(spec.m_dDepLonDeg));
    profile.writeInt(city, "xm", static_cast<int>(spec.m_dDepLonMin));

    profile.writeString(system, "szTextAppeard", environment.m_strTextAppear);
    profile.writeInt(system, "SymbolSize", spec.m_nSymbolSize);
    profile.writeInt(lastData, "MapFigure", position.m_nMapFigure);
    profile.writeInt(lastData, "PaletteNo", colours.m_nPaletteNo);
    profile.writeInt(lastData, "ColorStep", colours.m_nColorStep);
    profile.writeInt(lastData, "CstlnColor", colours.m_nCstlnColor);
    profile.writeInt(lastData, "PrfCstClr", colours.m_nPrfCstClr);
    profile.writeInt(lastData, "Lake", spec.m_nLake);
    profile.writeInt(lastData, "Reservoir", spec.m_nReservoir);
    profile.writeInt(lastData, "MapBoundary", spec.m_nMapBoundary);
    profile.writeInt(lastData, "LinkPoint", spec.m_nLinkPoint);
    profile.writeInt(system, "SiteNameDisplay", spec.m_nSiteNameDisplay);
    profile.writeInt(system, "SiteNamePopup", spec.m_nSiteNamePopup);
    profile.writeInt(system, "DataSouce", registered.m_nDataSource);
    profile.writeString(system, "DataFileTitle", registered.m_strDataFileTitle);
    profile.writeInt(system, "PointDisplayFlag", spec.m_nPointDisplayFlag);
    profile.writeInt(lastData, "MapMode", position.m_nMapMode);
    profile.writeInt(system, "PicturePositon", environment.m_nPicturePosition);
    profile.writeInt(system, "Screen", environment.m_nScreen);
    profile.writeInt(system, "PrfMpData", environment.m_nPrfMpData);
    profile.writeInt(system, "MapPjctn", position.m_nMapPjctn);
    profile.writeString(system, "Submarine", folders.m_strSubmarineDir);
    // The background colour is stored as three separate channel integers, taken apart with
    // GetRValue, GetGValue and GetBValue.
    profile.writeInt(system, "BkGrndR", vd::GetRValue(colours.m_crBackground));
    profile.writeInt(system, "BkGrndG", vd::GetGValue(colours.m_crBackground));
    profile.writeInt(system, "BkGrndB", vd::GetBValue(colours.m_crBackground));
    profile.writeInt(system, "MouseDrag", pointer.m_nMouseDrag);
    profile.writeInt(system, "MapProjection", position.m_nMapProjection);
    profile.writeInt(system, "ClipIndexMap", position.m_nClipIndexMap);
    profile.writeString(system, "StartWhiteMap", environment.m_strStartWhiteMap);
}
