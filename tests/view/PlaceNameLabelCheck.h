#pragma once
// The covering rule of the bundled place names, checked on the labels as the view writes them in
// the window the program opens with (app/shell/StartWindow.h, on each desktop the first maps are
// judged on): each seat and designated city on a map is named, and no other name covers a tenth
// of its label.
#include "app/shell/StartWindow.h"
#include "platform/dc/RecordingDc.h"
#include "platform/text/Cp932.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace viewtest {

// A start desktop by its screen, for a test's trace.
inline std::string DesktopName(const startwindow::Desktop& desktop)
{
    return std::to_string(desktop.screen.cx) + " x " + std::to_string(desktop.screen.cy);
}

// The prefectures' seats and the designated cities, as the bundled file names them.
inline const std::set<std::string> kSeats = {
    "札幌市", "青森市", "盛岡市", "仙台市", "秋田市", "山形市", "福島市", "水戸市", "宇都宮市", "前橋市", "さいたま市",
    "千葉市", "東京都", "横浜市", "新潟市", "富山市", "金沢市", "福井市", "甲府市", "長野市", "岐阜市", "静岡市",
    "名古屋市", "津市", "大津市", "京都市", "大阪市", "神戸市", "奈良市", "和歌山市", "鳥取市", "松江市", "岡山市",
    "広島市", "山口市", "徳島市", "高松市", "松山市", "高知市", "福岡市", "佐賀市", "長崎市", "熊本市", "大分市",
    "宮崎市", "鹿児島市", "那覇市", "川崎市", "相模原市", "浜松市", "堺市", "北九州市"};

struct Label {
    std::string name;
    vd::Rect box;
};

// A D.MMSS text in arc-seconds.
inline int DmsSeconds(const std::string& dms)
{
    const std::string fraction = dms.substr(dms.find('.') + 1) + "0000";
    return std::stoi(dms) * 3600 + std::stoi(fraction.substr(0, 2)) * 60 + std::stoi(fraction.substr(2, 2));
}

// A place-name file's names, and its seats' places in arc-seconds (east, north).
struct PlaceNameFile {
    std::set<std::string> names;
    std::map<std::string, std::pair<int, int>> seats;
    explicit PlaceNameFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == ';')
                continue;
            std::istringstream fields(vd::cp932ToUtf8(line));
            std::string name, latitude, longitude;
            fields >> name >> latitude >> longitude;
            names.insert(name);
            if (kSeats.contains(name))
                seats[name] = {DmsSeconds(longitude), DmsSeconds(latitude)};
        }
    }
    // The seats within the frame (in arc-seconds, bounds included).
    std::set<std::string> SeatsWithin(int south, int west, int north, int east) const
    {
        std::set<std::string> within;
        for (const auto& [seat, at] : seats)
            if (at.second >= south && at.second <= north && at.first >= west && at.first <= east)
                within.insert(seat);
        return within;
    }
    // The labels of the file's names among the texts drawn.
    std::vector<Label> LabelsOf(const vd::RecordingDc& dc) const
    {
        std::vector<Label> labels;
        for (const vd::RecordedText& text : dc.Texts())
            if (names.contains(text.text))
                labels.push_back({text.text, text.box});
        return labels;
    }
};

inline double Area(const vd::Rect& r) { return double(r.right - r.left) * double(r.bottom - r.top); }

// The share of `of`'s label that `by`'s covers.
inline double CoveredShare(const vd::Rect& by, const vd::Rect& of)
{
    const int w = std::min(by.right, of.right) - std::max(by.left, of.left);
    const int h = std::min(by.bottom, of.bottom) - std::max(by.top, of.top);
    return w <= 0 || h <= 0 || Area(of) <= 0 ? 0.0 : double(w) * double(h) / Area(of);
}

// What breaks the rule on the map: "map: seat unnamed", "map: other over seat".
inline std::vector<std::string> CoverFaults(const std::string& map, const std::vector<Label>& labels,
                                            const std::set<std::string>& seatsOnMap)
{
    std::vector<std::string> faults;
    for (const std::string& seat : seatsOnMap)
        if (std::ranges::none_of(labels, [&](const Label& l) { return l.name == seat; }))
            faults.push_back(map + ": " + seat + " unnamed");
    for (const Label& seat : labels) {
        if (!kSeats.contains(seat.name))
            continue;
        for (const Label& other : labels)
            if (&other != &seat && CoveredShare(other.box, seat.box) >= 0.1)
                faults.push_back(map + ": " + other.name + " over " + seat.name);
    }
    return faults;
}

// The pairs of labels of which one covers a tenth of the smaller.
inline int OverlappingPairs(const std::vector<Label>& labels)
{
    int pairs = 0;
    for (std::size_t i = 0; i < labels.size(); ++i)
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            const bool firstSmaller = Area(labels[i].box) <= Area(labels[j].box);
            const Label& small = firstSmaller ? labels[i] : labels[j];
            const Label& large = firstSmaller ? labels[j] : labels[i];
            pairs += CoveredShare(large.box, small.box) >= 0.1;
        }
    return pairs;
}

// A place's mark as the site names draw it (a square, a triangle or a circle a few pixels across)
// and the label written beside it, if the map wrote one, in drawing order.
struct MarkedPlace {
    vd::Rect mark;
    std::optional<Label> label;
};

// The marks of `names` among the calls: each mark followed by a name of the file, or by no text
// before the next mark (a label the map left out); a registered point's mark, followed by its own
// text, is none of them.
inline std::vector<MarkedPlace> MarkedPlacesOf(const vd::RecordingDc& dc, const PlaceNameFile& names)
{
    std::vector<MarkedPlace> places;
    std::optional<vd::Rect> mark;
    for (const vd::RecordedCall& call : dc.Calls()) {
        const vd::DrawOp& op = call.op;
        if (op.kind == vd::DrawOp::Rectangle || op.kind == vd::DrawOp::Ellipse || op.kind == vd::DrawOp::Polygon) {
            vd::Rect box = call.deviceRect;
            if (op.kind == vd::DrawOp::Polygon && !op.points.empty()) {
                box = {op.points[0].x, op.points[0].y, op.points[0].x, op.points[0].y};
                for (const vd::Point& p : op.points)
                    box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x + 1),
                           std::max(box.bottom, p.y + 1)};
            }
            if (mark)
                places.push_back({*mark, std::nullopt});
            mark.reset();
            if (box.right - box.left <= 8 && box.bottom - box.top <= 8)
                mark = box;
        } else if (op.kind == vd::DrawOp::TextOut && mark) {
            if (names.names.contains(op.text))
                places.push_back({*mark, Label{op.text, call.deviceRect}});
            mark.reset();
        }
    }
    if (mark)
        places.push_back({*mark, std::nullopt});
    return places;
}

// What breaks the rule that no label covers a pixel of another place's mark: "map: A over B's mark".
inline std::vector<std::string> LabelsOverMarks(const std::string& map, const std::vector<MarkedPlace>& places)
{
    std::vector<std::string> faults;
    for (const MarkedPlace& labelled : places) {
        if (!labelled.label)
            continue;
        const vd::Rect& box = labelled.label->box;
        for (const MarkedPlace& other : places)
            if (&other != &labelled && std::min(box.right, other.mark.right) > std::max(box.left, other.mark.left) &&
                std::min(box.bottom, other.mark.bottom) > std::max(box.top, other.mark.top))
                faults.push_back(map + ": " + labelled.label->name + " over " +
                                 (other.label ? other.label->name + "'s mark" : "a mark"));
    }
    return faults;
}

inline std::string Listed(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += "\n  " + line;
    return text;
}

} // namespace viewtest
