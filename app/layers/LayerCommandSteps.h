#pragma once
// The steps the layer settings commands share: the end of an accepted answer and the reset of a
// family that was never set (the dialog call with the layer-dialog flag up is RepaintState's).
#include "app/document/RepaintState.h"

#include <array>
#include <string>

class CVeldoranDoc;

// What every accepted answer does after storing it: the preset is forgotten and the main map drawn.
void FinishLayerAnswer(CVeldoranDoc& doc);

template <std::size_t Tabs>
void ClearFlags(std::array<std::array<int, 7>, Tabs>& flags)
{
    for (auto& tab : flags)
        tab.fill(0);
}

template <std::size_t Tabs>
void ClearValues(std::array<std::array<int, 5>, Tabs>& values)
{
    for (auto& tab : values)
        tab.fill(0);
}

template <std::size_t N>
void ClearTexts(std::array<std::string, N>& texts, int first = 0, int last = int(N) - 1)
{
    for (int i = first; i <= last; ++i)
        texts[i].clear();
}
