// The toolkit's image formats looked into on a helper thread while the program builds its frame.
#include "platform/dc/ImageFormatsWarmUp.h"

#include <QApplication>
#include <QImageReader>
#include <QStyle>

#include <gtest/gtest.h>

TEST(ImageFormatsWarmUp, AStylePictureReadWhileItWorksIsReadWhole)
{
    QPixmap arrow;
    {
        vd::ImageFormatsWarmUp ahead;
        // What the menu bar reads as it is made: its overflow arrow.
        arrow = QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(16, 16);
    } // waits for its thread
    EXPECT_FALSE(arrow.isNull());
    EXPECT_TRUE(QImageReader::supportedImageFormats().contains("png"));
}
