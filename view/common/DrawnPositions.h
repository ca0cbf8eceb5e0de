#pragma once
// The positions of drawn hits and tips are kept in the draw frame's 16-bit arrays. The mouse, the
// buttons and the drawers that fill those arrays share the one clamp (under the name the
// navigation code gave it).
#include <cstdint>

namespace navigation {
// Positions kept in the 16-bit drawn-position arrays are clamped, never wrapped.
inline std::int16_t ClampToInt16(int value)
{
    return static_cast<std::int16_t>(value < -32768 ? -32768 : value > 32767 ? 32767 : value);
}
} // namespace navigation
