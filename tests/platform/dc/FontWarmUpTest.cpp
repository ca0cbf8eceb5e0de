// The fonts of a text found on a helper thread while the program goes on (each case in a process
// of its own: only a process's first warm-up starts a helper).
#include "platform/dc/FontWarmUp.h"

#include <QFontMetrics>
#include <QGuiApplication>

#include <gtest/gtest.h>

TEST(FontWarmUp, TextMeasuredWhileItWorksAndAfterItMeasuresTheSame)
{
    const QFont font = QGuiApplication::font();
    const QString menu = QString::fromUtf8("ﾌｧｲﾙ(F) 他地域(D) 地図の種類 ﾃﾞｰﾀの登録");
    int during = 0;
    {
        vd::FontWarmUp ahead("ﾌｧｲﾙ(F) 地図 の 表示");
        during = QFontMetrics(font).horizontalAdvance(menu);
    } // waits for its thread
    EXPECT_GT(during, 0);
    EXPECT_EQ(QFontMetrics(font).horizontalAdvance(menu), during);
}

TEST(FontWarmUp, EndedAtOnceItWaitsForItsHelper)
{
    {
        vd::FontWarmUp ended("地図");
    }
    EXPECT_GT(QFontMetrics(QGuiApplication::font()).horizontalAdvance(QString::fromUtf8("地図")), 0);
}
