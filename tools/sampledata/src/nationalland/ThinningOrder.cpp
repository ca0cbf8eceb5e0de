#include "tools/sampledata/src/nationalland/ThinningOrder.h"

#include <algorithm>
#include <map>
#include <set>

namespace sampledata {

namespace {

constexpr int kSearchDepth = 18;
constexpr size_t kBeamWidth = 800;
constexpr int kLeadingPasses = 6;
// Above any score of the maps' favour: an item to be hidden goes wherever it can.
constexpr int kHiddenFirst = 1 << 20;

// The kept items' (item, map) pairs that fall at an index the map does not draw.
std::vector<std::pair<int, int>> misplaced(const std::vector<int>& order, const std::vector<OrderItem>& items,
                                           const std::vector<int>& divisors) {
  std::vector<std::pair<int, int>> result;
  std::vector<int> count(divisors.size(), 0);
  for (const int i : order)
    for (const int m : items[i].maps) {
      if (keptOnMap(items[i], m) && count[m] % divisors[m] != 0) result.push_back({i, m});
      ++count[m];
    }
  return result;
}

// One pass; the kept items of `leading` are taken first, in that order, so that they fall at or
// near the start of their maps.
ThinningOrder orderWithLeading(const std::vector<OrderItem>& items, const std::vector<int>& divisors,
                               const std::vector<int>& leading) {
  ThinningOrder result;
  // The maps that thin each kept item's list.
  std::vector<std::vector<int>> firm(items.size());
  for (size_t i = 0; i < items.size(); ++i)
    for (const int m : items[i].maps)
      if (divisors[m] > 1 && keptOnMap(items[i], m)) firm[i].push_back(m);
  std::vector<int> count(divisors.size(), 0);
  std::vector<int> pending, fillers;
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    if (!keptSomewhere(items[i])) {
      fillers.push_back(i);
      continue;
    }
    pending.push_back(i);
  }
  std::stable_partition(pending.begin(), pending.end(), [&](int i) {
    return std::find(leading.begin(), leading.end(), i) != leading.end();
  });
  std::sort(pending.begin(), pending.begin() + static_cast<long>(leading.size()), [&](int a, int b) {
    return std::find(leading.begin(), leading.end(), a) < std::find(leading.begin(), leading.end(), b);
  });
  auto place = [&](int i) {
    result.order.push_back(i);
    for (const int m : items[i].maps) ++count[m];
  };
  auto drawnNext = [&](int m) { return count[m] % divisors[m] == 0; };
  size_t nextFiller = 0;  // fillers before it are placed (marked -1 after)
  while (!pending.empty()) {
    const auto ready = std::find_if(pending.begin(), pending.end(), [&](int i) {
      return std::all_of(firm[i].begin(), firm[i].end(), drawnNext);
    });
    if (ready != pending.end()) {
      const int i = *ready;
      pending.erase(ready);
      place(i);
      continue;
    }
    // The pending kept item nearest to its place (the fewest names short on its maps) is
    // brought closer by the fillers, up to kSearchDepth, that leave its maps shortest of a drawn
    // index (fillers standing on the same of its maps are alike: the first in the given order is
    // taken). An item no such step brings closer is given up.
    auto shortOf = [&](int m, int added) { return ((divisors[m] - (count[m] + added) % divisors[m]) % divisors[m]); };
    const auto target = std::min_element(pending.begin(), pending.end(), [&](int a, int b) {
      auto total = [&](int i) {
        int sum = 0;
        for (const int m : firm[i]) sum += shortOf(m, 0);
        return sum;
      };
      return total(a) < total(b);
    });
    const std::vector<int>& targetMaps = firm[*target];
    std::map<std::vector<char>, std::vector<size_t>> kinds;
    for (size_t f = nextFiller; f < fillers.size(); ++f) {
      if (fillers[f] < 0) continue;
      std::vector<char> on(targetMaps.size(), 0);
      bool any = false;
      for (const int m : items[fillers[f]].maps) {
        const auto at = std::lower_bound(targetMaps.begin(), targetMaps.end(), m);
        if (at != targetMaps.end() && *at == m) on[at - targetMaps.begin()] = 1, any = true;
      }
      if (any && kinds[on].size() < kSearchDepth) kinds[on].push_back(f);
    }
    std::vector<const std::vector<size_t>*> kindFillers;
    std::vector<const std::vector<char>*> kindMaps;
    for (const auto& [on, list] : kinds) kindMaps.push_back(&on), kindFillers.push_back(&list);
    // A beam search over sets of kinds, kept by how short they leave the item's maps.
    const int n = static_cast<int>(kindMaps.size());
    struct Partial {
      std::vector<int> kinds;  // ascending, a kind as often as it is used
      std::vector<int> added;  // by target map
      int shortSum;
    };
    auto shortSum = [&](const std::vector<int>& added) {
      int sum = 0;
      for (size_t j = 0; j < targetMaps.size(); ++j) sum += shortOf(targetMaps[j], added[j]);
      return sum;
    };
    std::vector<Partial> beam{{{}, std::vector<int>(targetMaps.size(), 0), 0}};
    beam[0].shortSum = shortSum(beam[0].added);
    std::vector<int> bestKinds;
    int bestShort = beam[0].shortSum;
    for (int depth = 0; depth < kSearchDepth && bestShort > 0; ++depth) {
      std::vector<Partial> next;
      std::set<std::vector<int>> seen;
      for (const Partial& partial : beam)
        for (int k = partial.kinds.empty() ? 0 : partial.kinds.back(); k < n; ++k) {
          const auto uses = std::count(partial.kinds.begin(), partial.kinds.end(), k);
          if (static_cast<size_t>(uses) >= kindFillers[k]->size()) continue;
          Partial grown = partial;
          grown.kinds.push_back(k);
          if (!seen.insert(grown.kinds).second) continue;
          for (size_t j = 0; j < targetMaps.size(); ++j) grown.added[j] += (*kindMaps[k])[j];
          grown.shortSum = shortSum(grown.added);
          if (grown.shortSum < bestShort) bestShort = grown.shortSum, bestKinds = grown.kinds;
          next.push_back(std::move(grown));
        }
      std::stable_sort(next.begin(), next.end(),
                       [](const Partial& a, const Partial& b) { return a.shortSum < b.shortSum; });
      if (next.size() > kBeamWidth) next.resize(kBeamWidth);
      beam = std::move(next);
    }
    if (bestKinds.empty()) {
      result.unkeptItems.push_back(*target);
      pending.erase(target);
      continue;
    }
    std::map<int, size_t> used;
    for (const int k : bestKinds) {
      const size_t f = (*kindFillers[k])[used[k]++];
      place(fillers[f]);
      fillers[f] = -1;
    }
    while (nextFiller < fillers.size() && fillers[nextFiller] < 0) ++nextFiller;
  }
  // What no filler could bring into place goes first among the fillers left.
  for (const int i : result.unkeptItems) place(i);
  // The rest one at a time: an item to be hidden first wherever none of its maps draws it, else
  // the item the next index suits best; one to be hidden that finds no such place goes last,
  // exposed.
  std::vector<int> rest;
  for (const int f : fillers)
    if (f >= 0) rest.push_back(f);
  auto fits = [&](int i) {
    return std::none_of(items[i].hiddenOn.begin(), items[i].hiddenOn.end(), drawnNext);
  };
  auto suits = [&](int i) {
    int score = 0;
    for (const int m : items[i].favouredOn)
      if (divisors[m] > 1) score += drawnNext(m) ? 1 : -1;
    for (const int m : items[i].yieldsOn)
      if (divisors[m] > 1) score += drawnNext(m) ? -1 : 1;
    return score;
  };
  while (!rest.empty()) {
    auto best = rest.end();
    int bestScore = 0;
    for (auto it = rest.begin(); it != rest.end(); ++it) {
      const bool hidden = !items[*it].hiddenOn.empty();
      if (hidden && !fits(*it)) continue;
      const int score = hidden ? kHiddenFirst : suits(*it);
      if (best == rest.end() || score > bestScore) best = it, bestScore = score;
    }
    if (best == rest.end()) best = rest.begin();  // only items to be hidden left, none fitting
    place(*best);
    rest.erase(best);
  }
  return orderAsGiven(items, divisors, std::move(result.order));
}

}  // namespace

