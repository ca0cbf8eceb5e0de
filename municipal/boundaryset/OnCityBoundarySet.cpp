// Surrick's export for choosing the published boundary (and coastline) folders and converting
// the administrative-area files into CityPlgn\.
#include "contracts/surrick.h"

#include "municipal/SurrickModule.h"
#include "municipal/boundaryset/BoundaryConversionRun.h"
#include "municipal/boundaryset/BoundaryFolderDialog.h"
#include "platform/ui/TemplateRegistry.h"

extern "C" std::string OnCityBoundarySet(vd::Dc* dc, std::string boundaryFolder, std::string coastlineFolder, int mode)
{
    try {
        vd::ui::ModuleScope module(kSurrickModule);
        CDlgBoundaryFolders dialog(mode != 0 ? CDlgBoundaryFolders::IDD_ONE_FOLDER
                                             : CDlgBoundaryFolders::IDD_TWO_FOLDERS);
        dialog.m_strBoundaryFolder = boundaryFolder;
        dialog.m_strCoastlineFolder = std::move(coastlineFolder);
        if (dialog.DoModal() != vd::IDOK)
            return {};
        const ConversionEnd end =
            AskAndConvert(dc, dialog.m_strBoundaryFolder, municipal::SourceTheme::AdministrativeArea,
                          "行政界・海岸線ファイルを変換しますか？\n＜バイナリ形式で保存＞\n　　　所用時間 数～10分");
        // Stopped part-way, the chosen folder holds some prefectures only and not the bundled
        // ones beside them: the municipality folder stays the one it was.
        const std::string& municipalityFolder =
            end == ConversionEnd::Stopped ? boundaryFolder : dialog.m_strBoundaryFolder;
        return mode != 0 ? municipalityFolder : municipalityFolder + "#" + dialog.m_strCoastlineFolder;
    } catch (...) {
        return {};
    }
}
