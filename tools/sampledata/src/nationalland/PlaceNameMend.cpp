#include "tools/sampledata/src/nationalland/PlaceNameMend.h"

#include "tools/sampledata/src/nationalland/LabelCover.h"
#include "userdata/PointThinning.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <thread>

#include <sched.h>

namespace sampledata {
namespace {

// How far along a map's list, in names it draws, a name changes places with another.
constexpr long kSwapReach = 8;
// What a fault weighs against others: a city its prefecture's map no longer draws the least, by
// its people (kUndrawnCityWeight and one for each 10,000, so that a map draws the greater of two
// where one alone can be drawn, and gives a city up to clear a label over a mark); a binding fault
// (a seat or a prefecture map's own name undrawn) more than any number of others a step could
// clear with it.
constexpr int kUndrawnCityWeight = 100;
constexpr int kFaultWeight = 1000;
constexpr int kBindingFaultWeight = 1000000;
// How much a first step of two may bring for a great city its map no longer draws: three faults
// (松戸市 drawn again on 千葉県's map brings a pair of labels more on 茨城県's in each projection).
constexpr int kGreatCityDetour = 3 * kFaultWeight;
// How many first steps, of those that leave no more faults, are tried with a second.
constexpr int kSecondStepTries = 40;

// The cores the tool may run on (taskset limits them on a shared machine).
unsigned coresGiven() {
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof cores, &cores) == 0) return std::max(1, CPU_COUNT(&cores));
  return std::max(1u, std::thread::hardware_concurrency());
}

// Calls f(0) to f(n - 1) on every core given.
template <class F>
void onEveryCore(size_t n, const F& f) {
  std::atomic<size_t> next{0};
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < coresGiven(); ++t)
    threads.emplace_back([&] {
      for (size_t i; (i = next++) < n;) f(i);
    });
  for (auto& thread : threads) thread.join();
}

// One step: two names change places in the file's order, a name moves, or a town leaves the file.
struct Step {
  enum Kind { kSwap, kShift, kMove, kDrop, kTake, kTakeFor } kind;
  // Names in the file (kShift: a goes to where b stands, the names between moving up or down
  // one); kTake: a town of the towns layer, taken into the file at its end; kTakeFor: taken into
  // the place in the file of b, which leaves for the towns layer.
  size_t a, b = 0;
  LonLat to{};
};

// Why a step is taken: the fault it is for, and the map that fault is on (none for a fault of the
// files as a whole).
struct Why {
  std::string fault;
  size_t map = std::numeric_limits<size_t>::max();
};

// What a step leaves: the faults first, then what is counted.
struct Weight {
  int faults = 0;
  long counted = 0;
  bool operator<(const Weight& o) const { return faults != o.faults ? faults < o.faults : counted < o.counted; }
};

class Mend {
 public:
  Mend(const PlaceNameChoice& choice, const PlaceNameRules& rules)
      : rules_(&rules), maps_(&rules.maps()), towns_(choice.placeNames), layerTowns_(choice.layerTowns) {
    for (const Town& t : towns_) names_.push_back({t.name, t.at});
    for (const Town& t : layerTowns_) layer_.push_back({t.name, t.at});
    for (const auto* towns : {&towns_, &layerTowns_})
      for (const Town& t : *towns) population_[t.name] = std::max(population_[t.name], t.population);
    for (size_t m = 0; m < maps_->size(); ++m) weights_.push_back(weighOn(m, names_));
    fileFaults_ = rules_->fileFaults(names_, layer_).size();
    placeLabels();
    for (const Prefecture& p : rules_->facts().prefectures) middles_[p.code] = rules_->land().middleOf(p.code);
  }

  // Mends the choice; gives what was done and what was left, and why.
  std::vector<std::string> run(PlaceNameChoice* choice) {
    while (stepTaken() || stepsTaken() || cityTaken()) {
    }
    for (size_t m = 0; m < maps_->size(); ++m)
      if (weights_[m].faults > 0)
        for (const PlaceNameFault& fault : rules_->mapFaults(m, names_, nullptr, false)) done_.push_back(whyLeft(fault, m));
    for (const PlaceNameFault& fault : rules_->fileFaults(names_, layer_))
      if (!fault.missing.empty()) {
        const auto steps = takeSteps(fault);
        done_.push_back("left: " + fault.text + ": " +
                        (steps.empty() ? "the towns layer holds no town of that name" : brought(steps.front().second)));
      }
    choice->placeNames = towns_;
    choice->layerTowns = layerTowns_;
    return done_;
  }

