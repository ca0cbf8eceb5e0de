/*
 * Lists the depth text files of a whole-degree square by building each path from its degrees, and
 * writes the status line shown while one of them is read.
 */
#include "submarine/depthmaps/DepthTextSquares.h"

#include "basemap/projection/SheetGrid.h"
#include "platform/dc/TextFit.h"
#include "submarine/depthmaps/DepthBlock.h"

namespace {

constexpr int kMinutesPerDegree = 60;

} // namespace

std::vector<std::string> DepthTextSquares(const std::string& depthFolder, const std::string& meshCode, int squares)
{
    const DepthMeshCode code = ParseDepthMeshCode(meshCode);
    // One degree south-west of the mesh: its south edge in whole degrees less one, likewise west.
    const int firstLatitude = (code.latitudeCode * kMeshHeightMinutes - kMeshHeightMinutes) / kMinutesPerDegree;
    const int firstLongitude = code.longitudeCode + kMeshFirstLongitudeDegree - 1;
    std::vector<std::string> paths;
    // Latitude is the outer loop, so the paths run west to east within each row, the southern row
    // first.
    for (int latitude = 0; latitude < squares; ++latitude)
        for (int longitude = 0; longitude < squares; ++longitude)
            paths.push_back(depthFolder + DepthTextFileName(firstLatitude + latitude, firstLongitude + longitude));
    return paths;
}

void WriteDepthReadingStatus(vd::Dc& dc, const std::string& path, int statusBase)
{
    constexpr int kLeft = 17, kEdgeGap = 2;
    const std::string text = "500mﾒｯｼｭ水深ﾃﾞｰﾀ(" + path + ")を入力中。しばらくお待ちください！";
    // The device's width in pixels; a value of 0 or less means the text is not fitted.
    const int width = dc.GetDeviceCaps(vd::HORZRES);
    dc.SetTextColor(vd::RGB(255, 0, 0));
    // The path is fitted to what remains after 17 pixels at the left and 2 at the right: a width
    // of 1024 leaves 1005.
    dc.TextOut(kLeft, statusBase - 22, width > 0 ? vd::pathFittingWidth(dc, text, width - kEdgeGap - kLeft) : text);
}
