// A click in update mode on a registered point: the update dialog of a detailed map's point (132)
// or of a guide map's point (145) filled from the data file, and the record rewritten from the
// dialog's fields. A rewrite that could not be written, or whose line is gone, is told, and the
// answer then leaves the view showing what the file holds.
#include "app/registration/PointUpdate.h"

#include "app/registration/PointDataFileWrites.h"
#include "app/registration/PointRecordText.h"
#include "app/registration/RecordList.h"
#include "app/registration/UpdatePointDataDialog.h"
#include "app/registration/UpdateTextPictureDialog.h"
#include "dialogs/files/FileKind.h"

#include <memory>

namespace {

constexpr const char* kPointMoved = "MK_LBUTTON";

// m_bDialogOpen is 1 exactly while the dialog is up, on every path.
struct DialogOpenFlag {
    explicit DialogOpenFlag(int& flag) : flag(flag) { flag = 1; }
    ~DialogOpenFlag() { flag = 0; }
    int& flag;
};

// An update is written with a file, or for a point that never had one (its name, item and place
// stay editable); clearing both files of a point that has one writes nothing.
bool UpdateIsWritten(const std::string& line, const std::string& textFile, const std::string& pictureFile)
{
    return !textFile.empty() || !pictureFile.empty() || SplitPointRecord(line).rest.empty();
}

} // namespace

std::string RegisterPointData(RepaintState& repaint, PointerState& pointer, RegisteredData& registered,
                              const PointDataTarget& pointData, const std::string& regionName,
                              const std::string& fileKey, const std::string& mouseState,
                              const std::string& clickLongitude, const std::string& clickLatitude,
                              std::string& clickedRecord)
{
    LoadRecordList(registered, pointData.HoldDataSource(DataFileUse::Read).path(), "first");
    auto dialog = std::make_unique<CDlgUpdatePointData>();
    for (std::size_t i = 0; i < registered.m_astrPointRecord.size() && registered.m_astrPointRecord[i] != "999"; ++i) {
        const PointRecordParts parts = SplitPointRecord(registered.m_astrPointRecord[i]);
        dialog->m_astrRecord[i] = registered.m_astrPointRecord[i];
        dialog->m_astrLongitude[i] = parts.longitude;
        dialog->m_astrLatitude[i] = parts.latitude;
    }
    dialog->m_strRegion = regionName;
    dialog->m_strTextFile = fileKey;
    dialog->m_strClickedRecord = clickedRecord;
    dialog->m_strDataFile = registered.m_strDataFile;
    dialog->m_pointData = &pointData;
    dialog->m_strMouseState = mouseState;
    dialog->m_strClickLongitude = clickLongitude;
    dialog->m_strClickLatitude = clickLatitude;
    dialog->m_nState = pointer.m_nMouseTool;
    dialog->m_bDivisionsChanged = registered.m_nDivisionEdited;
    dialog->m_divisions = {registered.m_astrDivName, registered.m_astrDivSwX, registered.m_astrDivSwY,
                           registered.m_astrDivNeX, registered.m_astrDivNeY};

    int result = 0;
    {
        DialogOpenFlag open(repaint.m_bDialogOpen);
        result = dialog->DoModal();
    }
    if (result != vd::IDOK) {
        if (dialog->m_nState == CDlgUpdatePointData::kDeleted)
            return "deleate";
        pointer.m_nMouseTool = dialog->m_nState;
        return "cancel";
    }
    pointer.m_nMouseTool = dialog->m_nState;
    // Nothing to write answers as a cancelled dialog: a dragged point goes back where the file has it.
    std::string answer = "cancel";
    // The line of the point chosen in the dialog is replaced, never another that holds the same
    // file.
    const std::string& chosen = dialog->m_strChosenLine;
    if (!chosen.empty() && UpdateIsWritten(chosen, dialog->m_strTextFile, dialog->m_strPictureFile)) {
        const std::string record =
            PointRecordLine(WithoutFieldBlanks(dialog->m_strName), dialog->m_strLatitude, dialog->m_strLongitude,
                            WithoutFieldBlanks(dialog->m_strItem), {dialog->m_strPictureFile, dialog->m_strTextFile});
        const RecordUpdate update = ReplaceChosenRecordOrTell(registered, pointData.Hold(DataFileUse::Write),
                                                              dialog->m_nSelectedRecord, chosen, record);
        const bool clickedPoint = chosen == clickedRecord;
        if (update != RecordUpdate::Written) {
            answer = UnwrittenUpdateAnswer(update, clickedPoint);
        } else {
            answer.clear();
            if (clickedPoint)
                clickedRecord = record;
        }
    }
    registered.m_nDivisionEdited = dialog->m_bDivisionsChanged;
    if (registered.m_nDivisionEdited == 1) {
        const RegionDivisions& d = dialog->m_divisions;
        registered.m_astrDivName = d.name;
        registered.m_astrDivSwX = d.swLongitude;
        registered.m_astrDivSwY = d.swLatitude;
        registered.m_astrDivNeX = d.neLongitude;
        registered.m_astrDivNeY = d.neLatitude;
    }
    return answer;
}

std::string UpdatePointEntry(RepaintState& repaint, PointerState& pointer, CurrentEntry& entry,
                             RegisteredData& registered, const PointDataTarget& pointData, std::string& record,
                             const std::string& mouseState, const std::string& clickLongitude,
                             const std::string& clickLatitude)
{
    // name, Y, X, item, then one file (a picture or a text by its kind) or a picture and a text.
    const PointRecordParts parts = SplitPointRecord(record);
    const std::string& files = parts.rest;
    CDlgUpdateTextPicture dialog;
    dialog.m_strName = parts.name;
    dialog.m_strItem = parts.item;
    if (!files.empty() && files.find(' ') == std::string::npos)
        entry.m_nFileKind = GetFileKind(files);
    const PictureAndText shown = SplitLineFiles(files);
    dialog.m_strPictureFile = shown.picture;
    dialog.m_strTextFile = shown.text;
    const bool moved = mouseState == kPointMoved;
    dialog.m_strX = moved ? clickLongitude : parts.longitude;
    dialog.m_strY = moved ? clickLatitude : parts.latitude;
    dialog.m_nState = pointer.m_nMouseTool;

    int result = 0;
    {
        DialogOpenFlag open(repaint.m_bDialogOpen);
        result = dialog.DoModal();
    }
    pointer.m_nMouseTool = dialog.m_nState;
    if (result != vd::IDOK)
        return "cancel";
    // Without the clicked point's line there is nothing to replace: answered as a cancelled dialog.
    if (record.empty() || !UpdateIsWritten(record, dialog.m_strTextFile, dialog.m_strPictureFile))
        return "cancel";
    // The record is the clicked point's line as drawn: that line is replaced, never another that
    // merely holds its text.
    const std::string written =
        PointRecordLine(WithoutFieldBlanks(dialog.m_strName), dialog.m_strY, dialog.m_strX,
                        WithoutFieldBlanks(dialog.m_strItem), {dialog.m_strPictureFile, dialog.m_strTextFile});
    const RecordUpdate update =
        ReplaceChosenRecordOrTell(registered, pointData.Hold(DataFileUse::Write), -1, record, written);
    if (update != RecordUpdate::Written)
        return UnwrittenUpdateAnswer(update, true);
    record = written;
    return "";
}
