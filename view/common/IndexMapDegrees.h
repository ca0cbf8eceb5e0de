#pragma once
// How the route and area index reads the D.MMSS texts of its points.
#include "platform/text/Numbers.h"

#include <cmath>
#include <string_view>

// A D.MMSS text read the way the index map reads it: the digits after the point as hundredths
// of a minute, d + (v - d) x 5/3 degrees ("35.3030" is 35.505 degrees).
inline double IndexMapDegrees(std::string_view text)
{
    const double v = vd::parseDouble(text);
    const double d = std::trunc(v);
    return d + (v - d) * 1.6666666666666667;
}
