/*
 * Measures how wide a push button's caption is drawn and how much room the button gives it.
 * Offscreen copies of the button share its style, palette, icon and state, and are rendered into
 * white images with and without the caption. The pixels that differ between the two renders bound
 * the caption's ink. A style option built from a copy at the button's own width gives the contents
 * rectangle.
 */
#include "tests/support/DrawnCaption.h"

#include <QFontMetrics>
#include <QImage>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <memory>

namespace drawncheck {

namespace {

// A button like the one given (not on screen), with the caption, font and width given.
std::unique_ptr<QPushButton> twinOf(const QPushButton& button, const QString& caption, const QFont& font, int width)
{
    auto twin = std::make_unique<QPushButton>(caption);
    // Lets the copy be rendered without ever appearing as a window.
    twin->setAttribute(Qt::WA_DontShowOnScreen);
    twin->setStyle(button.style());
    twin->setFont(font);
    twin->setPalette(button.palette());
    twin->setIcon(button.icon());
    twin->setIconSize(button.iconSize());
    twin->setFlat(button.isFlat());
    twin->setAutoDefault(button.autoDefault());
    twin->setDefault(button.isDefault());
    twin->setCheckable(button.isCheckable());
    twin->setChecked(button.isChecked());
    twin->setEnabled(button.isEnabled());
    twin->resize(width, button.height());
    return twin;
}

QImage drawn(QPushButton& button)
{
    QImage image(button.size(), QImage::Format_ARGB32_Premultiplied);
    // A white fill makes pixels the style leaves untouched equal in both images, so only the
    // caption differs.
    image.fill(Qt::white);
    button.render(&image);
    return image;
}

} // namespace

DrawnCaption drawnCaption(const QPushButton& button)
{
    return drawnCaption(button, button.font());
}

DrawnCaption drawnCaption(const QPushButton& button, const QFont& font)
{
    // For an 80-pixel button with a 50-pixel caption, the copies are 80 + 100 + 64 = 244 pixels
    // wide.
    const int wide = button.width() + 2 * QFontMetrics(font).horizontalAdvance(button.text()) + 64;
    const QImage a = drawn(*twinOf(button, button.text(), font, wide));
    const QImage b = drawn(*twinOf(button, QString(), font, wide));
    const auto withCaption = twinOf(button, button.text(), font, button.width());
    DrawnCaption caption;
    // The union of the differing pixels is their bounding box; it stays empty when both renders
    // match, as for an empty caption.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                caption.ink |= QRect(x, y, 1, 1);

    // The option mirrors the flat and default features so that the style's contents rectangle
    // matches the button as it is drawn.
    QStyleOptionButton option;
    option.initFrom(withCaption.get());
    option.rect = withCaption->rect();
    option.text = withCaption->text();
    option.icon = withCaption->icon();
    option.iconSize = withCaption->iconSize();
    if (withCaption->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    if (withCaption->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    if (withCaption->isFlat())
        option.features |= QStyleOptionButton::Flat;
    caption.room = withCaption->style()->subElementRect(QStyle::SE_PushButtonContents, &option, withCaption.get());
    return caption;
}

} // namespace drawncheck