 private:
  void placeLabels() {
    labelPlaces_.clear();
    for (const Record& r : names_)
      if (isLabel(r)) labelPlaces_.push_back(r.at);
  }

  // Map m's faults and counts with these names.
  Weight weighOn(size_t m, const std::vector<Record>& names) const {
    MapTally tally;
    const auto faults = rules_->mapFaults(m, names, &tally, false);
    return weighed(faults, tally);
  }
  Weight weighed(const std::vector<PlaceNameFault>& faults, const MapTally& tally) const {
    Weight w{0, 1000L * std::count(tally.seatsThinned.begin(), tally.seatsThinned.end(), ' ')};
    for (const PlaceNameFault& fault : faults) w.faults += weightOf(fault);
    for (const int pairs : tally.labelPairs) w.counted += pairs;
    return w;
  }

  // A city no longer drawn weighs by its people (a map draws the greater of two where one can be
  // drawn), a fault of the labels more than any city, a binding fault more than any others.
  int weightOf(const PlaceNameFault& fault) const {
    if (fault.binding) return kBindingFaultWeight;
    if (fault.undrawn.empty()) return kFaultWeight;
    const auto people = population_.find(fault.undrawn);
    int64_t count = people == population_.end() ? 0 : people->second;
    if (rules_->facts().coreCities.contains(fault.undrawn)) count = std::max(count, kGreatCityPopulation);
    return kUndrawnCityWeight + static_cast<int>(count / 10000);
  }

  std::vector<size_t> mapsHolding(LonLat at) const {
    std::vector<size_t> on;
    for (size_t m = 0; m < maps_->size(); ++m)
      if (holds((*maps_)[m], at)) on.push_back(m);
    return on;
  }

  bool isLabel(const Record& r) const {
    const auto& p = rules_->facts().prefectures;
    return std::any_of(p.begin(), p.end(), [&](const Prefecture& row) { return row.name == r.name; });
  }
  const Prefecture& prefectureNamed(const std::string& name) const {
    const auto& p = rules_->facts().prefectures;
    return *std::find_if(p.begin(), p.end(), [&](const Prefecture& row) { return row.name == name; });
  }

  template <class T>
  static void shifted(std::vector<T>* list, const Step& step) {
    T moved = (*list)[step.a];
    list->erase(list->begin() + static_cast<long>(step.a));
    list->insert(list->begin() + static_cast<long>(step.b), std::move(moved));
  }

  // The names after the step.
  std::vector<Record> after(const Step& step) const {
    std::vector<Record> names = names_;
    if (step.kind == Step::kSwap) std::swap(names[step.a], names[step.b]);
    else if (step.kind == Step::kShift) shifted(&names, step);
    else if (step.kind == Step::kMove) names[step.a].at = step.to;
    else if (step.kind == Step::kDrop) names.erase(names.begin() + static_cast<long>(step.a));
    else if (step.kind == Step::kTake) names.push_back({layer_[step.a].name, step.to});
    else names[step.b] = {layer_[step.a].name, step.to};
    return names;
  }

  // The maps the step changes: those that hold a name it moves, where it stood and where it goes.
  std::vector<size_t> touched(const Step& step) const {
    std::set<size_t> on;
    const bool taking = step.kind == Step::kTake || step.kind == Step::kTakeFor;
    if (!taking)
      for (const size_t m : mapsHolding(names_[step.a].at)) on.insert(m);
    if (step.kind == Step::kSwap || step.kind == Step::kTakeFor)
      for (const size_t m : mapsHolding(names_[step.b].at)) on.insert(m);
    if (step.kind == Step::kMove || taking)
      for (const size_t m : mapsHolding(step.to)) on.insert(m);
    return {on.begin(), on.end()};
  }

