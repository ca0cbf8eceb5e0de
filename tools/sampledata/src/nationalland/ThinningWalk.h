#pragma once
// A longer search than single moves for an order of names that draws the kept names on the maps
// not bound to draw them.
#include "tools/sampledata/src/nationalland/ThinningOrder.h"

namespace sampledata {

// The best order met in `steps` random steps, each moving one name (a kept name anywhere, any
// name a short way or now and then anywhere) or swapping two. A step is taken where it draws at
// least as many (kept item, map) pairs on the maps not bound to them (`boundMaps` false) and, as
// many, at least as many names on the maps that favour them; now and then one that draws fewer,
// less often as the walk goes on, so that it gets past them. As `movedForWishedMaps`, no step
// undraws a kept item on a bound map, draws a map fewer names it favours than the given order did,
// or draws a name to be hidden on a map where the given order hid it. The same arguments give the same order.
std::vector<int> walkedForWishedMaps(const std::vector<OrderItem>& items, const std::vector<int>& divisors,
                                     const std::vector<char>& boundMaps, std::vector<int> order, long steps);

}  // namespace sampledata
