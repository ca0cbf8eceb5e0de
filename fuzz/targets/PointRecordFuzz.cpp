// Registered-point record lines and the place-name tables: the bytes become the point data file,
// a place-name list, the class colour and symbol tables (NpClrTbl.dat, NpSymbol.dat) and the
// list of data sources (SOURCE\BINDER.DAT); the document reads them as the map does, the
// renderer and Dovanne draw the data file's points and the source list, and the search for a
// line that reaches an album before it goes reads the data sources' files.
#include "app/placenames/PlaceNameClassTables.h"
#include "app/placenames/PlaceNameKinds.h"
#include "app/registration/RecordList.h"
#include "app/registration/SharedFileRemoval.h"
#include "app/registration/VisibleRecords.h"
#include "contracts/dovanne.h"
#include "dialogs/files/FileKind.h"
#include "fuzz/support/FuzzDocument.h"
#include "fuzz/support/FuzzLibraries.h"
#include "fuzz/support/FuzzScratch.h"
#include "platform/dc/ImageDc.h"
#include "userdata/RecordLines.h"
#include "view/common/RenderContext.h"
#include "view/overview/OverviewDrawer.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CVeldoranDoc& doc = vd::fuzz::document();
    SheetDrawState& drawFrame = vd::fuzz::drawFrame();
    const std::string dataFile = vd::fuzz::writeApplicationFile("Fuzz/POINTS.DAT", data, size);
    const std::string appFolder = doc.folders.m_strAppDir;
    doc.folders.m_strAppDir = vd::fuzz::applicationFolderWin() + "Fuzz\\";
    vd::fuzz::writeApplicationFile("Fuzz/NpClrTbl.dat", data, size);
    vd::fuzz::writeApplicationFile("Fuzz/NpSymbol.dat", data, size);

    doc.registered.m_strDataFile = dataFile;
    LoadVisibleRecords(doc.spec, drawFrame, dataFile, "130.0000", "30.0000", "145.0000", "45.0000", 6);
    LoadVisibleRecords(doc.spec, drawFrame, dataFile, "000.0000", "00.0000", "999.9999", "99.9999", 3);
    LoadRecordList(doc.registered, dataFile, "first");
    LoadRecordList(doc.registered, dataFile, "next");
    for (int i = 0; i < 8 && doc.registered.m_astrPointRecord[i] != kListEnd; ++i) {
        doc.GetRecordWithFile(i);
        doc.SetEntryFromRecord(doc.registered.m_astrPointRecord[i]);
        GetFileKind(doc.registered.m_astrPointRecord[i]);
        PlaceNameKind(doc.registered.m_astrPointRecord[i]);
        FilterPlaceName(doc.spec, doc.registered.m_astrPointRecord[i]);
    }
    for (const int classIndex : {0, 1, 19, 20})
        LoadPlaceNameColours(doc.placeNameClasses, doc.folders, classIndex);
    LoadPlaceNameSymbols(doc.placeNameClasses, doc.folders);
    doc.folders.m_strAppDir = appFolder;

    vd::ImageDc dc(160, 120);
    OnCurrentFileCheck(&dc, 160, 370000.0f, 1400000.0f, 10.0f, dataFile, "旅行");
    OnDfCModule(&dc, 3, 0, 8, 18, 19, 80, dataFile, 370000.0f, 1400000.0f, 10.0f);

    const std::string sourceFolder = doc.folders.m_strSourceDir;
    doc.folders.m_strSourceDir = vd::fuzz::applicationFolderWin() + "Fuzz\\";
    vd::fuzz::writeApplicationFile("Fuzz/BINDER.DAT", data, size);
    vd::fuzz::writeApplicationFile("Fuzz/history.dat", data, size);
    {
        RenderReport report;
        RenderContext context = DocumentRenderContext(dc, doc, drawFrame, 160, 120, report);
        context.originX = doc.pointer.m_nOverviewOriginX;
        OverviewDrawer overview(context);
        drawFrame.m_overviewPointPlacement = overview.PointPlacement(1, 0, 0);
        overview.DrawPoints(1);
        drawFrame.m_overviewPointPlacement = overview.PointPlacement(1, 1, 1.25f);
        overview.DrawPoints(0);
        drawFrame.m_nSourcePage = 0;
        overview.DrawDataSourceList();
    }
    const std::string album = vd::fuzz::writeApplicationFile("Fuzz/SHARED.alb", data, 0);
    (void)RemoveFileNoPointNames(doc.folders, album);
    doc.folders.m_strSourceDir = sourceFolder;
    return 0;
}
