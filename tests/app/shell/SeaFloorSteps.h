#pragma once
// The sea-floor steps of the main window as a user takes them: the bundled depth folder chosen
// with "登録" in 海底地形... and the intermediate files built from the menu; the sea-floor layer
// shown by a drawing method, and the sheet map drawn again.
#include "MainWindowFixture.h"

#include "platform/ui/dialogs/DialogDriver.h"

#include <string>

namespace seafloor {

inline constexpr int kSubmarineSettings = 32813;
inline constexpr int kDepthFileStatus = 32814;
inline constexpr int kBuildCentralJapan = 32816;

// 海底地形: "登録" picks a depth file of the bundled folder.
inline bool ChooseBundledDepths(MainWindow& w)
{
    const std::string folder = vd::applicationFolder() + "DEPTH\\";
    w.run.script->answerFileDialog(folder + "DP34_135.txt");
    w.run.script->answerDialog("Ombrisk", 129, [](vd::DialogDriver& d) {
        d.click(1009);
        d.click(vd::IDOK);
    });
    return ChooseFromMenus(w.bar(), kSubmarineSettings) &&
           waitFor([&] { return w.doc().folders.m_strSubmarineDir == folder; });
}

// 水深中間ﾌｧｲﾙ > 作成(中～西日本周辺): the intermediate files of the meshes around the start sheet.
inline bool BuildCentralJapan(MainWindow& w)
{
    return ChooseFromMenus(w.bar(), kBuildCentralJapan) &&
           waitFor([&] { return w.doc().depth.m_nSubmarineView == -999 && !w.repaintPending(); }, 30000);
}

inline bool ChooseAndBuildBundledDepths(MainWindow& w) { return ChooseBundledDepths(w) && BuildCentralJapan(w); }

// The sea-floor settings chosen in the dialog: shown, a drawing method (0 tint, 1 contours,
// 2 both kinds of soundings), relief; then the sheet map drawn again. Each call changes the
// layer, the method or relief, so the wait sees the new settings.
inline bool ShowSeaFloor(MainWindow& w, int method, bool relief)
{
    w.run.script->answerDialog("Ombrisk", 129, [method, relief](vd::DialogDriver& d) {
        d.check(1003, true);
        d.click(1004 + method);
        d.check(1010, relief);
        d.check(1011, false);
        d.click(vd::IDOK);
    });
    if (!ChooseFromMenus(w.bar(), kSubmarineSettings))
        return false;
    const auto drawn = [&] {
        const CVeldoranDoc& doc = w.doc();
        return doc.depth.m_nSubmarineLayer == 1 && doc.depth.m_anSubmarineSetting[0] == method &&
               doc.depth.m_anSubmarineSetting[1] == (relief ? 1 : 0) && doc.repaint.m_nMapDisplayMode == 10 &&
               !w.repaintPending();
    };
    // The dialog's closing activates the main window again, which may erase and draw once more.
    if (!waitFor(drawn, 20000))
        return false;
    QTest::qWait(500);
    return waitFor(drawn, 20000);
}

} // namespace seafloor