ThinningOrder orderAsGiven(const std::vector<OrderItem>& items, const std::vector<int>& divisors,
                           std::vector<int> order) {
  ThinningOrder result;
  result.order = std::move(order);
  for (const auto& [item, map] : misplaced(result.order, items, divisors))
    if (std::find(result.unkeptItems.begin(), result.unkeptItems.end(), item) == result.unkeptItems.end())
      result.unkeptItems.push_back(item);
  std::vector<int> index(divisors.size(), 0);
  for (const int i : result.order) {
    for (const int m : items[i].hiddenOn)
      if (index[m] % divisors[m] == 0) result.exposed.push_back({i, m});
    for (const int m : items[i].maps) ++index[m];
  }
  return result;
}

ThinningOrder orderForThinning(const std::vector<OrderItem>& items, const std::vector<int>& divisors) {
  // The kept items a pass could not place lead the next pass, the latest first.
  std::vector<int> leading;
  ThinningOrder best = orderWithLeading(items, divisors, leading);
  for (int pass = 1; pass < kLeadingPasses && !best.unkeptItems.empty(); ++pass) {
    for (const int i : best.unkeptItems)
      if (std::find(leading.begin(), leading.end(), i) == leading.end()) leading.insert(leading.begin(), i);
    ThinningOrder next = orderWithLeading(items, divisors, leading);
    if (next.unkeptItems.size() < best.unkeptItems.size()) best = std::move(next);
  }
  return best;
}

