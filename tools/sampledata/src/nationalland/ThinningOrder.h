#pragma once
// An order of names in which 自動選択 keeps chosen ones: the thinning keeps a map's name whose
// index in the map's list (the file's names on the map, in the file's order) is a multiple of
// the divisor of the map's level, so the order of the file, not only its length, decides which
// names survive.
#include <algorithm>
#include <vector>

namespace sampledata {

struct OrderItem {
  std::vector<int> maps;  // the maps the name stands on
  bool kept = false;      // must be drawn on each of them
  std::vector<int> keptOn;  // else the maps it must be drawn on (a prefecture's label on its own map)
  std::vector<int> hiddenOn;  // maps it must not be drawn on (its label would cover another's)
  std::vector<int> favouredOn;  // maps that had better draw it than others (its own prefecture's)
  std::vector<int> yieldsOn;    // maps that had better draw others than it
  std::vector<int> wishedOn;    // maps not bound to draw it that had better (a great city's own prefecture's)
  int wishWeight = 1;           // how much its being drawn there weighs against another's
};

// Whether the item must be drawn on the map, and on some map.
inline bool keptOnMap(const OrderItem& item, int map) {
  return item.kept || std::find(item.keptOn.begin(), item.keptOn.end(), map) != item.keptOn.end();
}
inline bool keptSomewhere(const OrderItem& item) { return item.kept || !item.keptOn.empty(); }

struct ThinningOrder {
  std::vector<int> order;         // indices of the items, in the file's order
  std::vector<int> unkeptItems;   // kept items that some of their maps do not draw
  std::vector<std::pair<int, int>> exposed;  // (item, map): drawn on a map it is to be hidden on
};

// Every item in an order; a kept item goes where its index on each of its maps is a multiple of
// that map's divisor (`divisors`, by map: 1 draws all), the others fill in between, chosen to
// bring a kept item's maps to such an index. The rest follow the kept ones: an item to be hidden
// on some maps where its index on each of those maps is one the map does not draw, the others
// each where the most of the maps that favour it draw it and the most that it yields on do not,
// else in their given order. Deterministic.
ThinningOrder orderForThinning(const std::vector<OrderItem>& items, const std::vector<int>& divisors);

// A given order with the kept items some of their maps do not draw and the items drawn where they
// are to be hidden.
ThinningOrder orderAsGiven(const std::vector<OrderItem>& items, const std::vector<int>& divisors,
                           std::vector<int> order);

// The order with its kept items drawn on more of the maps not bound to draw them (`boundMaps`
// false; `divisors` here the divisor of every map): a kept item, or a name moved next to one, goes
// where more such (kept item, map) pairs are drawn; then a name a map favours but does not draw
// goes next to another name of that map where the maps draw more names they favour. Each as long
// as every kept item stays drawn on each bound map, each map draws at least as many names it
// favours, and no name to be hidden is drawn where it was not. The moves are taken one at a time,
// each the first that draws more, until none does. Deterministic.
std::vector<int> movedForWishedMaps(const std::vector<OrderItem>& items, const std::vector<int>& divisors,
                                    const std::vector<char>& boundMaps, std::vector<int> order);

}  // namespace sampledata
