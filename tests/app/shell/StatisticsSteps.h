#pragma once
// The statistics steps of the main window as a user takes them: in 都道府県別データ... the data set
// chosen from the catalogue by its file, pie charts of each prefecture's share, ten classes, OK.
#include "municipal/statistics/StatisticsDisplayDialog.h"
#include "platform/ui/dialogs/Controls.h"
#include "platform/ui/dialogs/DialogDriver.h"

#include <string>

namespace statistics {

// The line of the statistics catalogue that names the data set, or -1.
inline int CatalogueLine(vd::DialogDriver& d, const std::string& fileName)
{
    auto& combo = dynamic_cast<vd::ComboBox&>(d.control(statisticsdisplayids::IDC_CATALOGUE));
    for (int i = 0; i < combo.GetCount(); ++i)
        if (combo.GetLBText(i).ends_with(fileName))
            return i;
    return -1;
}

// 県別人口.DAT with pie charts of each prefecture's share (円グラフ(構成比)) in ten classes, then OK;
// Cancel, and false, when the catalogue does not list it.
inline bool ChoosePopulationShares(vd::DialogDriver& d)
{
    const int line = CatalogueLine(d, "県別人口.DAT");
    if (line < 0) {
        d.click(vd::IDCANCEL);
        return false;
    }
    d.selectCombo(statisticsdisplayids::IDC_CATALOGUE, line);
    d.click(statisticsdisplayids::IDC_FIRST_KIND);
    d.click(statisticsdisplayids::IDC_TEN_CLASSES);
    d.click(vd::IDOK);
    return true;
}

} // namespace statistics