  // How much the maps' faults and counts change with these names.
  Weight changeOn(const std::vector<size_t>& on, const std::vector<Record>& names) const {
    Weight delta;
    for (const size_t m : on) {
      const Weight w = weighOn(m, names);
      delta.faults += w.faults - weights_[m].faults;
      delta.counted += w.counted - weights_[m].counted;
    }
    return delta;
  }

  // How much the step changes the faults and counts of the maps it touches: none where it leaves
  // the fault on its map m and is to clear it.
  std::optional<Weight> change(const Step& step, const PlaceNameFault& fault, size_t m, bool clearing) const {
    const std::vector<Record> names = after(step);
    MapTally tally;
    const auto there = rules_->mapFaults(m, names, &tally, false);
    if (clearing &&
        std::any_of(there.begin(), there.end(), [&](const PlaceNameFault& f) { return f.text == fault.text; }))
      return std::nullopt;
    std::vector<size_t> others = touched(step);
    std::erase(others, m);
    Weight delta = changeOn(others, names);
    const Weight w = weighed(there, tally);
    delta.faults += w.faults - weights_[m].faults;
    delta.counted += w.counted - weights_[m].counted;
    return delta;
  }

  // Where a name may move: on its own land, a municipality's where it is, a prefecture's label where
  // a reader looks for it and written whole on its own map, and off every prefecture's label.
  bool mayStand(const Record& r, LonLat at) const {
    const Land& land = rules_->land();
    if (isLabel(r)) {
      const Prefecture& p = prefectureNamed(r.name);
      const auto own = std::find_if(maps_->begin(), maps_->end(),
                                    [&](const NameMap& m) { return m.frame == 0 && m.prefecture == p.code; });
      return land.prefectureAt(at) == p.code &&
             labelApartKm(p, middles_.at(p.code), at) <= kPrefectureLabelReachKm &&
             (own == maps_->end() || labelShownOnEach(r.name, at, rules_->covers().scaleOf(*own)));
    }
    return std::none_of(labelPlaces_.begin(), labelPlaces_.end(),
                        [&](LonLat label) { return distanceKm(label, at) < kSamePlaceKm; }) &&
           standsOnOwnLand(r.name, at, land) && rules_->marks().standsWell(r.name, at);
  }

  std::vector<Step> stepsFor(const PlaceNameFault& fault, size_t m) const {
    std::vector<Step> steps;
    std::vector<size_t> shown;
    for (size_t i = 0; i < names_.size(); ++i)
      if (holds((*maps_)[m], names_[i].at)) shown.push_back(i);
    const int divisor = divisorOfLevel(automaticLevel((*maps_)[m], static_cast<int>(shown.size())));
    std::set<size_t> concerned;
    for (const Record* r : fault.names) concerned.insert(static_cast<size_t>(r - names_.data()));
    // A great city thinned away may be drawn again where a lesser name leaves the map's list.
    if (fault.seatThinned)
      for (const size_t i : shown)
        if (!rules_->isGreatCity(names_[i]) && !isLabel(names_[i])) steps.push_back({Step::kDrop, i});
    for (const size_t a : concerned) {
      const long at = std::find(shown.begin(), shown.end(), a) - shown.begin();
      for (long k = std::max(0L, at - kSwapReach * divisor);
           k <= at + kSwapReach * divisor && k < static_cast<long>(shown.size()); ++k)
        if (k != at) {
          steps.push_back({Step::kSwap, a, shown[k]});
          steps.push_back({Step::kShift, a, shown[k]});
        }
      const Record& r = names_[a];
      if (rules_->isGreatCity(r)) continue;
      if (!isLabel(r)) {
        for (double km = 0.125; km <= kMendShiftKm; km += 0.125)
          for (int direction = 0; direction < 16; ++direction) {
            const LonLat to = writtenPlace(offsetKm(r.at, km, direction * M_PI / 8.0));
            if (mayStand(r, to)) steps.push_back({Step::kMove, a, 0, to});
          }
        steps.push_back({Step::kDrop, a});
        continue;
      }
      // A prefecture's label anywhere a reader looks for it, by the kilometre.
      const Prefecture& p = prefectureNamed(r.name);
      for (const LonLat around : {officeOf(p), middles_.at(p.code)})
        for (double north = -kPrefectureLabelReachKm; north <= kPrefectureLabelReachKm; north += 1.0)
          for (double east = -kPrefectureLabelReachKm; east <= kPrefectureLabelReachKm; east += 1.0) {
            if (std::hypot(north, east) > kPrefectureLabelReachKm) continue;
            const LonLat to = writtenPlace(offsetKm(offsetKm(around, north, 0), east, M_PI / 2));
            if (to != r.at && mayStand(r, to)) steps.push_back({Step::kMove, a, 0, to});
          }
    }
    return steps;
  }

