// A folder of published administrative-area (n03) or coastline (c23) files large enough that
// their conversion runs for a while, for the end-to-end runs that end the program during it.
//   veldoran-e2e-boundary-sources <folder> <files> <links a file> [n03|c23]
// Writes n03-001-00.txt ... or c23-001-00.txt ... (one file a prefecture slot from 00, n03 when
// no theme is named): each with its links of 20 points, an area for every five links and a ledger
// line for each area.
#include "tests/municipal/conversion/SourceFixtures.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace fixtures;

namespace {

std::string SourceFile(int slot, int links, bool coastline)
{
    constexpr int kPointsPerLink = 20;
    constexpr int kLinksPerArea = 5;
    const int areas = links / kLinksPerArea;
    const std::string title = coastline ? "C23 END-TO-END " : "N03 END-TO-END ";
    std::vector<std::string> lines{title + std::to_string(slot), Header(links + 2 * areas, links, areas, areas)};
    for (int link = 1; link <= links; ++link) {
        lines.push_back(coastline ? LinkRecord(link, 1, kPointsPerLink, 45) : LinkRecord(link, 1, kPointsPerLink));
        for (int row = 0; row < kPointsPerLink / 5; ++row) {
            const int x = 4800000 + link * 40 + row * 5;
            const int y = 1260000 + slot * 1000 + row;
            lines.push_back(Points({{x, y}, {x + 1, y + 1}, {x + 2, y + 2}, {x + 3, y + 3}, {x + 4, y + 4}}));
        }
    }
    for (int area = 0; area < areas; ++area) {
        const int first = area * kLinksPerArea + 1;
        lines.push_back(coastline ? CoastAreaRecord(slot * 1000 + area, kLinksPerArea)
                                  : AreaRecord(slot * 1000 + area, kLinksPerArea));
        lines.push_back(References({{first, 1}, {first + 1, 1}, {first + 2, 1}, {first + 3, 1}, {first + 4, 1}}));
    }
    lines.push_back("D");
    for (int area = 0; area < areas; ++area) {
        const int code = slot * 1000 + area;
        lines.push_back(coastline
                            ? Line({{0, "DS"}, {3, vd::format("%10d", code)}, {16, "海岸線" + std::to_string(code)}})
                            : LedgerLine(std::to_string(code), "県", "", "", "市" + std::to_string(area)));
    }
    return Text(lines);
}

} // namespace

int main(int argc, char** argv)
{
    const std::string theme = argc == 5 ? argv[4] : "n03";
    if ((argc != 4 && argc != 5) || (theme != "n03" && theme != "c23")) {
        std::fprintf(stderr, "usage: veldoran-e2e-boundary-sources <folder> <files> <links a file> [n03|c23]\n");
        return 2;
    }
    const std::string folder = argv[1];
    const int files = std::atoi(argv[2]);
    const int links = std::atoi(argv[3]);
    for (int slot = 0; slot < files && slot < 60; ++slot) {
        char name[32];
        std::snprintf(name, sizeof name, "/%s-001-%02d.txt", theme.c_str(), slot);
        WriteFile(folder + name, SourceFile(slot, links, theme == "c23"));
    }
    return 0;
}
