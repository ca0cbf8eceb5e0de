// The standard headers that the program's and the libraries' files include most, precompiled once
// for the targets that share them (vd_share_precompiled_headers in cmake/VeldoranTargets.cmake).
// Rarely used heavy headers (<filesystem>, the streams) stay out: every file would load them.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
