// The standard headers that the program's and the libraries' files include most, precompiled once
// for the targets that share them (vd_share_precompiled_headers in cmake/VeldoranTargets.cmake).
// g++ loads a precompiled header whole, so its set stays lean: a bigger one costs the many small
// files more than it saves. clang reads only what a file uses and takes the wider set.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#ifdef __clang__
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#endif
