// The fuzz targets' precompiled header: the code's standard headers and the file and stream
// headers that nearly every target includes through its scratch folder (support/FuzzScratch.h).
// Parsing those took a third of a target's compile. The sanitizer tree is built with clang, which
// reads only what a file uses, so the targets that need none of them pay nothing for them.
#pragma once

#include "cmake/PrecompiledCodeHeaders.h"

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
