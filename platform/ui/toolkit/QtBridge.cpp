/*
 * Font and width helpers that go between the platform's font descriptions and Qt. toQFont resolves
 * a description through the font cache, and fromQFont turns a Qt font back into a description laid
 * over a given base. dialogFont builds a description from a face and a point size and passes it to
 * toQFont. The two width helpers measure with QFontMetrics and add fixed allowances.
 */
#include "platform/ui/toolkit/QtBridge.h"

#include <QFontMetrics>

#include "platform/dc/FontCache.h"

namespace vd::ui {

QFont toQFont(const LogFont& font)
{
    return resolveFont(font, font.lfHeight).font;
}

LogFont fromQFont(const QFont& font, const LogFont& base)
{
    LogFont out = base;
    const QString family = font.family();
    // Four IPA family names are written back as fixed face names; any other family keeps the name
    // Qt reports.
    if (family == QStringLiteral("IPAGothic"))
        out.lfFaceName = "ＭＳ ゴシック";
    else if (family == QStringLiteral("IPAPGothic"))
        out.lfFaceName = "ＭＳ Ｐゴシック";
    else if (family == QStringLiteral("IPAMincho"))
        out.lfFaceName = "ＭＳ 明朝";
    else if (family == QStringLiteral("IPAPMincho"))
        out.lfFaceName = "ＭＳ Ｐ明朝";
    else
        out.lfFaceName = us(family);
    // A font sized in points is turned into pixels at 96 dpi and rounded: 12 points gives 12 * 96
    // / 72 + 0.5 = 16.5, so 16 pixels and a height of -16.
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : static_cast<int>(font.pointSizeF() * 96.0 / 72.0 + 0.5);
    out.lfHeight = -pixels;
    out.lfWeight = font.weight();
    out.lfItalic = font.italic();
    out.lfUnderline = font.underline();
    out.lfStrikeOut = font.strikeOut();
    return out;
}

int titleBarWidth(const QString& title, const QFont& font)
{
    // A window manager's title bar holds the window's icon and three buttons beside the title
    // and pads each of them: with less room than this, openbox's default theme cuts the title.
    constexpr int kTitleBarFurniture = 160;
    QFont bold = font;
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(title) + kTitleBarFurniture;
}

int pushButtonCaptionWidth(const QString& caption, const QFont& font)
{
    constexpr int kFrameAndMargins = 6;
    return QFontMetrics(font).horizontalAdvance(caption) + kFrameAndMargins;
}

QFont dialogFont(const std::string& face, int points)
{
    LogFont font;
    font.lfFaceName = face.empty() ? std::string("ＭＳ ゴシック") : face;
    // Points become pixels at 96 dpi, rounded to nearest by adding half of 72: 9 points gives (864
    // + 36) / 72 = 12, so a height of -12. Zero or negative points count as 9.
    font.lfHeight = -((points > 0 ? points : 9) * 96 + 36) / 72;
    return toQFont(font);
}

} // namespace vd::ui
