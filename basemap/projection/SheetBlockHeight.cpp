/*
 * Takes one of two branches: clients 800 pixels wide or narrower scale a fixed base height by
 * their width, and wider ones take the client height less a margin. Both branches shrink the
 * result when the length ratio is under the full ratio.
 */
#include "basemap/projection/SheetBlockHeight.h"

namespace {
constexpr float kFullRatio = 1.215f;
constexpr float kRatioShrink = 0.82304525f;
constexpr float kNarrowFactor = 0.0014104373f;
constexpr float kWideFactor = 0.00125f;
} // namespace

int SheetBlockHeight(int clientWidth, int clientHeight, int fullScreenHeight, float lengthRatio)
{
    const bool reduced = lengthRatio < kFullRatio;
    if (clientWidth <= 800) {
        int base = fullScreenHeight < 726 ? 520 : 535;
        if (reduced)
            base = static_cast<int>(double(base) * double(lengthRatio) * double(kRatioShrink));
        const double factor = clientWidth < 711 ? double(kNarrowFactor) : double(kWideFactor);
        return static_cast<int>(double(base) * double(clientWidth) * factor);
    }
    // At 1000 x 700 the margin is 65, giving 635; at 1280 x 718 it is 718 * 80 / 718 = 80, giving
    // 638.
    int height = clientWidth < 1025 ? clientHeight - 65 : clientHeight - clientHeight * 80 / 718;
    if (reduced)
        height = static_cast<int>(double(height) * double(lengthRatio) * double(kRatioShrink));
    return height;
}
