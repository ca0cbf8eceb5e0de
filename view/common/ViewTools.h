#pragma once
// The pens, brushes and fonts the view makes once and its pieces draw with (tips, bands, page
// captions, text pages, backgrounds).
#include "platform/dc/GdiObjects.h"

#include <array>
#include <memory>

struct ViewTools {
    static constexpr int kBrushCount = 15;
    static constexpr int kPenCount = 25;

    vd::Font m_fontLabel;
    vd::Font m_fontText;
    vd::LogFont m_logFontText; // the text font's description, kept for the font dialog
    std::array<vd::Brush, kBrushCount> m_aBrush;
    std::unique_ptr<vd::Brush> m_pBackgroundBrush;
    std::unique_ptr<vd::Brush> m_pBackgroundShadeBrush;
    std::array<vd::Pen, kPenCount> m_aPen;
    std::unique_ptr<vd::Pen> m_pBackgroundShadePen;
};
