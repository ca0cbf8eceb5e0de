#pragma once
// The program's document for targets whose reader is a document member: built once per process
// (its constructor reads the profile and writes the default files, as at start) and kept, with the
// draw frame a view would own and lend to it.
#include "app/document/VeldoranDoc.h"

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

} // namespace vd::fuzz
