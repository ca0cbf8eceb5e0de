#include "tools/sampledata/src/nationalland/ThinningWalk.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <tuple>
#include <utility>

namespace sampledata {

namespace {

constexpr int kShortMove = 64;  // how far a name not kept moves at most
constexpr uint32_t kSeed = 20261214;
constexpr double kStartTemperature = 2.0;

enum Role : uint8_t { kFavoured = 1, kHidden = 2, kWished = 4 };

using Score = std::tuple<int, int, int, int, int, int>;

// An order with, for each item and each map of it, its index there, and the counts of what its
// maps draw; a move updates them by the indices it changes alone, so that one is cheap to try and
// to take back.
class Walk {
 public:
  Walk(const std::vector<OrderItem>& items, const std::vector<int>& divisors, const std::vector<char>& boundMaps,
       const std::vector<LabelClashes>& clashes, std::vector<int> order)
      : items_(items), divisors_(divisors), bound_(boundMaps), order_(std::move(order)),
        position_(items.size()), index_(items.size()), role_(items.size()), favoured_(divisors.size(), 0),
        slotOf_(divisors.size(), -1), partners_(items.size()), pairs_(clashes.size(), 0), undrawn_(items.size(), 0) {
    for (const LabelClashes& map : clashes) allowed_.push_back(map.allowed), overMarks_.push_back(map.overMarks);
    std::vector<int> count(divisors.size(), 0);
    for (size_t p = 0; p < order_.size(); ++p) {
      const int i = order_[p];
      position_[i] = static_cast<int>(p);
      const OrderItem& item = items[i];
      for (const int m : item.maps) {
        uint8_t role = 0;
        if (std::find(item.favouredOn.begin(), item.favouredOn.end(), m) != item.favouredOn.end()) role |= kFavoured;
        if (std::find(item.hiddenOn.begin(), item.hiddenOn.end(), m) != item.hiddenOn.end()) role |= kHidden;
        if (std::find(item.wishedOn.begin(), item.wishedOn.end(), m) != item.wishedOn.end()) role |= kWished;
        role_[i].push_back(role);
        index_[i].push_back(count[m]);
        count[m]++;
      }
    }
    // Each kept item counts as undrawn on its bound maps until it is found drawn. A name already
    // drawn where it is to be hidden may stay so there; elsewhere it must stay hidden.
    for (size_t i = 0; i < items.size(); ++i)
      for (size_t k = 0; k < items[i].maps.size(); ++k) {
        const int m = items[i].maps[k];
        if (keptOnMap(items[i], m) && bound_[m] && divisors_[m] > 1) ++unkept_, ++undrawn_[i];
        if (!drawn(m, index_[i][k])) continue;
        role_[i][k] &= ~kHidden;
        count_(static_cast<int>(i), m, role_[i][k], 1);
      }
    floor_ = favoured_;
    // Each item's clashing partners, by the slot of the map in each's list.
    auto slotOn = [&](int i, int m) {
      return static_cast<int>(std::find(items[i].maps.begin(), items[i].maps.end(), m) - items[i].maps.begin());
    };
    for (size_t g = 0; g < clashes.size(); ++g)
      for (const auto& [a, b] : clashes[g].items) {
        const int ka = slotOn(a, clashes[g].map), kb = slotOn(b, clashes[g].map);
        const int group = static_cast<int>(g);
        partners_[a].push_back({ka, b, kb, group});
        partners_[b].push_back({kb, a, ka, group});
        if (drawnAt(a, ka) && drawnAt(b, kb)) addClash(group, 1);
      }
    excessCeiling_ = excess_;
    markExcessCeiling_ = markExcess_;
    unkeptCeiling_ = unkept_;
    size_t mostMaps = 0;
    for (const auto& item : items) mostMaps = std::max(mostMaps, item.maps.size());
    passed_.assign(mostMaps, 0);
  }

  // What an order is weighed by: the kept items it draws on their bound maps, then the labels over
  // each other it draws beyond what their maps allow, then the kept items drawn on the maps not
  // bound to them and the items drawn where they are wished, then the labels over marks beyond
  // what their maps allow, then the clashing pairs it draws in all, then the names the maps favour
  // that they draw.
  Score score() const { return {-unkept_, -excess_, wished_, -markExcess_, -clashes_, favouredTotal_}; }
  // No kept item undrawn on a bound map that the given order drew, no map short of the names it
  // favoured, no name drawn where it was hidden, no more clashing labels drawn beyond those allowed.
  bool sound() const {
    return unkept_ <= unkeptCeiling_ && shortMaps_ == 0 && newlyExposed_ == 0 && excess_ <= excessCeiling_ &&
           markExcess_ <= markExcessCeiling_;
  }
  const std::vector<int>& order() const { return order_; }
  // The bound maps that do not draw the kept item.
  int undrawnOn(int item) const { return undrawn_[item]; }
  bool allKept() const { return unkept_ == 0; }
  int positionOf(int item) const { return position_[item]; }
  // Whether a map the item is wished on does not draw it.
  bool wishUndrawn(int item) const {
    for (size_t k = 0; k < role_[item].size(); ++k)
      if ((role_[item][k] & kWished) && divisors_[items_[item].maps[k]] > 1 && !drawnAt(item, static_cast<int>(k)))
        return true;
    return false;
  }

