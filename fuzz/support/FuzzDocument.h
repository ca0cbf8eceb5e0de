#pragma once
// The program's document for targets whose reader is a document member: built once per process
// (its constructor reads the profile and writes the default files, as at start) and kept, with the
// draw frame a view would own and lend to it. Every target that includes this builds both before
// its first input (FuzzScratch.h, atStart).
#include "app/document/VeldoranDoc.h"
#include "fuzz/support/FuzzScratch.h"

namespace vd::fuzz {

inline CVeldoranDoc& document()
{
    static CVeldoranDoc* const doc = new CVeldoranDoc;
    return *doc;
}

inline SheetDrawState& drawFrame()
{
    static SheetDrawState* const frame = new SheetDrawState;
    return *frame;
}

[[maybe_unused]] const bool documentBuiltAtStart = atStart([] {
    (void)document();
    (void)drawFrame();
});

} // namespace vd::fuzz
