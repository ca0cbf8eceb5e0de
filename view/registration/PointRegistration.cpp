#include "view/registration/PointRegistration.h"

#include "app/document/VeldoranDoc.h"
#include "app/registration/AlbumRegistration.h"
#include "app/registration/PointDataFileWrites.h"
#include "app/registration/PointRecordText.h"
#include "app/registration/PointUpdate.h"
#include "app/registration/RegisterTextPictureDialog.h"
#include "dialogs/files/TimeStampedFileName.h"
#include "platform/fs/FileSystem.h"
#include "platform/ui/seam/Ui.h"
#include "view/common/ViewFrame.h"
#include "view/common/ViewState.h"

namespace {

// What a name or an item left empty is written as.
constexpr const char* kNotGiven = "****";
constexpr int kAlbumFileKind = 1;

// A name or item the user left as it was ("*****" from the dialog, "" turned into "****").
bool Given(const std::string& text)
{
    return !text.empty() && text != "*****" && text != kNotGiven;
}

std::string OrStars(const std::string& text)
{
    return text.empty() ? kNotGiven : text;
}

} // namespace

PointRegistration::PointRegistration(ViewFrame& view) : m_view(view), m_doc(*view.GetDocument()) {}

bool PointRegistration::RegisterTextPicture(const std::string& longitude, const std::string& latitude)
{
    CVeldoranDoc& doc = m_doc;
    CDlgRegisterTextPicture dialog;
    dialog.m_strLongitude = longitude;
    dialog.m_strLatitude = latitude;
    dialog.m_nState = doc.pointer.m_nMouseTool;
    const int result = dialog.DoModal();
    doc.pointer.m_nMouseTool = dialog.m_nState;
    doc.pointer.m_nMouseMode = doc.pointer.m_nMouseTool == 0 ? 3 : 4;
    if (result != vd::IDOK)
        return false;

    const std::string name = WithoutFieldBlanks(OrStars(dialog.m_strName));
    const std::string item = WithoutFieldBlanks(OrStars(dialog.m_strItem));
    const LineFiles files = dialog.FilesInLine();
    // Only a point with something given is worth a line: "登録を終了" on an untouched dialog
    // appends nothing.
    if (!(Given(name) || Given(item) || !files.first.empty() || !files.second.empty()))
        return false;
    return Append(PointRecordLine(name, dialog.m_strLatitude, dialog.m_strLongitude, item, files));
}

bool PointRegistration::RegisterAlbumAtPoint(const std::string& longitude, const std::string& latitude)
{
    CVeldoranDoc& doc = m_doc;
    // The name is held while the album dialog writes its pages, so that another window's album
    // made in the same minute takes another; a dialog that registers no album gives it back (its
    // file goes, unless pages were written to it). A folder that takes no file still gets the
    // stamped name: the dialog tells when a page cannot be written there.
    vd::ReservedFileName albumName = FreeTimeStampedFileName(kAlbumFileKind, doc.folders.m_strAlbumDir);
    const std::string albumPath =
        doc.folders.m_strAlbumDir + (albumName.empty() ? CurrentTimeStampedFileName(kAlbumFileKind) : albumName.name());
    const std::string answer = RegisterAlbum(doc.repaint, doc.pointer, latitude, longitude, albumPath, "");
    doc.pointer.m_nMouseMode = doc.pointer.m_nMouseTool == 0 ? 3 : 4;
    if (doc.pointer.m_nMouseTool == 0 || answer.empty() || answer == "cancel" || answer == "STOP")
        return false;
    // The answer is "name item latitude longitude": its four blank-separated fields in order.
    const PointRecordParts answerFields = SplitPointRecord(answer);
    const std::string& name = answerFields.name;
    const std::string& item = answerFields.latitude;
    doc.entry.m_strEntryTitle = name;
    doc.entry.m_strEntryItem = item;
    // The point names its album's file: the one the pages went to, or the empty one its name was
    // taken with (an album with no page yet, which the update's editor fills). It stays with the
    // point, so no later album takes its name.
    if (!vd::fileExists(albumPath)) {
        vd::ui::AfxMessageBox(AlbumFileMissingMessage(albumPath), vd::MB_OK | vd::MB_ICONEXCLAMATION);
        return false;
    }
    if (!Append(PointRecordLine(name, answerFields.longitude, answerFields.item, item, {albumPath, albumPath})))
        return false;
    albumName.keep();
    return true;
}

bool PointRegistration::Append(const std::string& record)
{
    PointDataFileHold file = m_doc.PointData().Hold(DataFileUse::Write);
    if (!file)
        return false;
    vd::RewriteProblem problem;
    if (file.Write([&](const std::string& path) { return AppendRecord(path, record, &problem); }))
        return true;
    vd::ui::AfxMessageBox(vd::rewriteFailureMessage("データファイルに登録できません: " + file.path(), problem),
                          vd::MB_OK | vd::MB_ICONEXCLAMATION);
    return false;
}

std::string PointRegistration::DrawnRecord(int item)
{
    const SheetDrawState& draw = m_view.DrawFrame();
    const bool listed =
        item >= 0 && item < int(draw.m_astrHitRecord.size()) && draw.m_astrHitRecord[std::size_t(item)] != "999";
    return listed ? draw.m_astrHitRecord[std::size_t(item)] : std::string();
}

std::string PointRegistration::UpdatePoint(const std::string& longitude, const std::string& latitude, int item)
{
    CVeldoranDoc& doc = m_doc;
    const std::string& mouseState = m_view.State().m_strMouseButtonState;
    // The clicked point's line, as drawn; an update written to it leaves the drawn point reading
    // the line as written.
    std::string record = DrawnRecord(item);
    std::string answer;
    if (doc.position.m_nMapType >= 4) {
        answer = UpdatePointEntry(doc.repaint, doc.pointer, doc.entry, doc.registered, doc.PointData(),
                                  record, mouseState, longitude, latitude);
    } else {
        // A point clicked is found by its line; without one, the dialog shows none.
        const std::string key = record.empty()                     ? std::string()
                                : doc.entry.m_strEntryParam.empty() ? doc.entry.m_strEntryTarget
                                                                    : doc.entry.m_strEntryParam;
        answer = RegisterPointData(doc.repaint, doc.pointer, doc.registered, doc.PointData(),
                                   doc.registered.m_strRegionName, key, mouseState, longitude, latitude, record);
    }
    if (!record.empty() && answer.empty())
        m_view.DrawFrame().m_astrHitRecord[std::size_t(item)] = record;
    return answer;
}

std::string PointRegistration::UpdateClickedAlbum(const std::string& longitude, const std::string& latitude,
                                                  int item)
{
    CVeldoranDoc& doc = m_doc;
    std::string record = DrawnRecord(item);
    // A click moves nothing: the dialog shows the album's own place. A drag shows where it was
    // dropped.
    const bool dropped = m_view.State().m_strMouseButtonState == "MK_LBUTTON";
    const PointRecordParts own = SplitPointRecord(record);
    const std::string answer = UpdateAlbum(
        doc.repaint, doc.pointer, doc.registered, doc.environment, doc.folders, doc.PointData(), record,
        doc.entry.m_strEntryTitle, doc.entry.m_strEntryState, doc.entry.m_strEntryParam,
        dropped || record.empty() ? latitude : own.latitude, dropped || record.empty() ? longitude : own.longitude, "");
    if (!record.empty() && (answer == "update" || answer == "update_end"))
        m_view.DrawFrame().m_astrHitRecord[std::size_t(item)] = record;
    return answer;
}
