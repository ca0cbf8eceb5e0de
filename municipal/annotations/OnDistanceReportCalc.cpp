// OnDistanceReportCalc: one label on the map with the distance between two places and a
// gradient, slope angle or length before it.
#include "basemap/drawing/DrawingGuard.h"
#include "contracts/surrick.h"
#include "municipal/SurrickText.h"
#include "municipal/annotations/DistanceLabel.h"

namespace {

// Height passed to MapFont before fontReduction is subtracted: fontReduction 3 gives a font of
// height 10.
constexpr int kReportFontHeight = 13;
// The text is drawn this many pixels below labelY.
constexpr int kTextDrop = 9;

} // namespace

extern "C" void OnDistanceReportCalc(vd::Dc* dc, int fontReduction, int labelMode, int textColour,
                                     int backgroundFlag, int labelX, int labelY, float longitude1, float latitude1,
                                     double value, std::string longitude2, std::string latitude2)
{
    GuardDrawing(dc, [&](vd::Dc& dc) {
        // The first place comes as float DMS values and the second as DMS text; both are turned
        // into degrees before the distance in kilometres is taken.
        const double km = surrick::DistanceKm(surrick::DmsFloatDegrees(longitude1), surrick::DmsFloatDegrees(latitude1),
                                              surrick::DmsTextDegrees(longitude2), surrick::DmsTextDegrees(latitude2));
        const std::optional<std::string> label = surrick::DistanceLabelText(labelMode, value, km);
        // With no label text nothing is selected or changed, so there is nothing to restore.
        if (!label)
            return;
        const vd::Font font = surrick::MapFont(kReportFontHeight - fontReduction, surrick::kGothicFace);
        const vd::Font callerFont = dc.SelectObject(font);
        // Codes 0 to 3 pick black, red, blue and white; any other code keeps the context's current
        // text colour.
        switch (textColour) {
        case 0: dc.SetTextColor(vd::RGB(0, 0, 0)); break;
        case 1: dc.SetTextColor(vd::RGB(255, 0, 0)); break;
        case 2: dc.SetTextColor(vd::RGB(0, 0, 255)); break;
        case 3: dc.SetTextColor(vd::RGB(255, 255, 255)); break;
        default: break;
        }
        // With flag 0 the text is drawn without filling its cell, and afterwards the mode is set
        // to opaque rather than to the caller's own mode.
        if (backgroundFlag == 0)
            dc.SetBkMode(vd::TRANSPARENT);
        dc.TextOut(labelX, labelY + kTextDrop, *label);
        dc.SelectObject(callerFont);
        // Text colour goes back to black, whatever colour the caller had.
        dc.SetTextColor(vd::RGB(0, 0, 0));
        if (backgroundFlag == 0)
            dc.SetBkMode(vd::OPAQUE);
    });
}
