#pragma once
// The small locator map of an album or route item, at 10/divisor of the sheet map drawn last: its
// registered points (the lent frame's hit list, placed from the context's origin), the item in
// hand marked red, a shaded frame, on request the centre sheet's coast and borders, and the route
// joined by a line.
#include <string>

struct RenderContext;

struct ItemLocatorMapInputs {
    int divisor = 0;         // the locator is 10/divisor of the sheet map (<= 0: nothing drawn)
    int top = 0, left = 0;   // its corner on the client
    int mode = 0;            // -1: with the centre sheet's coast and borders
    int routePointCount = 0; // the route's points joined by a line (0: no line)
    std::string mark;        // a lower-case part of the item's record that marks it
};

void DrawItemLocatorMap(const RenderContext& context, const ItemLocatorMapInputs& inputs);
