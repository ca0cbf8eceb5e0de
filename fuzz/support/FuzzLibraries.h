#pragma once
// The libraries the map's drawing calls, loaded before the first input of every target that
// includes this (FuzzScratch.h, atStart): their own start-up is then no part of any input's run.
#include "contracts/bindings/DovanneExports.h"
#include "contracts/bindings/OmbriskExports.h"
#include "contracts/bindings/SurrickExports.h"
#include "fuzz/support/FuzzScratch.h"

namespace vd::fuzz {

inline void loadDrawingLibraries()
{
    Dovanne();
    Surrick();
    Ombrisk();
}

[[maybe_unused]] const bool drawingLibrariesLoadedAtStart = atStart(loadDrawingLibraries);

} // namespace vd::fuzz
