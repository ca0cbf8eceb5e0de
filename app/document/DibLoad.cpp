// The draw frame's current DIB with its palette.
#include "app/document/DibLoad.h"

#include "app/document/ColourScheme.h"
#include "app/document/DibPalette.h"
#include "app/document/SheetDrawState.h"
#include "graphics/DibFunctions.h"
#include "graphics/TintRamp.h"
#include "platform/fs/FileSource.h"

int LoadDib(const ColourScheme& colours, SheetDrawState& draw, const std::string& path, int paletteMode)
{
    // The file is opened only to test that it can be. Once it opens, the frame's old DIB is
    // replaced even if reading it yields an empty one.
    vd::FileSource file;
    if (!file.open(path))
        return -1;
    file.close();
    draw.m_hDib = ReadDibFile(path);
    InitDibData(colours, draw, paletteMode);
    return 1;
}

void InitDibData(const ColourScheme& colours, SheetDrawState& draw, int paletteMode)
{
    // The old palette is released before the DIB is checked, so an empty or rejected DIB leaves
    // the frame with no palette.
    const int band = ColourStepMetres(colours.m_nColorStep);
    draw.m_pDibPalette.DeleteObject();
    if (draw.m_hDib.IsNull())
        return;
    if (DibWidth(draw.m_hDib) < 0 || DibHeight(draw.m_hDib) < 0) {
        draw.m_hDib = vd::Dib();
        return;
    }
    draw.m_nDibWidth = DibWidth(draw.m_hDib);
    draw.m_nDibHeight = DibHeight(draw.m_hDib);
    // A palette that fails to build is released again.
    if (!CreateDibPalette(colours, draw.m_hDib, draw.m_pDibPalette, paletteMode, band))
        draw.m_pDibPalette.DeleteObject();
}
