// Qt's own dialog texts in Japanese once the translations are installed at start.
#include "platform/ui/toolkit/QtTranslations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>

#include <gtest/gtest.h>

TEST(QtTranslations, QtsOwnButtonsSpeakJapaneseWhenTheTranslationsAreInstalled)
{
    const bool installed =
        QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ja.qm"));
    // Before installation the QPlatformTheme context gives back the English source text.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    // The result must match whether qtbase_ja.qm exists in Qt's translations path, so a missing
    // file skips instead of failing.
    EXPECT_EQ(vd::ui::installQtJapanese(), installed);
    if (!installed)
        GTEST_SKIP() << "qt6-translations-l10n is not installed (scripts/setup.sh installs it)";
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("キャンセル"));
}
