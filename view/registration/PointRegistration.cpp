#include "view/registration/PointRegistration.h"

#include "app/document/FileKind.h"
#include "app/document/MapDisplayMode.h"
#include "app/document/VeldoranDoc.h"
#include "app/placenames/PlaceNameKinds.h"
#include "app/registration/AlbumRegistration.h"
#include "app/registration/PointDataFileWrites.h"
#include "app/registration/PointRecordText.h"
#include "app/registration/PointUpdate.h"
#include "app/registration/RegisterTextPictureDialog.h"
#include "dialogs/files/TimeStampedFileName.h"
#include "platform/dc/Dc.h"
#include "platform/fs/FileSystem.h"
#include "platform/text/Format.h"
#include "platform/ui/seam/Ui.h"
#include "view/common/ViewFrame.h"
#include "view/common/ViewState.h"
#include "view/navigation/ClickedPlace.h"
#include "view/navigation/ViewNavigation.h"

namespace {

constexpr const char* kOffMap = "****";
constexpr int kAlbumFileKind = 1;

// A name or item the user left as it was ("*****" from the dialog, "" turned into "****").
bool Given(const std::string& text)
{
    return !text.empty() && text != "*****" && text != kOffMap;
}

std::string OrStars(const std::string& text)
{
    return text.empty() ? kOffMap : text;
}

} // namespace

PointRegistration::PointRegistration(ViewFrame& view) : m_view(view), m_doc(*view.GetDocument()) {}

void PointRegistration::RegisterTextPicture(const std::string& longitude, const std::string& latitude, int x, int y,
                                            bool onMap)
{
    CVeldoranDoc& doc = m_doc;
    CDlgRegisterTextPicture dialog;
    dialog.m_strLongitude = onMap ? longitude : kOffMap;
    dialog.m_strLatitude = onMap ? latitude : kOffMap;
    dialog.m_nState = doc.pointer.m_nMouseTool;
    const int result = dialog.DoModal();
    doc.pointer.m_nMouseTool = dialog.m_nState;
    doc.pointer.m_nMouseMode = doc.pointer.m_nMouseTool == 0 ? 3 : 4;
    if (result != vd::IDOK)
        return;

    const std::string name = WithoutFieldBlanks(OrStars(dialog.m_strName));
    const std::string item = WithoutFieldBlanks(OrStars(dialog.m_strItem));
    std::string first = dialog.m_strTextFile, second = dialog.m_strPictureFile;
    const bool picture = !second.empty() && GetFileKind(second) < 5;
    if (picture && !first.empty())
        std::swap(first, second);
    // Only a point with something given is worth a line: "登録を終了" on an untouched dialog
    // appends nothing. One off the map has no place any map would draw it at: the user is told.
    if (!(Given(name) || Given(item) || !first.empty() || !second.empty()))
        return;
    if (!onMap) {
        vd::ui::AfxMessageBox(kRegistrationOffTheMapMessage, vd::MB_OK | vd::MB_ICONEXCLAMATION);
        return;
    }
    const std::string record = PointRecordLine(name, dialog.m_strLatitude, dialog.m_strLongitude, item, first, second);
    AppendAndDraw(record, picture ? kRegisteredPicture : kRegisteredText, name, item, x, y);
}

void PointRegistration::RegisterAlbumAtPoint(const std::string& longitude, const std::string& latitude, int x, int y)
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
        return;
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
        return;
    }
    const std::string record =
        PointRecordLine(name, answerFields.longitude, answerFields.item, item, albumPath, albumPath);
    if (AppendAndDraw(record, kRegisteredAlbum, name, item, x, y))
        albumName.keep();
}

bool PointRegistration::AppendAndDraw(const std::string& record, int labelStyle, const std::string& name,
                                      const std::string& item, int x, int y)
{
    SheetDrawState& draw = m_view.DrawFrame();
    CVeldoranDoc& doc = m_doc;
    {
        PointDataFileHold file = doc.PointData().Hold(DataFileUse::Write);
        if (!file)
            return false;
        vd::RewriteProblem problem;
        const bool appended = file.Write([&](const std::string& path) { return AppendRecord(path, record, &problem); });
        if (!appended) {
            vd::ui::AfxMessageBox(vd::rewriteFailureMessage("データファイルに登録できません: " + file.path(), problem),
                                  vd::MB_OK | vd::MB_ICONEXCLAMATION);
            return false;
        }
    }
    if (vd::ClientDc window = m_view.Window().GetDC())
        DrawRegisteredSymbolLabel(*window, labelStyle, name, item, x, y);
    // The next repaint leaves the window as it is, the new point on it.
    doc.repaint.m_nMapDisplayMode = map_display::kIdle;
    for (std::size_t i = 0; i + 1 < draw.m_astrHitRecord.size(); ++i) {
        if (draw.m_astrHitRecord[i] != "999")
            continue;
        draw.m_astrHitRecord[i] = record;
        draw.m_anHitX[i] = std::int16_t(x);
        draw.m_anHitY[i] = std::int16_t(y);
        draw.m_astrHitRecord[i + 1] = "999";
        break;
    }
    return true;
}

void PointRegistration::DrawRegisteredSymbolLabel(vd::Dc& dc, int labelStyle, const std::string& name,
                                                  const std::string& itemText, int x, int y, int elevation)
{
    SheetDrawState& draw = m_view.DrawFrame();
    CVeldoranDoc& doc = m_doc;
    vd::Font font;
    font.CreateFont(draw.m_nSheetLabelHeight, 0, 0, 0, 400, false, false, false, vd::SHIFTJIS_CHARSET,
                    vd::OUT_DEFAULT_PRECIS, vd::CLIP_DEFAULT_PRECIS, vd::DEFAULT_QUALITY,
                    vd::DEFAULT_PITCH | vd::FF_DONTCARE, doc.spec.m_strFontName);
    const vd::Font previousFont = dc.SelectObject(font);
    const bool registration = labelStyle == kRegisteredText || labelStyle == kRegisteredPicture ||
                              labelStyle == kRegisteredAlbum;
    const int kind = registration ? 4 : PlaceNameKind(name);
    const int size = doc.spec.m_nSymbolSize;
    const int scheme = m_view.State().m_nSymbolScheme;
    m_view.State().m_nSymbolScheme = labelStyle;
    m_view.DrawPointSymbol(dc, x, y, size, kind);
    m_view.State().m_nSymbolScheme = scheme;
    if (m_nSymbolColour == 2) {
        vd::COLORREF colour = vd::RGB(0, 0, 0);
        if (kind == 2)
            colour = vd::RGB(0, 0, 255);
        else if (kind == 3)
            colour = vd::RGB(255, 0, 0);
        dc.SetTextColor(colour);
    }
    const int column = x + size + draw.m_nSheetLabelGap;
    switch (doc.spec.m_nPointLabel) {
    case 1:
        if (name != kOffMap)
            dc.TextOut(column, y - 6, name);
        break;
    case 2:
        dc.TextOut(column, y - 6, itemText.empty() ? vd::format("%dm", elevation) : itemText);
        break;
    case 3:
        dc.TextOut(column, y - 8, name);
        dc.TextOut(column, y - 8 + draw.m_nSheetLabelHeight,
                   itemText.empty() ? vd::format("(%dm)", elevation) : itemText);
        break;
    default:
        break;
    }
    if (m_nSymbolColour == 2)
        dc.SetTextColor(vd::RGB(0, 0, 0));
    dc.SelectObject(previousFont);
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
