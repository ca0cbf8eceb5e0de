// The municipality of a 5-digit code, outlined and named in red on the plain map.
#include "basemap/drawing/DrawingGuard.h"
#include "contracts/surrick.h"
#include "municipal/SurrickModule.h"
#include "municipal/citysurface/MunicipalityRenderer.h"
#include "platform/ui/dialogs/TemplateRegistry.h"

// Unlike the plain entry, no prefectures are collected and no coastline folder is taken; the
// prefecture is read from the code itself, and no latitude band is set.
extern "C" void OnCitySurfaceSearch(vd::Dc* dc, int colourCode, int north, int west, int south, int east, int areaKind,
                                    int wideAreaMode, int areaSubMode, int spare, int wholeCountry, int fillFlag,
                                    int labelFlag, float originX, float originY, float scaleX, float scaleY,
                                    std::string area, std::string meshCode, std::string areaList,
                                    std::string furtherArea, std::string dataFolder, std::string boundaryFolder,
                                    std::string municipalityCode)
{
    GuardDrawing(dc, [&](vd::Dc& dc) {
        vd::ui::ModuleScope module(kSurrickModule);
        CMunicipalityRenderer r(dc);
        // Used as given, without the negation the plain entry applies for modes other than 3.
        r.m_nColourCode = colourCode;
        r.m_nNorth = north;
        r.m_nWest = west;
        r.m_nSouth = south;
        r.m_nEast = east;
        r.m_nAreaKind = areaKind;
        r.m_nWideAreaMode = wideAreaMode;
        r.m_nAreaSubMode = areaSubMode;
        r.m_nSpare = spare;
        // wholeCountry goes straight into the first prefecture flag.
        r.m_anPrefectureFlags[0] = wholeCountry;
        r.m_nFillFlag = fillFlag;
        r.m_nLabelFlags = labelFlag;
        r.m_fOriginX = originX;
        r.m_fOriginY = originY;
        r.m_fScaleX = scaleX;
        r.m_fScaleY = scaleY;
        // Only the part before '/' is kept; any flags after it are ignored here.
        r.m_strWideAreaName = area.substr(0, area.find('/'));
        r.m_strMeshCode = meshCode;
        r.m_strAreaList = areaList;
        r.m_strFurtherArea = furtherArea;
        r.m_strDataFolder = dataFolder;
        // The municipality code's first two characters choose the prefecture file, and its first
        // five match the areas.
        r.DrawSearchedMunicipality(boundaryFolder, municipalityCode);
    });
}