namespace {

// What an order draws: whether every kept item is drawn on its bound maps, how many (kept item,
// map) pairs the other maps draw, each map's favoured names drawn, and the items to be hidden that
// some map of theirs draws.
struct OrderDraws {
  bool boundKept = true;
  int wishedDrawn = 0;
  int favouredDrawn = 0;
  std::vector<int> favoured;
  std::vector<std::pair<int, int>> exposed;  // (item, map), in ascending order
};

OrderDraws drawsOf(const std::vector<int>& order, const std::vector<OrderItem>& items,
                   const std::vector<int>& divisors, const std::vector<char>& boundMaps) {
  OrderDraws draws;
  draws.favoured.assign(divisors.size(), 0);
  std::vector<int> index(divisors.size(), 0);
  for (const int i : order) {
    const OrderItem& item = items[i];
    auto drawn = [&](int m) { return index[m] % divisors[m] == 0; };
    for (const int m : item.maps)
      if (keptOnMap(item, m)) {
        if (boundMaps[m] && !drawn(m)) {
          draws.boundKept = false;
          return draws;
        }
        draws.wishedDrawn += !boundMaps[m] && divisors[m] > 1 && drawn(m);
      }
    for (const int m : item.favouredOn)
      if (drawn(m)) ++draws.favoured[m], ++draws.favouredDrawn;
    for (const int m : item.hiddenOn)
      if (drawn(m)) draws.exposed.push_back({i, m});
    for (const int m : item.maps) ++index[m];
  }
  std::sort(draws.exposed.begin(), draws.exposed.end());
  return draws;
}

}  // namespace

std::vector<int> movedForWishedMaps(const std::vector<OrderItem>& items, const std::vector<int>& divisors,
                                    const std::vector<char>& boundMaps, std::vector<int> order) {
  const OrderDraws before = drawsOf(order, items, divisors, boundMaps);
  if (!before.boundKept) return order;
  OrderDraws best = before;
  const int n = static_cast<int>(order.size());
  // Moves the item at `from` to `to` where that draws more and spoils nothing: more kept items
  // on the maps not bound to them, or as many and more names on the maps that favour them.
  auto tryMove = [&](int from, int to) {
    std::vector<int> trial = order;
    const int item = trial[from];
    trial.erase(trial.begin() + from);
    trial.insert(trial.begin() + to, item);
    const OrderDraws draws = drawsOf(trial, items, divisors, boundMaps);
    if (!draws.boundKept || draws.wishedDrawn < best.wishedDrawn) return false;
    if (draws.wishedDrawn == best.wishedDrawn && draws.favouredDrawn <= best.favouredDrawn) return false;
    for (size_t m = 0; m < divisors.size(); ++m)
      if (draws.favoured[m] < best.favoured[m]) return false;
    // A name drawn over a label on one map stays hidden on the others.
    if (!std::includes(before.exposed.begin(), before.exposed.end(), draws.exposed.begin(), draws.exposed.end()))
      return false;
    order = std::move(trial);
    best = draws;
    return true;
  };
  for (bool moved = true; moved;) {
    moved = false;
    // A kept item anywhere else.
    for (int from = 0; from < n; ++from) {
      if (!keptSomewhere(items[order[from]])) continue;
      for (int to = 0; to < n; ++to)
        if (to != from && tryMove(from, to)) {
          moved = true;
          break;
        }
    }
    // A name not to be hidden just before or after a kept item.
    for (int from = 0; from < n; ++from) {
      if (keptSomewhere(items[order[from]]) || !items[order[from]].hiddenOn.empty()) continue;
      bool done = false;
      for (int k = 0; k < n && !done; ++k) {
        if (!keptSomewhere(items[order[k]])) continue;
        for (const int next : {k, k + 1}) {
          const int to = next > from ? next - 1 : next;
          if (to != from && to < n && tryMove(from, to)) {
            moved = done = true;
            break;
          }
        }
      }
    }
    // A name a map favours but does not draw just before or after another name of that map.
    std::vector<int> index(divisors.size(), 0);
    std::vector<std::pair<int, int>> undrawn;  // (position, map)
    for (int at = 0; at < n; ++at) {
      const OrderItem& item = items[order[at]];
      if (!keptSomewhere(item) && item.hiddenOn.empty())
        for (const int m : item.favouredOn)
          if (index[m] % divisors[m] != 0) undrawn.push_back({at, m});
      for (const int m : item.maps) ++index[m];
    }
    for (const auto& [from, m] : undrawn) {
      if (moved) break;  // the positions are stale: find them again
      for (int k = 0; k < n && !moved; ++k) {
        if (k == from || !std::binary_search(items[order[k]].maps.begin(), items[order[k]].maps.end(), m)) continue;
        for (const int next : {k, k + 1}) {
          const int to = next > from ? next - 1 : next;
          if (to != from && to < n && tryMove(from, to)) {
            moved = true;
            break;
          }
        }
      }
    }
  }
  return order;
}

}  // namespace sampledata
