/*
 * Writes the colour scheme's tint ramp into a DIB's colour table when the mode or the header kind
 * allows it, then builds a logical palette from every colour-table entry.
 */
#include "app/document/DibPalette.h"

#include "app/document/ColourScheme.h"
#include "graphics/TintRamp.h"

#include <algorithm>
#include <vector>

bool CreateDibPalette(const ColourScheme& colours, vd::Dib& dib, vd::Palette& palette, int mode, int bandMetres)
{
    if (dib.IsNull())
        return false;
    const int count = dib.NumColors();
    if (count == 0)
        return true;

    TintRamp ramp{colours.m_anTintRed, colours.m_anTintGreen, colours.m_anTintBlue};
    if (mode == 1)
        QuantiseTintRamp(ramp, bandMetres);
    // At most 256 ramp entries are written; a 4-bit DIB with 16 colours takes only ramp entries
    // 0-15.
    const int rampEntries = std::min(count, 256);
    if (mode == 1 || !dib.IsCore()) {
        for (int i = 0; i < rampEntries; ++i)
            dib.SetColour(i, vd::RgbQuad{std::uint8_t(ramp.blue[i]), std::uint8_t(ramp.green[i]),
                                         std::uint8_t(ramp.red[i]), 0});
    }
    std::vector<vd::PaletteEntry> entries(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const vd::RgbQuad c = dib.GetColour(i);
        entries[std::size_t(i)] = vd::PaletteEntry{c.rgbRed, c.rgbGreen, c.rgbBlue, 0};
    }
    return palette.CreatePalette(entries);
}
