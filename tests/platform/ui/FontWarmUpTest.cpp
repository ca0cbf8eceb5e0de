// The fonts of a text found on a thread of their own while the program goes on with its start.
#include "platform/ui/FontWarmUp.h"

#include <QApplication>
#include <QFontMetrics>

#include <gtest/gtest.h>

TEST(FontWarmUp, TextMeasuredWhileItWorksAndAfterItMeasuresTheSame)
{
    const QFont font = QApplication::font("QMenuBar");
    const QString menu = QString::fromUtf8("ﾌｧｲﾙ(F) 他地域(D) 地図の種類 ﾃﾞｰﾀの登録");
    int during = 0;
    {
        vd::ui::FontWarmUp ahead("ﾌｧｲﾙ(F) 地図 の 表示");
        during = QFontMetrics(font).horizontalAdvance(menu);
    } // waits for its thread
    EXPECT_GT(during, 0);
    EXPECT_EQ(QFontMetrics(font).horizontalAdvance(menu), during);
    // Ended at once, before its thread has done anything.
    {
        vd::ui::FontWarmUp ended("地図");
    }
}
