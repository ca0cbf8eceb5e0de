// The document's current DIB with its palette.
#include "app/document/VeldoranDoc.h"

#include "app/document/DibPalette.h"
#include "graphics/DibFunctions.h"
#include "graphics/TintRamp.h"
#include "platform/fs/FileSource.h"

// Opening the file only tests that it can be read, giving -1; otherwise the picture is read and
// its size and palette set, giving 1.
int CVeldoranDoc::LoadDib(SheetDrawState& draw, const std::string& path, int paletteMode) const
{
    vd::FileSource file;
    if (!file.open(path))
        return -1;
    file.close();
    draw.m_hDib = ReadDibFile(path);
    InitDibData(draw, paletteMode);
    return 1;
}

void CVeldoranDoc::InitDibData(SheetDrawState& draw, int paletteMode) const
{
    const int band = ColourStepMetres(colours.m_nColorStep);
    // The old palette goes first, so a missing or rejected picture never keeps the previous
    // picture's palette.
    draw.m_pDibPalette.DeleteObject();
    if (draw.m_hDib.IsNull())
        return;
    if (DibWidth(draw.m_hDib) < 0 || DibHeight(draw.m_hDib) < 0) {
        draw.m_hDib = vd::Dib();
        return;
    }
    draw.m_nDibWidth = DibWidth(draw.m_hDib);
    draw.m_nDibHeight = DibHeight(draw.m_hDib);
    // A failed palette build leaves no palette at all.
    if (!CreateDibPalette(colours, draw.m_hDib, draw.m_pDibPalette, paletteMode, band))
        draw.m_pDibPalette.DeleteObject();
}
