// The headers that the test files parse most: GoogleTest and the standard headers they use.
// Compiled once into the precompiled header that every test executable shares
// (tests/CMakeLists.txt). g++ loads a precompiled header whole, so its set stays lean; clang reads
// only what a file uses and takes the wider set. Qt stays out: its keyword macros (emit, slots,
// signals, foreach) would reach files that never included Qt and use those words as names.
// Project headers stay out too, so changing one rebuilds only the files that include it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#ifdef __clang__
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <utility>
#endif