  // Moves the item at position `from` to `to`, the position it then has.
  void move(int from, int to) {
    if (from == to) return;
    const int x = order_[from];
    const OrderItem& moved = items_[x];
    const int shift = from < to ? -1 : 1;  // what the items passed over change by
    const int low = std::min(from, to) + (from < to ? 1 : 0), high = std::max(from, to) - (from < to ? 0 : 1);
    for (size_t k = 0; k < moved.maps.size(); ++k)
      if (divisors_[moved.maps[k]] > 1) slotOf_[moved.maps[k]] = static_cast<int>(k), passed_[k] = 0;
    for (int p = low; p <= high; ++p) {
      const int j = order_[p];
      position_[j] += shift;
      const OrderItem& item = items_[j];
      for (size_t k = 0; k < item.maps.size(); ++k) {
        const int m = item.maps[k];
        if (slotOf_[m] < 0) continue;
        ++passed_[slotOf_[m]];
        reindex(j, k, index_[j][k] + shift);
      }
    }
    for (size_t k = 0; k < moved.maps.size(); ++k)
      if (slotOf_[moved.maps[k]] >= 0) reindex(x, k, index_[x][k] - shift * passed_[k]);
    for (const int m : moved.maps) slotOf_[m] = -1;
    if (from < to) std::rotate(order_.begin() + from, order_.begin() + from + 1, order_.begin() + to + 1);
    else std::rotate(order_.begin() + to, order_.begin() + from, order_.begin() + from + 1);
    position_[x] = to;
  }

 private:
  bool drawn(int m, int index) const { return index % divisors_[m] == 0; }
  bool drawnAt(int i, int k) const { return drawn(items_[i].maps[k], index_[i][k]); }

  // Counts item i's being drawn on map m in (sign 1) or out (-1).
  void count_(int i, int m, uint8_t role, int sign) {
    if (keptOnMap(items_[i], m) && divisors_[m] > 1) {
      if (bound_[m]) unkept_ -= sign, undrawn_[i] -= sign;
      else wished_ += sign;
    }
    if ((role & kWished) && divisors_[m] > 1) wished_ += sign * items_[i].wishWeight;
    if (role & kFavoured) {
      const bool floored = !floor_.empty(), wasShort = floored && favoured_[m] < floor_[m];
      favoured_[m] += sign;
      favouredTotal_ += sign;
      if (floored) shortMaps_ += (favoured_[m] < floor_[m]) - wasShort;
    }
    if (role & kHidden) newlyExposed_ += sign;
  }

  // Counts the clashes of item i on its map of slot k, drawn in (sign 1) or out (-1).
  void countClashes(int i, size_t k, int sign) {
    for (const Partner& p : partners_[i])
      if (p.slot == static_cast<int>(k) && drawnAt(p.item, p.itemSlot)) addClash(p.group, sign);
  }

  // Counts a clashing pair of the map of `group` drawn (sign 1) or no longer (-1).
  void addClash(int group, int sign) {
    const int was = std::max(0, pairs_[group] - allowed_[group]);
    pairs_[group] += sign;
    clashes_ += sign;
    (overMarks_[group] ? markExcess_ : excess_) += std::max(0, pairs_[group] - allowed_[group]) - was;
  }

  void reindex(int i, size_t k, int index) {
    const int m = items_[i].maps[k];
    const bool was = drawn(m, index_[i][k]), is = drawn(m, index);
    if (was == is) {
      index_[i][k] = index;
      return;
    }
    if (was) countClashes(i, k, -1);
    index_[i][k] = index;
    if (is) countClashes(i, k, 1);
    count_(i, m, role_[i][k], is ? 1 : -1);
  }

  struct Partner {
    int slot;      // the map's slot in this item's list
    int item;      // the item its label clashes with there
    int itemSlot;  // the map's slot in that item's list
    int group;     // the map's place among the clashes
  };