  std::string told(const Step& step) const {
    if (step.kind == Step::kTake) return layer_[step.a].name + " taken from the towns layer to the file's end";
    if (step.kind == Step::kTakeFor)
      return layer_[step.a].name + " taken from the towns layer to " + names_[step.b].name + "'s place, which leaves for it";
    const Record& r = names_[step.a];
    if (step.kind == Step::kSwap) return r.name + " and " + names_[step.b].name + " changing places in the file's order";
    if (step.kind == Step::kShift) return r.name + " moved to " + names_[step.b].name + "'s place in the file's order";
    if (step.kind == Step::kMove)
      return r.name + " moved " + std::to_string(std::lround(distanceKm(r.at, step.to) * 1000)) + " m";
    return r.name + " left to the towns layer";
  }

  // Why a fault stays: what the step that would leave the fewest faults brings on the maps it
  // touches.
  std::string whyLeft(const PlaceNameFault& fault, size_t m) const {
    const auto steps = weighedSteps(fault, m);
    const std::string why = "left: " + fault.text;
    return steps.empty() ? why + ": no step clears it" : why + ": " + brought(steps.front().second);
  }

  // What a step would bring: the first faults it adds on the maps it touches.
  std::string brought(const Step& step) const {
    std::set<std::string> before;
    for (const size_t t : touched(step))
      for (const auto& f : rules_->mapFaults(t, names_, nullptr, false)) before.insert(f.text);
    std::string faults;
    int count = 0;
    const std::vector<Record> names = after(step);
    for (const size_t t : touched(step))
      for (const auto& f : rules_->mapFaults(t, names, nullptr, false))
        if (!before.contains(f.text) && count++ < 3) faults += (count > 1 ? "; " : " ") + f.text;
    return told(step) + " would bring" + (count ? faults : " a fault in the files as a whole");
  }

  // The names map m draws with `after` that it did not with the names now, and those it no longer
  // draws: which name the step has the map draw.
  std::string drawnInstead(size_t m, const std::vector<Record>& after) const {
    auto namesOf = [&](const std::vector<Record>& names) {
      std::set<std::string> drawn;
      for (const Record* r : drawnOn((*maps_)[m], names)) drawn.insert(r->name);
      return drawn;
    };
    const std::set<std::string> before = namesOf(names_), now = namesOf(after);
    std::string gained, lost;
    for (const std::string& name : now)
      if (!before.contains(name)) gained += (gained.empty() ? "" : ", ") + name;
    for (const std::string& name : before)
      if (!now.contains(name)) lost += (lost.empty() ? "" : ", ") + name;
    if (gained.empty() && lost.empty()) return {};
    return "; " + (*maps_)[m].title + " draws " + (gained.empty() ? "no other name" : gained) + ", not " +
           (lost.empty() ? "one name fewer" : lost);
  }

