// The text and picture selection of the registered points: the records of the current data source
// that have a text or a picture are listed in the selection dialog by region, and the chosen file
// is shown as a text page, in TOVENDLG's text dialog or as a picture.
#include "app/routes/TextPictureSelection.h"

#include "app/document/MapDisplayMode.h"
#include "app/document/TextFileDialog.h"
#include "app/registration/PointDataFileHold.h"
#include "app/registration/RecordList.h"
#include "app/routes/RouteFileLines.h"
#include "app/routes/SelectTextPictureDialog.h"
#include "dialogs/files/BinderFile.h"
#include "dialogs/files/FileKind.h"
#include "platform/text/StringOps.h"
#include "userdata/RecordLines.h"

namespace {

// The record's files from one character before its first ":" (the drive letter); npos without one.
std::size_t FilesStart(std::string_view rest)
{
    const std::size_t colon = rest.find(':');
    return colon == std::string_view::npos || colon == 0 ? std::string_view::npos : colon - 1;
}

// Every record of the current data source in m_astrPointRecord, the hard disk's first while a
// CD-ROM source is used beside it.
void LoadSelectableRecords(RegisteredData& registered, const AppFolders& folders)
{
    registered.m_astrPointRecord.fill({});
    const PointDataFileHold dataFile(registered, folders.m_strSourceDir, DataFileUse::Read);
    if (registered.m_strDualSource == "on" && dataFile.path().find("history") == std::string::npos) {
        LoadRecordList(registered, DataSourceFilePath(folders.m_strSourceDir, 0), "first");
        LoadRecordList(registered, dataFile.path(), "second");
    } else {
        LoadRecordList(registered, dataFile.path(), "first");
    }
}

void HandOver(const RegisteredData& registered, const SheetDrawState& draw, CDlgSelectTextPicture& dialog,
              const char* mode)
{
    dialog.m_strMode = mode;
    dialog.m_strRegion = registered.m_strRegionName;
    dialog.m_strSelected = registered.m_strSelectedEntry;
    dialog.m_divisions = {registered.m_astrDivName, registered.m_astrDivSwX, registered.m_astrDivSwY,
                          registered.m_astrDivNeX, registered.m_astrDivNeY};
    dialog.m_bDivisionsChanged = registered.m_nDivisionEdited == 1 ? 1 : 0;
    dialog.m_strFrameNorth = draw.m_strFrameNorth;
    dialog.m_strFrameEast = draw.m_strFrameEast;
    dialog.m_strFrameSouth = draw.m_strFrameSouth;
    dialog.m_strFrameWest = draw.m_strFrameWest;
}

void TakeBack(RegisteredData& registered, const CDlgSelectTextPicture& dialog)
{
    registered.m_strSelectedEntry = dialog.m_strSelected;
    registered.m_strRegionName = dialog.m_strRegion;
    registered.m_strSelectedName = dialog.m_strName;
    if (dialog.m_bDivisionsChanged == 1) {
        registered.m_astrDivSwY = dialog.m_divisions.swLatitude;
        registered.m_astrDivSwX = dialog.m_divisions.swLongitude;
        registered.m_astrDivNeY = dialog.m_divisions.neLatitude;
        registered.m_astrDivNeX = dialog.m_divisions.neLongitude;
        registered.m_astrDivName = dialog.m_divisions.name;
        registered.m_nDivisionEdited = 1;
    }
}

// Runs the dialog with the document busy; true on OK.
bool RunSelection(RepaintState& repaint, CDlgSelectTextPicture& dialog)
{
    repaint.m_bDialogOpen = 1;
    const bool chosen = dialog.DoModal() == vd::IDOK;
    repaint.m_bDialogOpen = 0;
    return chosen;
}

// Nothing chosen: the display stays as it was (restored when the dialog erased it).
RedrawAfter KeepDisplay(RepaintState& repaint)
{
    repaint.m_nMapDisplayMode = map_display::kIdle;
    return repaint.m_bMapErasedByDialog == 1 ? RedrawAfter::PreviousDisplay : RedrawAfter::Nothing;
}

// The chosen text as a text page, or in TOVENDLG's text dialog.
RedrawAfter ShowChosenText(CurrentEntry& entry, RepaintState& repaint, const EnvironmentSettings& environment,
                           const AppFolders& folders)
{
    if (environment.m_strTextAppear == "Dialog") {
        repaint.m_nMapDisplayMode = map_display::kIdle;
        return ShowTextFile(entry, folders, repaint) ? RedrawAfter::PreviousDisplay : RedrawAfter::Nothing;
    }
    entry.m_strTextPageFile = entry.m_strEntryParam;
    repaint.m_nMapDisplayMode = map_display::kTextPageEntry;
    return RedrawAfter::Views;
}

} // namespace

