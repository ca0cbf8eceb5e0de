// The toolkit's teardown finds an empty font configuration, whether or not text was drawn.
#include "platform/ui/toolkit/FontConfigurationEnd.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <fontconfig/fontconfig.h>

#include <gtest/gtest.h>

namespace {

int configurationFiles(FcConfig* config)
{
    int count = 0;
    FcStrList* files = FcConfigGetConfigFiles(config);
    while (FcStrListNext(files))
        ++count;
    FcStrListDone(files);
    return count;
}

int systemFonts(FcConfig* config)
{
    const FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
    return fonts ? fonts->nfont : 0;
}

// Some dark pixels of a Japanese text drawn with the system's fonts.
int textPixels()
{
    QImage image(120, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(QFont(QStringLiteral("IPAGothic"), 16));
    painter.drawText(4, 30, QStringLiteral("地図表示"));
    painter.end();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    return dark;
}

// What Qt's teardown asks for after the end is read from nowhere and holds nothing.
void expectEmptyAfterTheEnd()
{
    {
        vd::ui::FontConfigurationEnd end;
    }
    EXPECT_EQ(configurationFiles(FcConfigGetCurrent()), 0);
    EXPECT_EQ(systemFonts(FcConfigGetCurrent()), 0);
}

} // namespace

// Each in a process of its own: the first starts no fontconfig before the end.
TEST(FontConfigurationEnd, NoTextDrawnLeavesNothingToLoad) { expectEmptyAfterTheEnd(); }

TEST(FontConfigurationEnd, FontsInUseAreReleasedForAnEmptyConfiguration)
{
    EXPECT_GT(textPixels(), 20);
    EXPECT_GT(systemFonts(FcConfigGetCurrent()), 0);
    EXPECT_GT(configurationFiles(FcConfigGetCurrent()), 0);
    expectEmptyAfterTheEnd();
}
