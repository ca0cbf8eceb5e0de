// Qt's print preview as the program opens it (the vd::ui seam around PrinterDc): every button of
// its tool bar shown on the screen the suite runs the case on (1280 x 1024 and 1024 x 768 besides
// the default), none behind the bar's extension button.
#include "platform/dc/PrinterDc.h"
#include "platform/ui/seam/Ui.h"
#include "tests/support/WaitFor.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QScreen>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The tool bar's items a user cannot reach from the bar itself: hidden, or standing past its edge
// (its extension button shown), each by its text.
std::vector<std::string> itemsOutOfReach(const QToolBar& bar)
{
    std::vector<std::string> out;
    for (QAction* action : bar.actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QWidget* item = bar.widgetForAction(action);
        if (!item || !item->isVisible() || !bar.rect().contains(item->geometry()))
            out.push_back(action->text().toStdString());
    }
    if (const auto* more = bar.findChild<QWidget*>(QStringLiteral("qt_toolbar_ext_button")); more && more->isVisible())
        out.push_back("»");
    return out;
}

} // namespace

TEST(UiPrintPreview, EveryButtonOfItsToolBarIsShown)
{
    vd::ui::installBackend(nullptr);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    SCOPED_TRACE("the screen " + std::to_string(screen.width()) + " x " + std::to_string(screen.height()));
    bool looked = false;
    QTimer::singleShot(0, [&] {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(preview);
        const QList<QToolBar*> bars = preview->findChildren<QToolBar*>();
        ASSERT_FALSE(bars.isEmpty());
        for (const QToolBar* bar : bars) {
            waitFor([&] { return itemsOutOfReach(*bar).empty(); }, 5000);
            EXPECT_EQ(itemsOutOfReach(*bar), std::vector<std::string>{});
        }
        EXPECT_TRUE(screen.contains(preview->frameGeometry()));
        looked = true;
        preview->reject();
    });
    vd::ui::printPreview([](vd::PrinterDc& printer) {
        printer.StartDoc("preview");
        printer.StartPage();
        printer.EndPage();
        return printer.EndDoc() >= 0;
    });
    EXPECT_TRUE(looked);
}