RedrawAfter SelectText(RegisteredData& registered, CurrentEntry& entry, RepaintState& repaint,
                       const EnvironmentSettings& environment, const AppFolders& folders, const SheetDrawState& draw)
{
    LoadSelectableRecords(registered, folders);
    CDlgSelectTextPicture dialog;
    int slot = 0;
    for (int i = 0; i < CDlgSelectTextPicture::kRecords && registered.m_astrPointRecord[std::size_t(i)] != kListEnd;
         ++i) {
        const std::string record = vd::toLowerAscii(registered.m_astrPointRecord[std::size_t(i)]);
        entry.m_nFileKind = GetFileKind(record);
        if (entry.m_nFileKind == 8 || entry.m_nFileKind == 10)
            continue;
        const std::string_view rest = AfterFields(record, 4);
        const std::size_t start = FilesStart(rest);
        if (rest.empty() || start == std::string_view::npos)
            continue;
        std::string_view files = rest.substr(start);
        entry.m_nFileKind = GetFileKind(std::string(files));
        if (entry.m_nFileKind >= 0 && entry.m_nFileKind <= 4) {
            // A picture first: the text is the file after it.
            const std::size_t blank = files.find(' ');
            if (blank == std::string_view::npos)
                continue;
            files.remove_prefix(blank + 1);
        }
        const std::string latitude(LineField(record, 1)), longitude(LineField(record, 2));
        dialog.m_astrRecord[std::size_t(slot)] = std::string(LineField(record, 0)) + "/" +
                                                 std::string(LineField(record, 3)) + "@" + std::string(files) + "$" +
                                                 latitude + "$" + longitude;
        dialog.m_astrLatitude[std::size_t(slot)] = latitude;
        dialog.m_astrLongitude[std::size_t(slot)] = longitude;
        ++slot;
    }
    HandOver(registered, draw, dialog, "TEXT");
    if (RunSelection(repaint, dialog)) {
        TakeBack(registered, dialog);
        entry.m_strEntryParam = dialog.m_strFile1;
        if (!entry.m_strEntryParam.empty()) {
            // The chosen point names the page (its title box) and the text dialog, as a chosen
            // picture names its page.
            entry.m_strEntryTitle = dialog.m_strName;
            entry.m_strEntryItem = dialog.m_strItem;
            entry.m_strEntryCaption = entry.m_strEntryTitle;
            return ShowChosenText(entry, repaint, environment, folders);
        }
    }
    return KeepDisplay(repaint);
}

RedrawAfter SelectPicture(RegisteredData& registered, CurrentEntry& entry, RepaintState& repaint, PointerState& pointer,
                          const AppFolders& folders, const SheetDrawState& draw)
{
    LoadSelectableRecords(registered, folders);
    CDlgSelectTextPicture dialog;
    int slot = 0;
    for (int i = 0; i < CDlgSelectTextPicture::kRecords && registered.m_astrPointRecord[std::size_t(i)] != kListEnd;
         ++i) {
        const std::string& record = registered.m_astrPointRecord[std::size_t(i)];
        entry.m_nFileKind = GetFileKind(record);
        if (entry.m_nFileKind >= 8)
            continue;
        const std::string_view rest = AfterFields(record, 3);
        const std::size_t start = FilesStart(rest);
        if (start == std::string_view::npos)
            continue;
        // The item runs from the longitude to the drive letter, its trailing blank kept.
        const std::string_view item = rest.substr(0, start);
        const std::string_view files = rest.substr(start);
        const std::size_t blank = files.find(' ');
        const std::string latitude(LineField(record, 1)), longitude(LineField(record, 2));
        std::string listed = std::string(LineField(record, 0)) + "/" + std::string(item) + "@" +
                             std::string(files.substr(0, blank)) + "$" + latitude + "$" + longitude;
        if (blank != std::string_view::npos && blank + 1 < files.size())
            listed += "$" + std::string(files.substr(blank + 1));
        dialog.m_astrRecord[std::size_t(slot)] = listed;
        dialog.m_astrLatitude[std::size_t(slot)] = latitude;
        dialog.m_astrLongitude[std::size_t(slot)] = longitude;
        ++slot;
    }
    HandOver(registered, draw, dialog, "BMP");
    if (RunSelection(repaint, dialog)) {
        TakeBack(registered, dialog);
        entry.m_strEntryTitle = dialog.m_strName;
        entry.m_strEntryItem = dialog.m_strItem;
        entry.m_strEntryTarget = dialog.m_strFile1;
        entry.m_strEntryParam = dialog.m_strFile2;
        if (!entry.m_strEntryTarget.empty()) {
            entry.m_nFileKind = GetFileKind(entry.m_strEntryTarget);
            if (entry.m_nFileKind >= 0 && entry.m_nFileKind <= 4) {
                repaint.m_bMapOnScreen = 0;
                pointer.m_nMouseTool = 0;
                entry.m_strEntryParam.clear();
                repaint.m_nMapDisplayMode =
                    entry.m_nFileKind == 0 ? map_display::kPicturePageEntry : map_display::kPicture;
                return RedrawAfter::Views;
            }
        }
    }
    return KeepDisplay(repaint);
}