  void take(const Step& step, const Why& why) {
    const std::vector<size_t> on = touched(step);
    const std::vector<Record> names = after(step);
    fileFaults_ = fileFaultsAfter(step);
    done_.push_back("mended (" + why.fault + "): " + told(step) +
                    (why.map < maps_->size() ? drawnInstead(why.map, names) : ""));
    auto& towns = towns_;
    if (step.kind == Step::kSwap) std::swap(towns[step.a], towns[step.b]);
    else if (step.kind == Step::kShift) shifted(&towns, step);
    else if (step.kind == Step::kMove) towns[step.a].at = step.to;
    else if (step.kind == Step::kDrop) {
      layerTowns_.push_back(towns[step.a]);
      layer_.push_back(names_[step.a]);
      towns.erase(towns.begin() + static_cast<long>(step.a));
    } else {
      Town taken = layerTowns_[step.a];
      taken.at = step.to;
      layerTowns_.erase(layerTowns_.begin() + static_cast<long>(step.a));
      layer_.erase(layer_.begin() + static_cast<long>(step.a));
      if (step.kind == Step::kTake) towns.push_back(taken);
      else {
        layerTowns_.push_back(towns[step.b]);
        layer_.push_back(names_[step.b]);
        towns[step.b] = taken;
      }
    }
    names_ = names;
    placeLabels();
    for (const size_t m : on) weights_[m] = weighOn(m, names_);
  }

  // The steps for the fault on map m (those that clear it, or all), with what each changes, best
  // first.
  std::vector<std::pair<Weight, Step>> weighedSteps(const PlaceNameFault& fault, size_t m, bool clearing = true) const {
    return ranked(stepsFor(fault, m), [&](const Step& step) { return change(step, fault, m, clearing); });
  }

