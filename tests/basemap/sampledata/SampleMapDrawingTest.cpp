// The base map drawn from the bundled sample data.
#include "basemap/files/OutlinePolylineFile.h"
#include "basemap/projection/AlbersProjection.h"
#include "basemap/projection/SansonProjection.h"
#include "contracts/dovanne.h"
#include "platform/dc/ImageDc.h"
#include "platform/dc/RecordingDc.h"
#include "platform/fs/PathResolver.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

namespace {

// Same Windows-form path as the reader tests, with the coast folder and a trailing backslash
// appended.
std::string CoastFolder() { return vd::toWindowsPath(vd::test::sampleDataDir()).value_or("") + "\\Coast_JB\\"; }

double Length(vd::Point a, vd::Point b) { return std::hypot(double(a.x - b.x), double(a.y - b.y)); }

// The longest segment between neighbouring points of one line of the file inside the overview's
// Japan area, as projected.
double LongestRealSegment(const std::string& name, const std::function<PixelPoint(int, int)>& project)
{
    const auto records = ReadOutlinePolylineFile(CoastFolder() + name);
    EXPECT_TRUE(records.has_value());
    double longest = 0;
    const OutlineRecord* previous = nullptr;
    for (const auto& r : records.value_or(std::vector<OutlineRecord>{})) {
        // Points beyond these latitude and longitude bounds are dropped, as are pen-up records.
        const bool kept = !r.isPenUp() && r.latitude <= 500000 && r.longitude >= 1150000;
        if (kept && previous) {
            const PixelPoint a = project(previous->latitude, previous->longitude);
            const PixelPoint b = project(r.latitude, r.longitude);
            longest = std::max(longest, Length({a.x, a.y}, {b.x, b.y}));
        }
        // Any dropped record breaks the chain, so no measured segment spans a pen-up or leaves the
        // bounds; the result is the longest segment the file itself joins.
        previous = kept ? &r : nullptr;
    }
    return longest;
}

// Draws the Japan map in the given mode. Every recorded segment in each file's pen colour must be
// no longer than the longest real segment of that file, projected the same way. A longer one would
// join points that are not neighbours in the file. Requiring more than 500 segments per colour
// keeps the check from passing on an empty drawing.
void ExpectNoStraySegment(int mode, const std::function<PixelPoint(int, int)>& project)
{
    vd::RecordingDc dc({1400, 1400, true});
    // Modes below 2 get scale 200 and the others 6000, the values the projections in the test
    // below are built with.
    OnJapanCoastLineDraw(&dc, mode, 1, 1, 700, 500, 1, 380000.f, 1370000.f, mode < 2 ? 200.f : 6000.f, CoastFolder());
    const struct { const char* file; vd::COLORREF colour; } files[] = {{"BN_JMAPA.DAT", vd::RGB(0, 0, 0)},
                                                                        {"FEBORDER.DAT", vd::RGB(255, 128, 0)}};
    for (const auto& f : files) {
        const double longest = LongestRealSegment(f.file, project);
        const auto segments = dc.Segments(vd::Pen(vd::PS_SOLID, 1, f.colour));
        EXPECT_GT(segments.size(), 500u);
        for (const auto& s : segments)
            ASSERT_LE(Length(s.from, s.to), longest + 1e-9) << f.file << " mode " << mode << ": (" << s.from.x << ","
                                                            << s.from.y << ")-(" << s.to.x << "," << s.to.y << ")";
    }
}

// Mode 0 is checked against the Sanson projection and mode 2 against the Albers one, each built
// with the centre and scale that ExpectNoStraySegment passes to the drawing.
TEST(SampleMap, JapanMapHasNoStraySegmentInEitherProjection)
{
    const SansonProjection band(700, 500, 380000.f, 1370000.f, 200.f);
    ExpectNoStraySegment(0, [&](int lat, int lon) { return band.project(lat, lon); });
    const AlbersProjection conic(700, 380000.f, 1370000.f, 6000.f);
    ExpectNoStraySegment(2, [&](int lat, int lon) { return conic.project(lat, lon); });
}

TEST(SampleMap, EveryLakeIsDrawnClosed)
{
    vd::RecordingDc dc({1200, 1200, true});
    OnLakeDraw(&dc, CoastFolder(), 0, 0.f, 0.f, 0.01f, 0.01f, 150 * 3600, 46 * 3600, 122 * 3600, 24 * 3600, 0,
               static_cast<int>(vd::RGB(0, 0, 255)));
    int polygons = 0;
    for (const auto& call : dc.Calls()) {
        if (call.op.kind != vd::DrawOp::Polygon)
            continue;
        ++polygons;
        ASSERT_GE(call.op.points.size(), 4u);
        EXPECT_EQ(call.op.points.front(), call.op.points.back());
    }
    // 26 closed polygons match the 26 lakes the reader test finds in TLR0001.DAT.
    EXPECT_EQ(polygons, 26);
}

TEST(SampleMap, PrefectureBordersMeetTheCoastWithinTwoPixels)
{
    // All sheets: 24 .. 46 degrees north, 122 .. 150 degrees east, 50 arc-seconds a pixel.
    constexpr int west = 122 * 3600, south = 24 * 3600, east = 150 * 3600, north = 46 * 3600;
    constexpr float scale = 0.02f;
    // The extent is 28 by 22 degrees: 100800 * 0.02 = 2016 plus one gives 2017 pixels wide, and
    // 79200 * 0.02 = 1584 plus one gives 1585 high.
    const int width = static_cast<int>((east - west) * scale) + 1;
    const int height = static_cast<int>((north - south) * scale) + 1;
    vd::RecordingDc coast({width, height, true});
    OnWholeCoastLine(&coast, 3, 1, west, south, 0, 0, east, north, scale, scale, 10, CoastFolder());
    vd::RecordingDc borders;
    OnWholePrfctrLine(&borders, 3, 1, west, south, 0, 0, east, north, 0, scale, scale, "RED", CoastFolder());
    const auto lines = borders.Segments();
    ASSERT_GT(lines.size(), 1000u);
    // Ends that no other border line shares: where a border reaches the sea.
    std::map<std::pair<int, int>, int> ends;
    // Each end is counted once per segment touching it, so a count of 1 marks an end that belongs
    // to a single segment.
    for (const auto& s : lines) {
        ++ends[{s.from.x, s.from.y}];
        ++ends[{s.to.x, s.to.y}];
    }
    int atCoast = 0;
    const vd::ImageDc* image = coast.Image();
    for (const auto& [point, count] : ends) {
        if (count != 1)
            continue;
        bool near = false;
        // The search covers the 5 x 5 square of pixels centred on the end and takes a black pixel
        // there as coast.
        for (int dy = -2; dy <= 2 && !near; ++dy)
            for (int dx = -2; dx <= 2 && !near; ++dx)
                near = image->GetPixel(point.first + dx, point.second + dy) == vd::RGB(0, 0, 0);
        EXPECT_TRUE(near) << "border end at pixel " << point.first << "," << point.second;
        ++atCoast;
    }
    // More than 20 free ends keep the check from passing when almost nothing is drawn.
    EXPECT_GT(atCoast, 20);
}

} // namespace