  const std::vector<OrderItem>& items_;
  const std::vector<int>& divisors_;
  const std::vector<char>& bound_;
  std::vector<int> order_, position_;
  std::vector<std::vector<int>> index_;
  std::vector<std::vector<uint8_t>> role_;
  std::vector<int> favoured_, floor_;
  int wished_ = 0, favouredTotal_ = 0, unkept_ = 0, shortMaps_ = 0, newlyExposed_ = 0;
  std::vector<int> slotOf_, passed_;  // a move's scratch
  std::vector<std::vector<Partner>> partners_;
  std::vector<int> pairs_, allowed_;  // by clashes' map: the pairs drawn, the pairs it allows
  std::vector<char> overMarks_;
  int clashes_ = 0, excess_ = 0, excessCeiling_ = 0, unkeptCeiling_ = 0, markExcess_ = 0, markExcessCeiling_ = 0;
  std::vector<int> undrawn_;  // by kept item
};

}  // namespace

std::vector<int> walkedForWishedMaps(const std::vector<OrderItem>& items, const std::vector<int>& divisors,
                                     const std::vector<char>& boundMaps, const std::vector<LabelClashes>& clashes,
                                     std::vector<int> order, long steps) {
  const int n = static_cast<int>(order.size());
  if (n < 2) return order;
  Walk walk(items, divisors, boundMaps, clashes, std::move(order));
  std::vector<int> kept;
  for (int i = 0; i < static_cast<int>(items.size()); ++i)
    if (keptSomewhere(items[i]) || !items[i].wishedOn.empty()) kept.push_back(i);
  std::mt19937 random(kSeed);  // its sequence is the same on every machine
  auto uniform = [&] { return static_cast<double>(random()) / std::mt19937::max(); };
  // Annealed: a move that draws fewer kept items (and no more clashing labels) is taken now and
  // then, less often as the walk goes on; the best order met is kept.
  std::vector<int> best = walk.order();
  Score bestScore = walk.score();
  std::vector<std::pair<int, int>> moves;  // a step's, to take back in reverse
  for (long step = 0; step < steps; ++step) {
    const double temperature = kStartTemperature * (1.0 - static_cast<double>(step) / static_cast<double>(steps));
    const Score before = walk.score();
    moves.clear();
    // A kept name a bound map does not draw, when there is one, else any kept or wished name, a
    // quarter of the steps; else any name.
    int from = static_cast<int>(random() % n);
    if (!kept.empty() && random() % 4 == 0) {
      const size_t start = random() % kept.size();
      size_t pick = start;
      for (size_t k = 0; !walk.allKept() && k < kept.size(); ++k)
        if (walk.undrawnOn(kept[(start + k) % kept.size()]) > 0) {
          pick = (start + k) % kept.size();
          break;
        }
      from = walk.positionOf(kept[pick]);
    }
    const int reach = static_cast<int>(random() % (2 * kShortMove + 1)) - kShortMove;
    const int to = random() % 8 == 0 ? static_cast<int>(random() % n) : std::clamp(from + reach, 0, n - 1);
    if (from == to) continue;
    moves.push_back({from, to});
    // Half the steps swap the two names, so that those between shift only on the maps one of
    // them stands on.
    if (random() % 2 == 0) moves.push_back(from < to ? std::pair{to - 1, from} : std::pair{to + 1, from});
    for (const auto& [a, b] : moves) walk.move(a, b);
    const Score after = walk.score();
    // Never fewer kept items on their bound maps nor more clashing labels; fewer kept items drawn
    // elsewhere now and then.
    const int change = std::get<2>(after) - std::get<2>(before);
    const bool level = std::get<0>(after) == std::get<0>(before) && std::get<1>(after) == std::get<1>(before);
    const bool taken = walk.sound() && (after >= before || (level && change < 0 && temperature > 0 &&
                                                            uniform() < std::exp(change / temperature)));
    if (!taken) {
      for (auto it = moves.rbegin(); it != moves.rend(); ++it) walk.move(it->second, it->first);
      continue;
    }
    if (after > bestScore) bestScore = after, best = walk.order();
  }
  return best;
}

std::vector<int> polishedForWishes(const std::vector<OrderItem>& items, const std::vector<int>& divisors,
                                   const std::vector<char>& boundMaps, const std::vector<LabelClashes>& clashes,
                                   std::vector<int> order) {
  const int n = static_cast<int>(order.size());
  Walk walk(items, divisors, boundMaps, clashes, std::move(order));
  std::vector<int> wished;
  for (int i = 0; i < static_cast<int>(items.size()); ++i)
    if (!items[i].wishedOn.empty()) wished.push_back(i);
  std::stable_sort(wished.begin(), wished.end(),
                   [&](int a, int b) { return items[a].wishWeight > items[b].wishWeight; });
  for (bool better = true; better;) {
    better = false;
    for (const int i : wished) {
      if (!walk.wishUndrawn(i)) continue;
      const int from = walk.positionOf(i);
      // The name moved to `to`, and swapped with the name there: the one it passed goes back.
      auto take = [&](int to, bool swapped) {
        walk.move(from, to);
        if (swapped) walk.move(from < to ? to - 1 : to + 1, from);
      };
      auto undo = [&](int to, bool swapped) {
        if (swapped) walk.move(from, from < to ? to - 1 : to + 1);
        walk.move(to, from);
      };
      Score best = walk.score();
      std::optional<std::pair<int, bool>> step;  // (to, swapped)
      for (int to = 0; to < n; ++to)
        for (const bool swapped : {false, true}) {
          if (to == from) continue;
          take(to, swapped);
          if (walk.sound() && walk.score() > best) best = walk.score(), step = {to, swapped};
          undo(to, swapped);
        }
      if (!step) continue;
      take(step->first, step->second);
      better = true;
    }
  }
  return walk.order();
}

}  // namespace sampledata
