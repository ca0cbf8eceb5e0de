#include "tools/sampledata/src/nationalland/PlaceNameChoice.h"

#include "basemap/projection/PrefectureFrames.h"
#include "basemap/projection/SheetBlockReach.h"
#include "basemap/projection/SheetGrid.h"
#include "tools/sampledata/src/nationalland/LabelCover.h"
#include "tools/sampledata/src/nationalland/Land.h"
#include "tools/sampledata/src/nationalland/MunicipalPlaces.h"
#include "tools/sampledata/src/nationalland/ThinningOrder.h"
#include "tools/sampledata/src/nationalland/ThinningWalk.h"
#include "tools/sampledata/src/output/Output.h"
#include "userdata/PointThinning.h"

#include <QString>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <map>
#include <optional>
#include <set>

namespace sampledata {
namespace {

// How many steps the walk for the 5 x 5 blocks' seats takes after the single moves (six minutes).
constexpr long kWalkSteps = 12'000'000;
// How many a walk takes that looks for an order drawing the seats the first order left undrawn.
constexpr long kRepairSteps = 1'000'000;

// A designated city's name, with its ending or without (さいたま); 神戸町 is not 神戸市.
bool isDesignatedCity(const std::string& name, const std::vector<MunicipalArea>& areas) {
  const QString text = QString::fromStdString(name);
  return std::any_of(areas.begin(), areas.end(), [&](const MunicipalArea& area) {
    return !area.city.empty() && (area.city == name || (withoutEnding(name) == text && withoutEnding(area.city) == text));
  });
}

bool isSeat(const Town& t, const std::vector<MunicipalArea>& areas) {
  return t.capital || isDesignatedCity(t.name, areas);
}

bool isGreat(const Town& t, const std::vector<MunicipalArea>& areas) {
  return isSeat(t, areas) || t.population >= kGreatCityPopulation || t.listedLarge;
}

// The point around `from`, in steps of `stepKm` outwards in eight directions up to `reachKm`, that
// `allowed` admits and where `cost` is least, less than at `from` (the nearest of such points, tried
// no further than the first that costs nothing); none when `from` is best.
template <class Allowed, class Cost>
std::optional<LonLat> leastCostAround(LonLat from, int stepKm, int reachKm, Allowed allowed, Cost cost) {
  int least = cost(from);
  std::optional<LonLat> best;
  for (int km = stepKm; km <= reachKm && least > 0; km += stepKm)
    for (int direction = 0; direction < 8; ++direction) {
      const double angle = direction * M_PI / 4.0;
      const LonLat at = offsetKm(from, km, angle);
      if (!allowed(at)) continue;
      if (const int c = cost(at); c < least) least = c, best = at;
    }
  return best;
}

// How much more a great city drawn on its own prefecture's map weighs than another city, and a
// city that map drew with the earlier file (a great one the more).
constexpr int kGreatCityWishWeight = 4;
constexpr int kDrawnBeforeWishWeight = 12;

// How far a name whose mark stands off its own land is looked for a place on it, and how much
// further than the nearest such place one that meets fewer labels may lie.
constexpr double kLandReachKm = 20.0;
constexpr double kLandChoiceKm = 2.0;

// The point nearest `from`, in steps of 250 m outwards in sixteen directions up to `reachKm`, at
// the place placenmn.dat writes, where `cost` is least; `cost` is negative where a point is not
// allowed. Points up to kLandChoiceKm beyond the nearest allowed one are weighed. None where no
// point is allowed.
template <class Cost>
std::optional<LonLat> leastMeetingAround(LonLat from, double reachKm, Cost cost) {
  std::optional<LonLat> best;
  int least = 0;
  double limit = reachKm;
  for (double km = 0.25; km <= limit; km += 0.25)
    for (int direction = 0; direction < 16; ++direction) {
      const double angle = direction * M_PI / 8.0;
      const LonLat at = writtenPlace(offsetKm(from, km, angle));
      const int c = cost(at);
      if (c < 0 || (best && c >= least)) continue;
      if (!best) limit = std::min(reachKm, km + kLandChoiceKm);
      best = at, least = c;
    }
  return best;
}

// Where a prefecture's label goes: at its office, unless it would meet a label there (`meeting`
// gives how badly); then the point, in steps of 3 km outwards up to 60 km, where it meets them
// least of those `allowed` admits.
template <class Allowed, class Meeting>
LonLat labelPlace(const Prefecture& p, Allowed allowed, Meeting meeting) {
  return leastCostAround(officeOf(p), 3, 60, allowed, meeting).value_or(officeOf(p));
}

// A town at the minute-rounded place placenmn.dat writes.
Town atWrittenPlace(Town town) {
  town.at = writtenPlace(town.at);
  return town;
}

// Whether either name's label covers a pixel of the other's mark on the map.
bool labelOverOthersMark(const Town& a, const Town& b, const LabelScales& scales) {
  return labelOverMark(a.name, a.at, b.name, b.at, scales) || labelOverMark(b.name, b.at, a.name, a.at, scales);
}

// The pairs of names whose labels cover a tenth of the smaller one's on the blocks around the
// start sheet, the maps a new user sees first, and on the prefecture maps, each projection of a
// map apart, as many as the `earlier` file drew on a prefecture map allowed; and on those maps
// the pairs of which one's label covers the other's mark, none allowed (`places` by item).
std::vector<LabelClashes> labelClashes(const std::vector<NameMap>& maps, int startMesh,
                                       const std::vector<OrderItem>& items, const std::vector<const Town*>& places,
                                       const LabelCovers& covers, const EarlierDrawing& earlier) {
  std::vector<LabelClashes> clashes;
  for (size_t m = 0; m < maps.size(); ++m) {
    if (maps[m].frame != 0 && (maps[m].frame != 2 || maps[m].mesh != startMesh)) continue;
    std::vector<int> on;
    for (size_t i = 0; i < items.size(); ++i)
      if (std::find(items[i].maps.begin(), items[i].maps.end(), static_cast<int>(m)) != items[i].maps.end())
        on.push_back(static_cast<int>(i));
    auto pairsWhere = [&](auto meet, int allowed, bool overMarks = false) {
      LabelClashes onMap{static_cast<int>(m), {}, allowed, overMarks};
      for (size_t a = 0; a < on.size(); ++a)
        for (size_t b = a + 1; b < on.size(); ++b)
          if (distanceKm(places[on[a]]->at, places[on[b]]->at) < 60.0 && meet(*places[on[a]], *places[on[b]]))
            onMap.items.push_back({on[a], on[b]});
      clashes.push_back(std::move(onMap));
    };
    const LabelScales& scales = covers.scaleOf(maps[m]);
    for (size_t k = 0; k < scales.size(); ++k)
      pairsWhere([&](const Town& x, const Town& y) { return labelsOverEachOther(x.name, x.at, y.name, y.at, {scales[k]}); },
                 maps[m].frame == 0 ? earlier.labelPairs[m][k] : 0);
    pairsWhere([&](const Town& x, const Town& y) { return labelOverOthersMark(x, y, scales); }, 0, true);
    // A prefecture map's own prefecture's label under none.
    if (maps[m].frame == 0) {
      const std::string own = PrefectureExtentRow(maps[m].prefecture - 1)->name;
      pairsWhere(
          [&](const Town& x, const Town& y) {
            return (x.name == own && coveredShare(y.name, y.at, x.name, x.at, scales) >= kCoveredShare) ||
                   (y.name == own && coveredShare(x.name, x.at, y.name, y.at, scales) >= kCoveredShare);
          },
          0);
    }
  }
  return clashes;
}

// The (item, map) pairs of the items' `wishedOn` that the order does not draw.
std::vector<std::pair<int, int>> undrawnWishes(const std::vector<OrderItem>& items, const std::vector<int>& order,
                                               const std::vector<int>& divisors) {
  std::vector<std::pair<int, int>> undrawn;
  std::vector<int> index(divisors.size(), 0);
  for (const int i : order)
    for (const int m : items[i].maps) {
      const auto& wished = items[i].wishedOn;
      if (index[m]++ % divisors[m] != 0 && std::find(wished.begin(), wished.end(), m) != wished.end())
        undrawn.push_back({i, m});
    }
  return undrawn;
}

}  // namespace

PlaceNameChoice choosePlaceNames(const std::vector<Prefecture>& prefectures,
                                 const std::vector<PrefecturePolygon>& polygons, const std::vector<Town>& towns,
                                 const std::vector<Town>& municipalityPlaces, const Land& land,
                                 const std::vector<NameMap>& maps, const EarlierDrawing& earlier,
                                 const MarkPlaces& marks, int startMesh) {
  const std::vector<MunicipalArea>& areas = land.areas();
  // On its own land and, a municipality's, where the municipality is.
  auto standsWhereItIs = [&](const std::string& name, LonLat at) {
    return standsOnOwnLand(name, at, land) && marks.standsWell(name, at);
  };
  PlaceNameChoice choice;
  const LabelCovers covers(maps, startMesh);
  // Seats first, then the great cities, then by falling population; a town that a larger town
  // of its name names already is left out.
  std::vector<Town> written;
  for (const auto& town : towns) written.push_back(atWrittenPlace(town));
  auto rank = [&](const Town& t) { return isSeat(t, areas) ? 2 : isGreat(t, areas) ? 1 : 0; };
  // A name of the city that holds it (舞鶴市, or 仙台 of 仙台市), not of one of its wards.
  auto namesCity = [&](const Town& t) {
    const MunicipalArea* area = municipalityOfPoint(t.at, areas);
    return area && QString::fromStdString(placeNameOf(*area)).endsWith(u'市') && bearsName(*area, t.name) &&
           !bearsWardName(*area, t.name);
  };
  // A city that its prefecture's map drew with the earlier file of cities.
  auto drawnBefore = [&](const Town& t) {
    if (!namesCity(t)) return false;
    const MunicipalArea& area = *municipalityOfPoint(t.at, areas);
    for (size_t m = 0; m < maps.size(); ++m)
      if (maps[m].frame == 0 && maps[m].prefecture == prefectureCodeOf(area) &&
          earlier.drewCity(m, placeNameOf(area)))
        return true;
    return false;
  };
  std::vector<const Town*> candidates;
  // A municipality whose full name the map would draw as a mountain's (八峰町) is left to the towns
  // layer.
  for (const auto& town : written)
    if (!readAsNature(town.name)) candidates.push_back(&town);
  // The municipalities no town names that users look for (浦添市) come with the towns.
  std::deque<Town> searchedOutlines;
  for (const auto& place : municipalityPlaces)
    if (place.searchedFor) searchedOutlines.push_back(atWrittenPlace(place));
  for (const auto& place : searchedOutlines) candidates.push_back(&place);
  std::stable_sort(candidates.begin(), candidates.end(), [&](const Town* a, const Town* b) {
    const int ra = rank(*a), rb = rank(*b);
    if (ra != rb) return ra > rb;
    if (a->searchedFor != b->searchedFor) return a->searchedFor;
    const int64_t pa = a->listedLarge ? std::max(a->population, kGreatCityPopulation) : a->population;
    const int64_t pb = b->listedLarge ? std::max(b->population, kGreatCityPopulation) : b->population;
    return pa > pb;
  });
  std::vector<const Town*> byPriority;
  for (const Town* town : candidates)
    if (std::none_of(byPriority.begin(), byPriority.end(),
                     [&](const Town* t) { return samePlace(t->name, t->at, town->name, town->at); }))
      byPriority.push_back(town);
  auto mapsOf = [&](LonLat at) {
    std::vector<int> on;
    for (size_t m = 0; m < maps.size(); ++m)
      if (holds(maps[m], seconds(at.lat), seconds(at.lon))) on.push_back(static_cast<int>(m));
    return on;
  };
  // The great cities, each kept off the labels of those before it (the seats off nothing).
  // A name whose label would cover a great city's on a sheet is left out; one that would cover it
  // only on blocks (the 3 x 3 ones, the start sheet's 5 x 5) may stay where those blocks thin it
  // away: these are the maps it is to be hidden on.
  auto blocksCovered = [&](const Town* town, const std::vector<const Town*>& over) {
    std::vector<int> on;
    for (const int m : mapsOf(town->at)) {
      if (maps[m].frame == 1 || (maps[m].frame == 2 && maps[m].mode != 9 && maps[m].mesh != startMesh)) continue;
      if (std::any_of(over.begin(), over.end(), [&](const Town* g) {
            return holds(maps[m], seconds(g->at.lat), seconds(g->at.lon)) &&
                   LabelCovers::coversAt(town->name, town->at, g->name, g->at, covers.scaleOf(maps[m]));
          }))
        on.push_back(m);
    }
    return on;
  };
  auto coversOnSheet = [&](const Town* town, const std::vector<const Town*>& over) {
    return std::any_of(over.begin(), over.end(),
                       [&](const Town* g) { return covers.coversOnSheet(town->name, town->at, g->name, g->at); });
  };
  // A name drawn there over a seat's label leaves the file; over another great city's it stays.
  std::map<const Town*, std::vector<int>> hiddenOn, overSeatOn;
  std::vector<const Town*> great, seats, hiddenGreat, chosen;
  auto hide = [&](const Town* town) {
    if (auto on = blocksCovered(town, great); !on.empty()) hiddenOn[town] = std::move(on);
    if (auto on = blocksCovered(town, seats); !on.empty()) overSeatOn[town] = std::move(on);
    return hiddenOn.contains(town);
  };
  // No two labels cover a tenth of either on the start sheet alone, the map a new user sees first.
  const auto startSheet = std::find_if(maps.begin(), maps.end(),
                                       [&](const NameMap& m) { return m.frame == 1 && m.mesh == startMesh; });
  auto onStartSheet = [&](LonLat at) {
    return startSheet != maps.end() && holds(*startSheet, seconds(at.lat), seconds(at.lon));
  };
  auto clashesOnStartSheet = [&](const Town* town, const std::vector<const Town*>& others) {
    if (!onStartSheet(town->at)) return false;
    return std::any_of(others.begin(), others.end(), [&](const Town* o) {
      return o != town && onStartSheet(o->at) &&
             labelsOverEachOther(town->name, town->at, o->name, o->at, covers.scaleOf(*startSheet));
    });
  };
  // How badly a name standing at a point meets the labels of `over`: on a sheet, which 自動選択
  // never thins, and on the start sheet alone, where no labels meet, most; then over a seat's label
  // (or under it, `bothWays`) on a block or a prefecture map, which must thin it away; then over
  // another great city's.
  auto meeting = [&](const Town& town, LonLat at, const std::vector<const Town*>& over, bool bothWays = false) {
    const std::vector<int> on = mapsOf(at);
    int cost = 0;
    for (const Town* g : over) {
      if (g == &town || distanceKm(at, g->at) > 60.0) continue;
      if (covers.coversOnSheet(town.name, at, g->name, g->at) || covers.coversOnSheet(g->name, g->at, town.name, at) ||
          (onStartSheet(at) && onStartSheet(g->at) &&
           labelsOverEachOther(town.name, at, g->name, g->at, covers.scaleOf(*startSheet))))
        cost += 1000;
      for (const int m : on) {
        const bool thinned = maps[m].frame == 0 || (maps[m].frame == 2 && (maps[m].mode == 9 || maps[m].mesh == startMesh));
        if (thinned && holds(maps[m], seconds(g->at.lat), seconds(g->at.lon)) &&
            (LabelCovers::coversAt(town.name, at, g->name, g->at, covers.scaleOf(maps[m])) ||
             (bothWays && LabelCovers::coversAt(g->name, g->at, town.name, at, covers.scaleOf(maps[m])))))
          cost += rank(*g) == 2 ? 10 : 1;
      }
    }
    return cost;
  };
  // How badly a name standing at a point meets the labels of `others` on the maps whose labels are
  // checked (all but the 5 x 5 blocks away from the start sheet): on a prefecture's label, over a
  // great city's label or, a great city's, under another, most; else by the pairs of labels over
  // each other.
  auto labelsMet = [&](const Town& town, LonLat at, const std::vector<const Town*>& others) {
    int cost = 0;
    const std::vector<int> on = mapsOf(at);
    for (const Town* other : others) {
      if (other == &town || distanceKm(at, other->at) > 60.0) continue;
      if (distanceKm(at, other->at) < kSamePlaceKm) cost += 1000;
      for (const int m : on) {
        if (!holds(maps[m], seconds(other->at.lat), seconds(other->at.lon)) ||
            (maps[m].frame == 2 && maps[m].mode != 9 && maps[m].mesh != startMesh))
          continue;
        const LabelScales& scale = covers.scaleOf(maps[m]);
        const bool over = coveredShare(town.name, at, other->name, other->at, scale) >= kCoveredShare;
        const bool under = coveredShare(other->name, other->at, town.name, at, scale) >= kCoveredShare;
        if ((over && rank(*other) > 0) || (under && rank(town) > 0)) cost += 1000;
        else cost += over || under;
      }
    }
    return cost;
  };
  // A municipality's name whose label would meet a label of `over` is named where it meets them
  // least in its municipality, up to `reachKm` from its place in steps of 1 km in eight directions,
  // the nearest of the best (a ward is not moved off its city's label; a district's name stays).
  std::deque<Town> shifted;
  // Where in its municipality (on its own sheet, or anywhere) a town's place costs least by `cost`
  // at written places, up to `reachKm` off; none where its own place is best.
  auto leastCostInMunicipality = [&](const Town& town, int reachKm, bool onItsSheet, auto cost) {
    const MunicipalArea* own = municipalityOfPoint(town.at, areas);
    return leastCostAround(
        town.at, 1, reachKm,
        [&](LonLat at) {
          at = writtenPlace(at);
          return own && municipalityOfPoint(at, areas) == own && (!onItsSheet || sheetOf(at) == sheetOf(town.at));
        },
        [&](LonLat at) { return cost(writtenPlace(at)); });
  };
  auto shiftedTo = [&](const Town* town, LonLat at) {
    shifted.push_back(*town);
    shifted.back().at = writtenPlace(at);
    return static_cast<const Town*>(&shifted.back());
  };
  // The prefecture maps that hold a point but not a label written there in their window.
  auto outOfWindows = [&](const std::string& name, LonLat at) {
    int out = 0;
    for (const int m : mapsOf(at)) out += maps[m].frame == 0 && !labelShown(name, at, covers.scaleOf(maps[m]));
    return out;
  };
  // A name moved is not moved out of a prefecture map's window (熱海市 at the edge of 静岡県's).
  auto movedInMunicipality = [&](const Town* town, const std::vector<const Town*>& over, int reachKm) {
    const MunicipalArea* own = municipalityOfPoint(town->at, areas);
    if (!own || !bearsName(*own, town->name)) return town;
    const int out = outOfWindows(town->name, town->at);
    const auto best = leastCostInMunicipality(*town, reachKm, true, [&](LonLat at) {
      return meeting(*town, at, over) + (outOfWindows(town->name, at) > out ? 10000 : 0);
    });
    return best ? shiftedTo(town, *best) : town;
  };
  for (const Town* town : byPriority) {
    if (rank(*town) == 0) break;
    const bool seat = rank(*town) == 2;
    // A seat whose label would meet a seat's before it (大津市 by 京都市) is named further into its
    // municipality, which may be larger: 大津市 runs 40 km along its lake.
    if (seat && std::any_of(great.begin(), great.end(), [&](const Town* g) {
          return covers.eitherCovers(town->name, town->at, g->name, g->at);
        }))
      town = movedInMunicipality(town, great, kSeatShiftKm);
    if (!seat) town = movedInMunicipality(town, great, kGreatCityShiftKm);
    // A city users look for stays, hidden where the maps thin it away.
    if (!seat && !town->searchedFor && (coversOnSheet(town, great) || clashesOnStartSheet(town, great))) continue;
    if (!seat && hide(town)) {
      hiddenGreat.push_back(town);
      continue;
    }
    great.push_back(town);
    if (seat) {
      seats.push_back(town);
      choice.greatCities.push_back(*town);
    }
  }
  // Then the other cities users look for, each moved into its municipality where its label would
  // meet a great city's on a sheet or a seat's on a block, or another's on the start sheet.
  std::vector<const Town*> searchedTowns;
  for (const Town* town : byPriority) {
    if (rank(*town) != 0 || !town->searchedFor) continue;
    std::vector<const Town*> before = great;
    before.insert(before.end(), hiddenGreat.begin(), hiddenGreat.end());
    before.insert(before.end(), searchedTowns.begin(), searchedTowns.end());
    town = movedInMunicipality(town, before, kGreatCityShiftKm);
    hide(town);
    searchedTowns.push_back(town);
  }
  // A prefecture's label keeps off every great city's, those to be hidden on some blocks too, and
  // off the cities users look for.
  std::vector<const Town*> allGreat = great;
  allGreat.insert(allGreat.end(), hiddenGreat.begin(), hiddenGreat.end());
  allGreat.insert(allGreat.end(), searchedTowns.begin(), searchedTowns.end());
  // A seat that bears its prefecture's name (東京都) is that prefecture's label: the place is
  // named once.
  std::vector<Town> labels;
  std::vector<int> labelCodes;
  auto prefectureOfCode = [&](int code) -> const Prefecture& {
    return *std::find_if(prefectures.begin(), prefectures.end(), [&](const Prefecture& p) { return p.code == code; });
  };
  auto ownMapOf = [&](int code) {
    return std::find_if(maps.begin(), maps.end(), [&](const NameMap& m) { return m.frame == 0 && m.prefecture == code; });
  };
  // Where a reader looks for a prefecture's label: on its prefecture's land near its office or the
  // middle of that land, written whole on its own map, on no great city's or searched city's place.
  std::map<int, LonLat> middles;
  for (const auto& p : prefectures) middles[p.code] = land.middleOf(p.code);
  auto labelStandsWell = [&](const Prefecture& p, LonLat at) {
    const auto own = ownMapOf(p.code);
    return land.prefectureAt(at) == p.code &&
           std::none_of(allGreat.begin(), allGreat.end(),
                        [&](const Town* g) { return distanceKm(g->at, at) < kSamePlaceKm; }) &&
           labelApartKm(p, middles[p.code], at) <= kPrefectureLabelReachKm &&
           (own == maps.end() || labelShownOnEach(p.name, at, covers.scaleOf(*own)));
  };
  for (const auto& p : prefectures) {
    if (std::any_of(seats.begin(), seats.end(), [&](const Town* s) { return s->name == p.name; })) continue;
    labelCodes.push_back(p.code);
    Town label;
    label.name = p.name;
    // Clear of the great cities' labels on its own map, since that map draws it.
    const auto own = ownMapOf(p.code);
    auto allowed = [&](LonLat at) { return labelStandsWell(p, writtenPlace(at)); };
    auto meetingOnOwnMap = [&](LonLat at) {
      if (own == maps.end()) return 0;
      int met = 0;
      for (const Town* g : allGreat)
        met += holds(*own, g->at) && labelsOverEachOther(p.name, at, g->name, g->at, covers.scaleOf(*own));
      return met;
    };
    label.at = labelPlace(p, allowed, [&](LonLat at) {
      at = writtenPlace(at);
      return (allowed(at) ? 0 : 100000) + meetingOnOwnMap(at) * 1000 + meeting(label, at, allGreat, true);
    });
    labels.push_back(atWrittenPlace(label));
  }
  std::vector<const Town*> labelPlaces;
  for (const auto& label : labels) labelPlaces.push_back(&label);
  std::vector<int> sheetNames(maps.size(), 0);
  auto count = [&](LonLat at) {
    for (const int m : mapsOf(at)) ++sheetNames[m];
  };
  auto roomOnSheets = [&](LonLat at) {
    const auto on = mapsOf(at);
    return std::none_of(on.begin(), on.end(),
                        [&](int m) { return maps[m].frame == 1 && sheetNames[m] >= kSheetNameCeiling; });
  };
  for (const auto& label : labels) count(label.at);
  for (const Town* g : great) {
    if (rank(*g) == 1 && !g->searchedFor && !roomOnSheets(g->at)) continue;
    chosen.push_back(g);
    count(g->at);
  }
  auto onLabel = [&](const Town* town) {
    return std::any_of(labels.begin(), labels.end(),
                       [&](const Town& l) { return distanceKm(l.at, town->at) < kSamePlaceKm; });
  };
  for (const Town* g : hiddenGreat)
    if (g->searchedFor || (roomOnSheets(g->at) && !onLabel(g))) {
      chosen.push_back(g);
      count(g->at);
    }
  for (const Town* town : searchedTowns) {
    chosen.push_back(town);
    count(town->at);
  }
  for (const Town* town : byPriority) {
    if (rank(*town) != 0 || town->searchedFor) continue;
    // One whose label would cover a seat's on a block moves into its municipality as a great city
    // does, so that the order need not hide it there.
    if (endsAsMunicipality(town->name) && !blocksCovered(town, seats).empty())
      town = movedInMunicipality(town, seats, kGreatCityShiftKm);
    if (!roomOnSheets(town->at) || coversOnSheet(town, great) || onLabel(town) ||
        clashesOnStartSheet(town, chosen) || clashesOnStartSheet(town, labelPlaces))
      continue;
    hide(town);
    chosen.push_back(town);
    count(town->at);
  }
  // Then the municipalities the town source lacks, at their outlines' places: each only where its
  // label covers no other name's on a sheet, and where each map bound to draw its seats that
  // holds it draws all its names still, so that it changes what no such map draws but adds itself
  // (a 50th name would thin a prefecture map of 49 to half), or keeps its level: such a place goes
  // last in the file, after every name of those maps, so that it shifts none of them, and the
  // seats stay drawn. The other 5 x 5 blocks draw no fewer.
  auto prefectureOf = [&](LonLat at) {
    const MunicipalArea* area = municipalityOfPoint(at, areas);
    return area ? prefectureCodeOf(*area) : prefectureOfPoint(at, polygons);
  };
  int crossing = -1;  // a map that may reach the next level (below)
  enum class Fit { kNone, kAnywhere, kLast };
  auto fitOf = [&](LonLat at) {
    Fit fit = Fit::kAnywhere;
    for (const int m : mapsOf(at)) {
      const int with = sheetNames[m] + 1, level = automaticLevel(maps[m], with);
      if (!keepsSeats(maps[m], startMesh)) {
        continue;
      } else if (level != 0 && !(m == crossing && level == 1)) {
        if (level != automaticLevel(maps[m], with - 1)) return Fit::kNone;
        fit = Fit::kLast;
      }
    }
    return fit;
  };
  std::vector<const Town*> last;  // the places that go after every other name
  // Whether a place's label meets no name's on a sheet, nor on a prefecture map a great city's or
  // a city's users look for.
  auto clearOnSheet = [&](const Town& place) {
    auto apart = [&](const Town& other) {
      const bool onPrefectureMaps = rank(other) == 0 && !other.searchedFor;
      return !covers.coversOnSheet(place.name, place.at, other.name, other.at) &&
             !covers.coversOnSheet(other.name, other.at, place.name, place.at) &&
             (onPrefectureMaps || (!covers.coversOnPrefectureMap(place.name, place.at, other.name, other.at) &&
                                   !covers.coversOnPrefectureMap(other.name, other.at, place.name, place.at)));
    };
    return std::all_of(labels.begin(), labels.end(), apart) &&
           std::all_of(chosen.begin(), chosen.end(), [&](const Town* t) { return apart(*t); }) &&
           std::all_of(last.begin(), last.end(), [&](const Town* t) { return apart(*t); });
  };
  std::deque<Town> outlined;
  std::set<int64_t> outlinedIds;
  for (const Town* town : chosen)
    if (placedByOutline(*town)) outlinedIds.insert(town->id);
  std::map<int, int> prefectureNames;  // the names chosen in each prefecture
  for (const Town* town : chosen) ++prefectureNames[prefectureOf(town->at)];
  bool toEnd = false;  // every place found goes last (once the order is found)
  auto addPlace = [&](const Town& place, Fit wanted) {
    const Town written = atWrittenPlace(place);
    if (readAsNature(written.name) || !roomOnSheets(written.at) || coversOnSheet(&written, great) ||
        onLabel(&written) || !clearOnSheet(written))
      return;
    const Fit fit = fitOf(written.at);
    // Last in the file, it must not fall on a great city's label where a block draws it.
    const bool fits = toEnd ? fit != Fit::kNone : fit == wanted;
    if (!fits || ((toEnd || fit == Fit::kLast) && !blocksCovered(&written, great).empty())) return;
    outlined.push_back(written);
    outlinedIds.insert(place.id);
    hide(&outlined.back());
    (toEnd || fit == Fit::kLast ? last : chosen).push_back(&outlined.back());
    count(written.at);
    ++prefectureNames[prefectureOf(written.at)];
  };
  // The places are taken cities first, then towns, then villages, each next from the prefecture
  // that names the fewest places so far, so that where the room on a block runs out, the
  // prefectures that share it have their own names in as even a share as it allows.
  auto addOutlined = [&](Fit wanted, int onlyPrefecture) {
    std::map<int, std::map<int, std::deque<const Town*>>> queues;  // kind -> prefecture -> places
    for (const auto& place : municipalityPlaces) {
      const int prefecture = std::atoi(place.municipalityCode.substr(0, 2).c_str());
      if (!outlinedIds.contains(place.id) && (onlyPrefecture == 0 || prefecture == onlyPrefecture))
        queues[municipalityKindOf(place.name)][prefecture].push_back(&place);
    }
    for (auto& [kind, byPrefecture] : queues)
      while (!byPrefecture.empty()) {
        const auto next = std::min_element(byPrefecture.begin(), byPrefecture.end(), [&](const auto& a, const auto& b) {
          return prefectureNames[a.first] < prefectureNames[b.first];
        });
        const Town* place = next->second.front();
        next->second.pop_front();
        if (next->second.empty()) byPrefecture.erase(next);
        addPlace(*place, wanted);
      }
  };
  addOutlined(Fit::kAnywhere, 0);
  // A full prefecture map (49 names) may take its own prefecture's names from outlines into the
  // next level, where it draws half of them: kept where it then draws as many as before (97 names
  // or more), else taken back. 北海道 reaches it, and its sheets name their towns.
  for (size_t m = 0; m < maps.size(); ++m) {
    if (maps[m].frame != 0 || automaticLevel(maps[m], sheetNames[m]) != 0 ||
        automaticLevel(maps[m], sheetNames[m] + 1) == 0)
      continue;
    const size_t before = chosen.size();
    const int drawnBefore = namesDrawnOf(maps[m], sheetNames[m]);
    crossing = static_cast<int>(m);
    addOutlined(Fit::kAnywhere, maps[m].prefecture);
    crossing = -1;
    if (namesDrawnOf(maps[m], sheetNames[m]) >= drawnBefore) continue;
    while (chosen.size() > before) {
      for (const int on : mapsOf(chosen.back()->at)) --sheetNames[on];
      --prefectureNames[prefectureOf(chosen.back()->at)];
      outlinedIds.erase(chosen.back()->id);
      hiddenOn.erase(chosen.back());
      overSeatOn.erase(chosen.back());
      chosen.pop_back();
      outlined.pop_back();
    }
  }
  // Last, those that keep the level of the thinned maps bound to draw their seats.
  addOutlined(Fit::kLast, 0);
  // The order. Where a seat cannot be kept, the map's last town (the least) gives way. The 5 x 5
  // blocks but the start sheet's are not bound by it: no order was found that keeps their seats
  // without giving way so many towns that the sheets named fewer than before (one block reaches
  // 25 sheets); they draw what seats the order can give them at no cost, and the check lists the
  // seats they thin. A prefecture map had better draw the names of its own prefecture than its
  // neighbours'.
  // A great city had better be drawn on its own prefecture's map (函館市 on 北海道's).
  auto itemOf = [&](LonLat at, bool kept, int prefecture, const std::vector<int>& hidden, bool wished = false) {
    OrderItem item;
    item.maps = mapsOf(at);
    item.kept = kept;
    item.hiddenOn = hidden;
    for (const int m : item.maps)
      if (maps[m].frame == 0) {
        (maps[m].prefecture == prefecture ? item.favouredOn : item.yieldsOn).push_back(m);
        if (wished && maps[m].prefecture == prefecture) item.wishedOn.push_back(m);
      }
    return item;
  };
  std::map<std::string, int> gaveWay;
  std::vector<OrderItem> items, lastItems;
  auto itemsOfLast = [&] {
    lastItems.clear();
    for (const Town* place : last) lastItems.push_back(itemOf(place->at, false, prefectureOf(place->at), {}));
  };
  itemsOfLast();
  // Each map's divisor at 自動選択 for the names it holds, the places that go last among them.
  auto thinningOf = [&](const std::vector<OrderItem>& all, bool withLast = true) {
    std::vector<int> names(maps.size(), 0);
    for (const auto& item : all)
      for (const int m : item.maps) ++names[m];
    if (withLast)
      for (const auto& item : lastItems)
        for (const int m : item.maps) ++names[m];
    std::vector<int> thinning;
    for (size_t m = 0; m < maps.size(); ++m) thinning.push_back(divisorOfLevel(automaticLevel(maps[m], names[m])));
    return thinning;
  };
  std::vector<int> divisors;
  ThinningOrder order;
  for (;;) {
    items.clear();
    // A prefecture map draws its prefecture's label.
    for (size_t p = 0; p < labels.size(); ++p) {
      items.push_back(itemOf(labels[p].at, false, labelCodes[p], {}));
      items.back().keptOn = items.back().favouredOn;
    }
    for (const Town* town : chosen) {
      const auto hidden = hiddenOn.find(town);
      items.push_back(itemOf(town->at, rank(*town) == 2, prefectureOf(town->at),
                             hidden == hiddenOn.end() ? std::vector<int>{} : hidden->second, rank(*town) == 1));
    }
    // The places that go last keep the levels of the maps bound to draw seats as the names
    // before them give them: where names left, the latest of those on a map whose level they
    // raise leave, one at a time.
    const std::vector<int> withoutLast = thinningOf(items, false);
    for (bool left = true; left;) {
      left = false;
      const std::vector<int> thinning = thinningOf(items);
      for (size_t m = 0; m < maps.size() && !left; ++m) {
        if (!keepsSeats(maps[m], startMesh) || thinning[m] == withoutLast[m]) continue;
        const auto on = std::find_if(last.rbegin(), last.rend(), [&](const Town* place) {
          return holds(maps[m], seconds(place->at.lat), seconds(place->at.lon));
        });
        last.erase(std::next(on).base());
        itemsOfLast();
        left = true;
      }
    }
    const std::vector<int> thinning = thinningOf(items);
    // A city users look for whose label would cover a seat's on a map that draws all its names (a
    // prefecture map of fewer than 50, a 3 x 3 block of fewer than 90) cannot be thinned away there:
    // it moves where no such map holds it over a seat's label in its municipality (東大阪市 off the
    // block north-west of the start sheet, though onto the next sheet), else it is left to the towns
    // layer (around 那覇市 on the 沖縄県 map).
    auto seatsCoveredDrawingAll = [&](const Town& town, LonLat at) {
      std::vector<std::string> over;  // "map: seat"
      for (const int m : mapsOf(at)) {
        if (thinning[m] != 1 || maps[m].frame == 1 || !keepsSeats(maps[m], startMesh)) continue;
        for (const Town* seat : seats)
          if (holds(maps[m], seconds(seat->at.lat), seconds(seat->at.lon)) &&
              LabelCovers::coversAt(town.name, at, seat->name, seat->at, covers.scaleOf(maps[m])))
            over.push_back(maps[m].title + ": " + seat->name);
      }
      return over;
    };
    auto overSeatsDrawingAll = [&](const Town& town, LonLat at) {
      return static_cast<int>(seatsCoveredDrawingAll(town, at).size());
    };
    const auto leaving = std::find_if(chosen.begin(), chosen.end(), [&](const Town* town) {
      const auto over = overSeatOn.find(town);
      return town->searchedFor && over != overSeatOn.end() && overSeatsDrawingAll(*town, town->at) > 0;
    });
    if (leaving != chosen.end()) {
      const Town* town = *leaving;
      const auto clear = leastCostInMunicipality(*town, kGreatCityShiftKm, false, [&](LonLat at) {
        return overSeatsDrawingAll(*town, at) * 1000 + meeting(*town, at, great);
      });
      if (clear && overSeatsDrawingAll(*town, writtenPlace(*clear)) == 0) {
        hiddenOn.erase(town);
        overSeatOn.erase(town);
        *leaving = shiftedTo(town, *clear);
        hide(*leaving);
        continue;
      }
      choice.notes.push_back("left to the towns layer, over a seat's label on a map that draws all its names (" +
                             seatsCoveredDrawingAll(*town, town->at).front() + "): " + town->name);
      chosen.erase(leaving);
      continue;
    }
    divisors.clear();
    for (size_t m = 0; m < maps.size(); ++m) divisors.push_back(keepsSeats(maps[m], startMesh) ? thinning[m] : 1);
    order = orderForThinning(items, divisors);
    // Where the order leaves seats undrawn, a walk of it looks for one that draws them before any
    // name gives way.
    if (!order.unkeptItems.empty())
      order = orderAsGiven(items, divisors,
                           walkedForWishedMaps(items, divisors, std::vector<char>(maps.size(), 1), {},
                                               std::move(order.order), kRepairSteps));
    // For each unkept seat the maps that do not draw it; on the first of them where one can, a
    // name gives way: a name from an outline first, then a name to be hidden on some blocks, then
    // the least town.
    std::vector<int> index(maps.size(), 0);
    std::map<int, std::vector<int>> failingOf;  // seat item -> maps
    const std::set<int> unkept(order.unkeptItems.begin(), order.unkeptItems.end());
    for (const int i : order.order)
      for (const int m : items[i].maps) {
        if (unkept.contains(i) && keptOnMap(items[i], m) && index[m] % divisors[m] != 0) failingOf[i].push_back(m);
        ++index[m];
      }
    // A name the order leaves drawn over a seat's label on a block leaves the file; where it is a
    // city users look for, which stays, the map's other names give way as for a seat where the map
    // thins.
    std::set<const Town*> overSeat;
    for (const auto& [i, m] : order.exposed) {
      const Town* town = chosen[i - labels.size()];
      const auto on = overSeatOn.find(town);
      if (on == overSeatOn.end() || std::find(on->second.begin(), on->second.end(), m) == on->second.end()) continue;
      if (!town->searchedFor && overSeat.insert(town).second)
        choice.notes.push_back("left to the towns layer, drawn over a seat's label on " + maps[m].title + ": " +
                               town->name);
      else if (divisors[m] > 1) failingOf[i].push_back(m);  // a map that draws all its names hides none
    }
    if (std::erase_if(chosen, [&](const Town* t) { return overSeat.contains(t); }) > 0) continue;
    // A city its prefecture's map drew with the earlier file gives way last.
    auto givingWay = [&](int m) {
      for (const bool evenDrawnBefore : {false, true}) {
        auto on = [&](const Town* t) {
          return rank(*t) != 2 && !t->searchedFor && (evenDrawnBefore || !drawnBefore(*t)) &&
                 holds(maps[m], seconds(t->at.lat), seconds(t->at.lon));
        };
        auto it =
            std::find_if(chosen.rbegin(), chosen.rend(), [&](const Town* t) { return on(t) && placedByOutline(*t); });
        if (it == chosen.rend())
          it = std::find_if(chosen.rbegin(), chosen.rend(), [&](const Town* t) { return on(t) && hiddenOn.contains(t); });
        if (it == chosen.rend())
          it = std::find_if(chosen.rbegin(), chosen.rend(), [&](const Town* t) { return on(t) && rank(*t) == 0; });
        if (it != chosen.rend()) return std::next(it).base();
      }
      return chosen.end();
    };
    bool dropped = false;
    std::set<int> gaveOn;
    for (const auto& [item, on] : failingOf)
      for (const int m : on) {
        if (gaveOn.contains(m)) break;  // one name a map a round
        const auto it = givingWay(m);
        if (it == chosen.end()) continue;
        chosen.erase(it);
        ++gaveWay[maps[m].title];
        gaveOn.insert(m);
        dropped = true;
        break;
      }
    if (!dropped) break;  // kept, or nothing left to give way
  }
  // The names that left opened room on some maps: more places, at the end of the file, where
  // each map keeps its level, as above.
  std::fill(sheetNames.begin(), sheetNames.end(), 0);
  prefectureNames.clear();
  for (const auto* list : {&items, &lastItems})
    for (const auto& item : *list)
      for (const int m : item.maps) ++sheetNames[m];
  for (const Town* town : chosen) ++prefectureNames[prefectureOf(town->at)];
  for (const Town* place : last) ++prefectureNames[prefectureOf(place->at)];
  toEnd = true;
  addOutlined(Fit::kNone, 0);
  itemsOfLast();
  const std::vector<int> fileDivisors = thinningOf(items);
  for (size_t i = 0; i < last.size(); ++i) {
    order.order.push_back(static_cast<int>(items.size()));
    items.push_back(lastItems[i]);
    chosen.push_back(last[i]);
  }
  // A name whose mark stands off its own land (a prefecture's label on the sea side of its coast,
  // 鎌倉市 outside its city by the outline), or a municipality's away from where it is (a town
  // source's point 8 km from the earlier file's), moves onto it, to the point nearest it that stands on
  // the same maps, so that the order found and every map's thinning stay, where its label meets
  // the fewest others on the maps whose labels are checked and covers no great city's.
  std::vector<const Town*> places;  // by item
  for (const auto& label : labels) places.push_back(&label);
  places.insert(places.end(), chosen.begin(), chosen.end());
  for (size_t p = 0; p < places.size(); ++p) {
    const bool label = p < labels.size();
    const Town& name = *places[p];
    auto onOwnLand = [&](LonLat at) {
      return label ? labelStandsWell(prefectureOfCode(labelCodes[p]), at) : standsWhereItIs(name.name, at);
    };
    if (onOwnLand(name.at)) continue;
    const int out = outOfWindows(name.name, name.at);
    const auto at = leastMeetingAround(name.at, kLandReachKm, [&](LonLat at) {
      if (!onOwnLand(at) || mapsOf(at) != items[p].maps || outOfWindows(name.name, at) > out) return -1;
      return labelsMet(name, at, places);
    });
    if (!at) {
      choice.notes.push_back("no land of its own on its maps within reach: " + name.name);
      continue;
    }
    if (label) labels[p].at = *at;
    else places[p] = chosen[p - labels.size()] = shiftedTo(&name, *at);
  }
  // Then the other 5 x 5 blocks draw what seats single moves of the order, and a longer walk of
  // them, can give them, at no cost to the maps above.
  {
    std::vector<char> bound;
    for (const auto& map : maps) bound.push_back(keepsSeats(map, startMesh));
    order.order = movedForWishedMaps(items, fileDivisors, bound, std::move(order.order));
    // A city had better be drawn on its own prefecture's map than a town (舞鶴市 on 京都府's), a
    // great city more, and one the map drew with the earlier file most.
    for (size_t p = labels.size(); p < items.size(); ++p) {
      const Town& town = *places[p];
      if (rank(town) == 2 || !namesCity(town)) continue;
      items[p].wishedOn = items[p].favouredOn;
      if (rank(town) == 1) items[p].wishWeight = kGreatCityWishWeight;
      if (drawnBefore(town)) items[p].wishWeight += kDrawnBeforeWishWeight;
    }
    // The start sheet's blocks draw as few labels over each other as the walk finds, and no
    // prefecture map more than the earlier file drew; none of them a label over another's mark.
    const auto clashes = labelClashes(maps, startMesh, items, places, covers, earlier);
    order = orderAsGiven(
        items, fileDivisors,
        polishedForWishes(items, fileDivisors, bound, clashes,
                          walkedForWishedMaps(items, fileDivisors, bound, clashes, std::move(order.order), kWalkSteps)));
  }
  // The moves that clear the drawn labels of what the check finds on the maps checked for it: a
  // label over another drawn place's mark (the sheets alone, the prefecture maps, the blocks around
  // the start sheet), and a label over a great city's or over a prefecture map's own label (those
  // and the 3 x 3 blocks). A name moves to a point `standsWell` admits, up to kGreatCityShiftKm off
  // in steps of 250 m, on the same maps and no more often cut by a prefecture map's window, where
  // the maps it is drawn on hold fewer of those and, on each map whose labels are checked, no more
  // labels over each other in any projection and none more over a great city's or own label.
  auto clearedOfFaults = [&](const std::vector<const Town*>& names, const std::vector<OrderItem>& nameItems,
                             const std::vector<std::vector<int>>& drawnItems,
                             const std::vector<std::vector<char>>& drawnOnMap, auto standsWell) {
    std::vector<LonLat> at;
    std::vector<int> ranks;
    for (const Town* t : names) at.push_back(t->at), ranks.push_back(rank(*t));
    auto labelChecked = [&](int m) { return maps[m].frame != 2 || maps[m].mode == 9 || maps[m].mesh == startMesh; };
    auto markChecked = [&](int m) { return maps[m].frame != 2 || maps[m].mesh == startMesh; };
    auto ownLabel = [&](int m) { return maps[m].frame == 0 ? PrefectureExtentRow(maps[m].prefecture - 1)->name : ""; };
    // Whether name i's label at `p` covers j's mark, or a tenth of j's label where j is a great city
    // or the map's own prefecture's name, on map m.
    auto faultOver = [&](int i, LonLat p, int j, LonLat q, int m) {
      const LabelScales& scales = covers.scaleOf(maps[m]);
      return (markChecked(m) && labelOverMark(names[i]->name, p, names[j]->name, q, scales)) ||
             ((ranks[j] > 0 || names[j]->name == ownLabel(m)) &&
              coveredShare(names[i]->name, p, names[j]->name, q, scales) >= kCoveredShare);
    };
    struct Meets {
      int faults = 0, covered = 0;
      std::vector<int> pairs;  // by projection
    };
    // What name i standing at `p` meets on map m where both are drawn.
    auto meets = [&](int i, LonLat p, int m) {
      const LabelScales& scales = covers.scaleOf(maps[m]);
      const std::string own = ownLabel(m);
      Meets met;
      met.pairs.assign(scales.size(), 0);
      const Town& t = *names[i];
      for (const int j : drawnItems[m]) {
        if (j == i || distanceKm(p, at[j]) > 60.0) continue;
        const Town& o = *names[j];
        met.faults += faultOver(i, p, j, at[j], m) + faultOver(j, at[j], i, p, m);
        for (size_t k = 0; k < scales.size(); ++k)
          met.pairs[k] += labelsOverEachOther(t.name, p, o.name, at[j], {scales[k]});
        met.covered += ((ranks[j] > 0 || o.name == own) && coveredShare(t.name, p, o.name, at[j], scales) >= kCoveredShare) +
                       ((ranks[i] > 0 || t.name == own) && coveredShare(o.name, at[j], t.name, p, scales) >= kCoveredShare);
      }
      return met;
    };
    // Moves name i where that meets fewer faults and spoils nothing; whether it moved.
    auto moveOff = [&](int i) {
      const Town& name = *names[i];
      std::vector<Meets> before;
      int faultsBefore = 0;
      for (size_t k = 0; k < nameItems[i].maps.size(); ++k) {
        const int m = nameItems[i].maps[k];
        before.push_back(drawnOnMap[i][k] && labelChecked(m) ? meets(i, at[i], m) : Meets{});
        faultsBefore += before.back().faults;
      }
      const int out = outOfWindows(name.name, at[i]);
      std::optional<LonLat> best;
      int least = faultsBefore;
      for (double km = 0.25; km <= kGreatCityShiftKm; km += 0.25)
        for (int direction = 0; direction < 16; ++direction) {
          const LonLat p = writtenPlace(offsetKm(at[i], km, direction * M_PI / 8.0));
          if (mapsOf(p) != nameItems[i].maps || outOfWindows(name.name, p) > out || !standsWell(i, p)) continue;
          int faults = 0;
          bool spoils = false;
          for (size_t k = 0; k < nameItems[i].maps.size() && !spoils; ++k) {
            const int m = nameItems[i].maps[k];
            if (!drawnOnMap[i][k] || !labelChecked(m)) continue;
            const Meets after = meets(i, p, m);
            faults += after.faults;
            spoils = after.covered > before[k].covered;
            for (size_t q = 0; q < after.pairs.size(); ++q) spoils = spoils || after.pairs[q] > before[k].pairs[q];
          }
          if (!spoils && faults < least) least = faults, best = p;
        }
      if (best) at[i] = *best;
      return best.has_value();
    };
    std::set<int> movedNames;
    for (bool moved = true; moved;) {
      moved = false;
      for (size_t m = 0; m < maps.size(); ++m) {
        if (!labelChecked(static_cast<int>(m))) continue;
        for (const int i : drawnItems[m])
          for (const int j : drawnItems[m]) {
            if (i == j || distanceKm(at[i], at[j]) > 60.0 || !faultOver(i, at[i], j, at[j], static_cast<int>(m)))
              continue;
            // The lesser name moves first.
            const bool jFirst = ranks[j] <= ranks[i];
            for (const int k : {jFirst ? j : i, jFirst ? i : j})
              if (moveOff(k)) {
                movedNames.insert(k);
                moved = true;
                break;
              }
          }
      }
    }
    std::vector<std::pair<int, LonLat>> moves;
    for (const int i : movedNames) moves.push_back({i, at[i]});
    return moves;
  };
  // Where a drawn label still covers another drawn place's mark on a sheet alone, a prefecture map
  // or a block around the start sheet, or a great city's or a prefecture map's own label, one of the
  // two moves on its own land to a point on the same maps, so that the order and every map's
  // thinning stay (a seat moved is the great city the check finds there).
  {
    std::vector<std::vector<int>> drawnItems(maps.size());
    std::vector<int> index(maps.size(), 0);
    for (const int i : order.order)
      for (const int m : items[i].maps)
        if (index[m]++ % fileDivisors[m] == 0) drawnItems[m].push_back(i);
    std::vector<std::vector<char>> drawnOnMap(items.size());
    for (size_t i = 0; i < items.size(); ++i)
      for (const int m : items[i].maps)
        drawnOnMap[i].push_back(std::find(drawnItems[m].begin(), drawnItems[m].end(), static_cast<int>(i)) !=
                                drawnItems[m].end());
    const auto moved = clearedOfFaults(places, items, drawnItems, drawnOnMap, [&](int i, LonLat at) {
      const Town& name = *places[i];
      if (i < static_cast<int>(labels.size())) return labelStandsWell(prefectureOfCode(labelCodes[i]), at);
      return standsWhereItIs(name.name, at) &&
             std::none_of(labels.begin(), labels.end(), [&](const Town& l) { return distanceKm(l.at, at) < kSamePlaceKm; });
    });
    for (const auto& [i, at] : moved) {
      if (i < static_cast<int>(labels.size())) {
        labels[i].at = at;
        continue;
      }
      for (Town& seat : choice.greatCities)
        if (seat.name == places[i]->name && distanceKm(seat.at, places[i]->at) < 0.1) seat.at = at;
      places[i] = chosen[i - labels.size()] = shiftedTo(places[i], at);
    }
  }
  for (const int i : order.order)
    choice.placeNames.push_back(i < static_cast<int>(labels.size()) ? labels[i] : *chosen[i - labels.size()]);
  for (const auto& [i, m] : order.exposed) {
    const Town* town = chosen[i - labels.size()];
    if (const auto on = overSeatOn.find(town);
        on != overSeatOn.end() && std::find(on->second.begin(), on->second.end(), m) != on->second.end())
      choice.notes.push_back("drawn over a seat's label on " + maps[m].title + ": " + town->name);
  }
  for (const auto& [i, m] : undrawnWishes(items, order.order, fileDivisors))
    if (rank(*chosen[i - labels.size()]) == 1)
      choice.greatCitiesThinned.push_back(maps[m].title + ": " + chosen[i - labels.size()]->name);
  const auto inFile = [&] {
    std::vector<int> names(maps.size(), 0);
    for (const auto& place : choice.placeNames)
      for (const int m : mapsOf(place.at)) ++names[m];
    return names;
  }();
  for (size_t m = 0; m < maps.size(); ++m)
    if (gaveWay.contains(maps[m].title))
      choice.seatsWon.push_back(maps[m].title + ": " + std::to_string(gaveWay[maps[m].title]) + " towns gave way, " +
                                std::to_string(inFile[m]) + " names");
  std::set<int64_t> named;
  for (const Town* town : chosen) named.insert(town->id);
  // The towns layer's off their land, or away from where they are, go to the nearest point there.
  for (const auto& town : towns) {
    if (named.contains(town.id)) continue;
    choice.layerTowns.push_back(town);
    if (standsWhereItIs(town.name, town.at)) continue;
    if (const auto at = leastMeetingAround(town.at, kLandReachKm,
                                           [&](LonLat at) { return standsWhereItIs(town.name, at) ? 0 : -1; }))
      choice.layerTowns.back().at = *at;
  }
  return choice;
}

}  // namespace sampledata
