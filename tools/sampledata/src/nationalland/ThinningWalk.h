#pragma once
// A longer search than single moves for an order of names that draws the kept names on the maps
// not bound to draw them.
#include "tools/sampledata/src/nationalland/ThinningOrder.h"

namespace sampledata {

// The pairs of items whose labels cover a tenth of the smaller one's on a map, and how many of
// them the map may draw.
struct LabelClashes {
  int map;
  std::vector<std::pair<int, int>> items;
  int allowed = 0;
  bool overMarks = false;  // a label over the other's mark: weighed after the wished names
};

// The best order met in `steps` random steps, each moving one name (a kept or wished name
// anywhere, any name a short way or now and then anywhere) or swapping two. A step is taken where
// it draws at least as many kept items on their bound maps (`boundMaps` true: an order that leaves
// some undrawn is walked towards drawing them); as many, at most as many `clashes` pairs of labels
// over each other drawn both beyond those each map allows; as many, at least as many (kept item,
// map) pairs on the maps not bound to them and pairs of an item and a map of its `wishedOn` (by the
// item's `wishWeight`); as many, at most as many pairs of a label over a mark drawn beyond those
// allowed; as many, at most as many clashing pairs drawn in all; and, as many, at least as many names on
// the maps that favour them. Now and then one that draws fewer kept items on the other maps and as many of the
// rest is taken, less often as the walk goes on, so that it gets past them. As
// `movedForWishedMaps`, no step leaves more kept items undrawn on their bound maps, draws a map
// fewer names it favours than the given order did, or draws a name to be hidden on a map where the
// given order hid it; nor does it draw more clashing pairs of either kind beyond those allowed
// than the given order. The same arguments
// give the same order.
std::vector<int> walkedForWishedMaps(const std::vector<OrderItem>& items, const std::vector<int>& divisors,
                                     const std::vector<char>& boundMaps, const std::vector<LabelClashes>& clashes,
                                     std::vector<int> order, long steps);

// The order with each name that a map it is wished on does not draw (the weightiest first) tried
// at every place of it, moved there or swapped with the name there, and the best of those steps
// taken where it scores more as the walk weighs an order and spoils nothing the walk keeps; again
// until none does: what random steps rarely meet, one name moved to the one place where it is
// drawn. Deterministic.
std::vector<int> polishedForWishes(const std::vector<OrderItem>& items, const std::vector<int>& divisors,
                                   const std::vector<char>& boundMaps, const std::vector<LabelClashes>& clashes,
                                   std::vector<int> order);

}  // namespace sampledata
