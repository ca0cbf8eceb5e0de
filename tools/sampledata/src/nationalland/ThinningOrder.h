#pragma once
// An order of names in which 自動選択 keeps chosen ones: the thinning keeps a map's name whose
// index in the map's list (the file's names on the map, in the file's order) is a multiple of
// the divisor of the map's level, so the order of the file, not only its length, decides which
// names survive.
#include <vector>

namespace sampledata {

struct OrderItem {
  std::vector<int> maps;  // the maps the name stands on
  bool kept = false;      // must be drawn on each of them
};

struct ThinningOrder {
  std::vector<int> order;         // indices of the items, in the file's order
  std::vector<int> unkeptItems;   // kept items that some of their maps do not draw
};

// Every item in an order; a kept item goes where its index on each of its maps is a multiple of
// that map's divisor (`divisors`, by map: 1 draws all), the others fill in between, chosen to
// bring a kept item's maps to such an index, else in their given order. Deterministic.
ThinningOrder orderForThinning(const std::vector<OrderItem>& items, const std::vector<int>& divisors);

}  // namespace sampledata