  // The steps, weighed on every core by `weigh` (none: left out), best first.
  template <class Weigh>
  static std::vector<std::pair<Weight, Step>> ranked(const std::vector<Step>& steps, const Weigh& weigh) {
    std::vector<std::optional<Weight>> changes(steps.size());
    onEveryCore(steps.size(), [&](size_t i) { changes[i] = weigh(steps[i]); });
    std::vector<std::pair<Weight, Step>> found;
    for (size_t i = 0; i < steps.size(); ++i)
      if (changes[i]) found.push_back({*changes[i], steps[i]});
    std::stable_sort(found.begin(), found.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    return found;
  }

  // The faults of the files as a whole after the step.
  size_t fileFaultsAfter(const Step& step) const {
    // The order of the file is none of their concern.
    if (step.kind == Step::kSwap || step.kind == Step::kShift) return fileFaults_;
    std::vector<Record> layer = layer_;
    if (step.kind == Step::kDrop) layer.push_back(names_[step.a]);
    if (step.kind == Step::kTake || step.kind == Step::kTakeFor) layer.erase(layer.begin() + static_cast<long>(step.a));
    if (step.kind == Step::kTakeFor) layer.push_back(names_[step.b]);
    return rules_->fileFaults(after(step), layer).size();
  }

  // Takes the best step for the first fault that has one; whether one was taken.
  bool stepTaken() {
    for (size_t m = 0; m < maps_->size(); ++m) {
      if (weights_[m].faults == 0) continue;
      for (const PlaceNameFault& fault : rules_->mapFaults(m, names_, nullptr, false))
        for (const auto& [delta, step] : weighedSteps(fault, m))
          if (delta.faults < 0 && fileFaultsAfter(step) <= fileFaults_) {
            take(step, {fault.text, m});
            return true;
          }
    }
    return false;
  }

  // Takes two steps for the first fault that has them, where the first leaves no more faults (a few
  // more for a great city undrawn) and the second, for a fault the first brought on a map it
  // touched, fewer than before; whether they were taken. A fault that had none is not tried again.
  bool stepsTaken() {
    for (size_t m = 0; m < maps_->size(); ++m) {
      if (weights_[m].faults == 0) continue;
      for (const PlaceNameFault& fault : rules_->mapFaults(m, names_, nullptr, false)) {
        if (!triedTwice_.insert(fault.text).second) continue;
        // A great city undrawn may first bring a few faults that the second step clears.
        const int bearable = weightOf(fault) >= kUndrawnCityWeight + kGreatCityPopulation / 10000 ? kGreatCityDetour : 0;
        int tried = 0;
        for (const auto& [delta, step] : weighedSteps(fault, m, false)) {
          if (delta.faults > bearable || tried++ == kSecondStepTries) break;
          if (const auto second = secondStep(step, delta)) {
            take(step, {fault.text, m});
            take(second->first, second->second);
            return true;
          }
        }
      }
    }
    return false;
  }

  // After the first step, which leaves no more faults than before, a step for a fault it brought on
  // a map it touched that leaves fewer than before the first.
  // `gain`: how many faults of the files as a whole the two clear, where the maps may then keep as
  // many as before.
  std::optional<std::pair<Step, Why>> secondStep(const Step& first, const Weight& firstChange, int gain = 0) const {
    Mend next = *this;
    next.take(first, {});
    // A fault the first step brings: one it left was weighed as a first step already.
    std::set<std::string> before;
    for (const size_t m : touched(first))
      for (const PlaceNameFault& fault : rules_->mapFaults(m, names_, nullptr, false)) before.insert(fault.text);
    for (const size_t m : touched(first))
      for (const PlaceNameFault& fault : next.rules_->mapFaults(m, next.names_, nullptr, false))
        if (!before.contains(fault.text))
          for (const auto& [delta, step] : next.weighedSteps(fault, m))
            if (firstChange.faults + delta.faults < gain && next.fileFaultsAfter(step) + gain <= fileFaults_)
              return std::pair{step, Why{fault.text, m}};
    return std::nullopt;
  }

  // A city users look for that the file lacks is taken from the towns layer, at the place nearest
  // its own where its municipality is and it brings no fault on any map.
  bool cityTaken() {
    for (const PlaceNameFault& fault : rules_->fileFaults(names_, layer_)) {
      const auto places = takeSteps(fault);
      for (const auto& [delta, step] : places)
        if (delta.faults <= 0 && fileFaultsAfter(step) < fileFaults_) {
          take(step, {fault.text});
          return true;
        }
      if (!triedTwice_.insert(fault.text).second) continue;
      int tried = 0;
      for (const auto& [delta, step] : places) {
        if (tried++ == kSecondStepTries) break;
        if (const auto second = secondStep(step, delta, 1)) {
          take(step, {fault.text});
          take(second->first, second->second);
          return true;
        }
      }
    }
    return false;
  }

  // The places a missing city may be taken from the towns layer to, with what each changes, best
  // first.
  std::vector<std::pair<Weight, Step>> takeSteps(const PlaceNameFault& fault) const {
    std::vector<Step> steps;
    if (fault.missing.empty()) return {};
    std::vector<std::vector<size_t>> mapsOfName;
    for (const Record& r : names_) mapsOfName.push_back(mapsHolding(r.at));
    for (size_t t = 0; t < layer_.size(); ++t) {
      if (layer_[t].name != fault.missing) continue;
      for (double km = 0; km <= kMarkReachKm; km += 0.25)
        for (int direction = 0; direction < (km == 0 ? 1 : 16); ++direction) {
          const LonLat to = writtenPlace(offsetKm(layer_[t].at, km, direction * M_PI / 8.0));
          if (!mayStand(layer_[t], to)) continue;
          steps.push_back({Step::kTake, t, 0, to});
          // In the place of a lesser name on the same maps, which every map then counts as before.
          const auto on = mapsHolding(to);
          for (size_t i = 0; i < names_.size(); ++i)
            if (mapsOfName[i] == on && !rules_->isGreatCity(names_[i]) && !isLabel(names_[i]))
              steps.push_back({Step::kTakeFor, t, i, to});
        }
    }
    return ranked(steps, [&](const Step& step) { return std::optional(changeOn(touched(step), after(step))); });
  }

  const PlaceNameRules* rules_;
  const std::vector<NameMap>* maps_;
  std::vector<Town> towns_, layerTowns_;  // the file's and the towns layer's, as names_ and layer_
  std::vector<Record> names_, layer_;
  std::vector<LonLat> labelPlaces_;  // where the prefectures' labels stand
  std::map<int, LonLat> middles_;    // the middle of each prefecture's land
  std::vector<Weight> weights_;
  size_t fileFaults_ = 0;
  std::vector<std::string> done_;
  std::map<std::string, int64_t> population_;  // of each town by its name
  std::set<std::string> triedTwice_;  // the faults two steps were looked for
};

}  // namespace

std::vector<std::string> mendPlaceNames(PlaceNameChoice* choice, const PlaceNameRules& rules) {
  return Mend(*choice, rules).run(choice);
}

}  // namespace sampledata
