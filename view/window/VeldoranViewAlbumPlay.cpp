// Album play in map mode 13: the route, area or album dialog and the page list it starts
// (StartAlbumPlayback, OnAlbumStart), and the page each repaint draws: automatically against
// the one-second timers (DrawAlbumItemPage, or ShowAlbumPicture for the pictures an outside
// viewer shows) or by hand (DrawManualAlbumPage); a command that shows another map or page ends
// the play. The timers themselves are the view's.
#include "app/albums/RouteMapRegistration.h"
#include "app/document/FileExists.h"
#include "app/document/MapDisplayMode.h"
#include "app/registration/RecordList.h"
#include "dialogs/files/FileKind.h"
#include "view/window/VeldoranView.h"

#include "app/document/VeldoranDoc.h"
#include "platform/dc/Dc.h"
#include "platform/text/Format.h"
#include "platform/text/StringOps.h"
#include "platform/ui/windows/WaitCursor.h"
#include "userdata/RecordLines.h"
#include "view/albums/AlbumEntry.h"
#include "view/navigation/ViewNavigation.h"
#include "view/pages/ViewPages.h"
#include "view/window/ViewBaseMap.h"

#include <algorithm>
#include <optional>

namespace {

constexpr std::size_t kPageListSize = 5000;
// An album's lines as shown items: at most 99 pages, so the end mark always follows.
constexpr std::size_t kAlbumShownItems = 99;

void FillWhite(ViewFrame& view, vd::Dc& dc)
{
    dc.FillSolidRect(0, 0, view.State().m_nSavedWidth, view.State().m_nSavedHeight, vd::RGB(255, 255, 255));
}

} // namespace

void CVeldoranView::StartAlbumPlayback(const std::string& title, const std::string& item, const std::string& kind,
                                       const std::string& latitude, const std::string& longitude)
{
    CVeldoranDoc& doc = *m_pDoc;
    m_strPlayMode = RegisterRouteMap({doc.routes, doc.environment, doc.folders, doc.registered, doc.repaint}, title,
                                     item, kind, latitude, longitude);
    const bool routeOrArea = kind == "RouteMap" || kind == "AreaMap";
    if (m_strPlayMode == "cancel") {
        if (kind == "RouteMap") {
            if (vd::ClientDc window = GetDC())
                m_pNavigation->EraseRouteLine(*window);
            // The route tool stays on for another line.
            doc.pointer.m_nMouseTool = 5;
            doc.pointer.m_nMouseMode = 9;
        }
        if (routeOrArea) {
            m_nRoutePointCount = 0;
            doc.routes.m_strEntryMode.clear();
        }
        return;
    }
    if (m_strPlayMode.empty())
        return;
    if (routeOrArea) {
        // The route's or area's points become the shown items, in their order.
        const std::size_t count =
            std::min<std::size_t>(std::size_t(std::max(0, m_nRoutePointCount)), kPageListSize - 2);
        for (std::size_t i = 0; i <= count; ++i) {
            m_drawFrame.m_astrHitRecord[i] = doc.routes.m_astrRoutePoint[i];
            const vd::Point at =
                kind == "RouteMap" ? m_pNavigation->RoutePointPosition(int(i)) : doc.routes.m_aptRoutePoint[i];
            m_drawFrame.m_anHitX[i] = navigation::ClampToInt16(at.x);
            m_drawFrame.m_anHitY[i] = navigation::ClampToInt16(at.y);
        }
        m_drawFrame.m_astrHitRecord[count + 1] = "999";
    } else {
        if (FileExists(kind) != 1)
            return;
        LoadRecordList(doc.registered, kind, "first");
        std::size_t i = 0;
        for (; i < kAlbumShownItems && doc.registered.m_astrPointRecord[i] != "999"; ++i)
            m_drawFrame.m_astrHitRecord[i] = doc.registered.m_astrPointRecord[i];
        m_drawFrame.m_astrHitRecord[i] = "999";
        if (m_strPlayMode == "MANUAL") {
            m_nPageIndex = 0;
            m_pNavigation->RemoveViewButtons(4);
        }
    }
    doc.repaint.m_nMapDisplayMode = map_display::kIdle;
    OnAlbumStart();
}

void CVeldoranView::BeginTourPages()
{
    CVeldoranDoc& doc = *m_pDoc;
    doc.environment.m_nPicturePosition = 1;
    doc.repaint.m_bMapOnScreen = 0;
    doc.repaint.m_nMapDisplayMode = map_display::kAlbum;
    doc.entry.m_nPictureFit = 1;
    m_pNavigation->RemoveViewButtons(1);
    m_pNavigation->AddViewButtons(1);
    m_pPages->SetPictureOffset(0, 0);
    m_nPageIndex = 0;
    m_nAlbumTicks = 0;
    m_nSlideTicks = 0;
}

void CVeldoranView::OnAlbumStart()
{
    BeginTourPages();
    std::vector<std::string> pages;
    for (std::size_t i = 0; i < kPageListSize && m_drawFrame.m_astrHitRecord[i] != "999"; ++i) {
        const std::string& entry = m_drawFrame.m_astrHitRecord[i];
        bool taken = false;
        if (m_nAlbumPlayOption == 3)
            taken = vd::toLowerAscii(entry).find(".al") == std::string::npos;
        else if (m_nAlbumPlayOption == 2)
            taken = GetFileKind(entry) < 5;
        else if (m_nAlbumPlayOption == 1)
            taken = GetFileKind(entry) == 9;
        // A hole in the hit list (a point not drawn) is no page.
        if (taken && !entry.empty() && pages.size() < kPageListSize - 1)
            pages.push_back(entry);
    }
    m_pPages->SetAlbumPages(std::move(pages));
    m_nAlbumState = 1;
    InvalidateView(true);
}

void CVeldoranView::DrawAlbum(vd::Dc& dc)
{
    CVeldoranDoc& doc = *m_pDoc;
    doc.repaint.m_nSavedMapDisplayMode = doc.repaint.m_nMapDisplayMode;
    if (m_strPlayMode == "MANUAL") {
        DrawManualAlbumPage(dc);
    } else {
        const std::string entry = m_pPages->AlbumPage(m_nPageIndex);
        const int kind = GetFileKind(entry);
        if ((kind >= 2 && kind <= 4) || (kind == 1 && doc.environment.m_nJpegProcess == 0)) {
            ShowAlbumPicture(entry);
        } else {
            // The last page stays with the buttons the play leaves up: they stand before it is
            // drawn, so that its heading and caption keep clear of them.
            const bool lastPage = m_nPageIndex >= doc.entry.m_nAlbumPageCount - 1;
            if (lastPage) {
                m_pNavigation->RemoveViewButtons(4);
                m_pNavigation->AddViewButtons(2);
            }
            DrawAlbumItemPage(dc, m_nPageIndex);
            SetTimer(IDT_ALBUMPAGE, 1000);
            if (lastPage) {
                KillTimer(IDT_ALBUMPAGE);
                doc.repaint.m_nMapDisplayMode = map_display::kIdle;
                m_nRoutePointCount = 0;
            }
        }
    }
    if (m_strPlayKind != "ALBUM")
        DrawAlbumLocation(dc);
}

bool CVeldoranView::PlayGivesWayToAnotherScreen()
{
    CVeldoranDoc& doc = *m_pDoc;
    if (doc.repaint.m_nMapDisplayMode == map_display::kAlbum)
        return false;
    m_pNavigation->StopAlbumPlay();
    m_nSlideTicks = 0;
    // A picture slide in between: its viewer, its time up, goes; the other screen is drawn.
    if (doc.repaint.m_strViewState == "9999")
        EndSlideProgram();
    if (doc.repaint.m_strViewState == "JPG_SLIDE" || doc.repaint.m_strViewState == "9999")
        doc.repaint.m_strViewState.clear();
    return true;
}

// The locator (sheet maps) or the inset panel (other maps) beside the page on wide views.
void CVeldoranView::DrawAlbumLocation(vd::Dc& dc)
{
    const CVeldoranDoc& doc = *m_pDoc;
    if (doc.menus.m_nGuideMapIndex != -1 || doc.repaint.m_bHideSheetButtons != 0 || m_strSlideLocator != "on" ||
        m_nSavedWidth <= 800 || GetFileKind(doc.entry.m_strEntryTarget) == 8)
        return;
    if (doc.position.m_nMapType == 1)
        m_pBaseMap->DrawAlbumLocator(dc);
    else
        m_pBaseMap->DrawAlbumPanel(dc);
}

void CVeldoranView::DrawAlbumItemPage(vd::Dc& dc, int page)
{
    CVeldoranDoc& doc = *m_pDoc;
    const std::string entry = m_pPages->AlbumPage(page);
    if (entry == "999")
        return;
    doc.entry.m_strEntryParam.clear();
    if (entry.find("http:") != std::string::npos)
        return;
    const albums::EntryFiles files = albums::SplitEntryFiles(entry);
    doc.entry.m_strEntryTarget = files.target;
    doc.entry.m_strEntryParam = files.caption;
    doc.entry.m_nFileKind = GetFileKind(files.target);
    if (doc.entry.m_nFileKind == 10)
        return;
    doc.entry.m_strEntryTitle = albums::EntryTitle(entry);
    doc.entry.m_strEntryItem.clear();
    // A text page is headed by its own entry, as in manual play, not by what was shown before.
    const auto drawText = [&](const std::string& file) {
        doc.entry.m_strEntryCaption = albums::PageCaption(doc.entry.m_strEntryTitle);
        FillWhite(*this, dc);
        m_pPages->DrawTextPage(dc, file);
    };
    if (doc.entry.m_nFileKind > 1) {
        if (m_nAlbumPlayOption != 2)
            drawText(files.target);
        return;
    }
    if (m_nAlbumPlayOption == 1) {
        if (!files.caption.empty())
            drawText(files.caption);
        return;
    }
    {
        // Album play shows no wait cursor while it decodes (the picture fits the page).
        std::optional<vd::WaitCursor> wait;
        if (doc.entry.m_nFileKind == 1 && doc.entry.m_nPictureFit != 1)
            wait.emplace();
        m_pPages->DrawPicturePage(dc, doc.entry.m_nFileKind);
    }
    if (m_strSlideMemo != "OFF" && !files.caption.empty())
        m_pPages->DrawCaptionBox(dc, files.caption);
}

void CVeldoranView::ShowAlbumPicture(const std::string& entry)
{
    CVeldoranDoc& doc = *m_pDoc;
    doc.entry.m_strEntryItem.clear();
    m_strSlidePicture.clear();
    m_strSlideCaption.clear();
    if (m_nAlbumPlayOption != 1 && m_strJpgInSlide != "off") {
        const albums::EntryFiles files = albums::SplitEntryFiles(entry);
        m_strSlidePicture = files.target;
        m_strSlideCaption = files.caption;
        const std::size_t blank = entry.find(' ');
        doc.entry.m_strEntryTitle = blank == std::string::npos ? std::string() : entry.substr(0, blank);
        doc.entry.m_strEntryCaption = doc.entry.m_strEntryTitle;
        if (m_strSlidePicture.find(".bmp") != std::string::npos)
            return;
        m_strSlidePicture = ResolveAppPath(doc.folders, m_strSlidePicture);
        m_strSlideCaption = ResolveAppPath(doc.folders, m_strSlideCaption);
        if (!m_strSlideCaption.empty() && doc.entry.m_strPictureCaption == "on") {
            if (vd::ClientDc window = GetDC())
                m_pPages->DrawCaptionBox(*window, m_strSlideCaption);
        }
        doc.repaint.m_strViewState = "JPG_SLIDE";
        RunPictureViewer();
        // A viewer that did not start shows nothing to wait for: the next page follows at once.
        if (m_nSlideProgram == 0)
            doc.repaint.m_strViewState.clear();
    }
    if (m_nPageIndex < doc.entry.m_nAlbumPageCount - 1) {
        ++m_nPageIndex;
    } else {
        KillTimer(IDT_ALBUMPAGE);
        doc.repaint.m_strViewState.clear();
        doc.repaint.m_nMapDisplayMode = map_display::kIdle;
        m_nRoutePointCount = 0;
        m_pNavigation->RemoveViewButtons(4);
        m_pNavigation->AddViewButtons(2);
    }
    InvalidateView(false);
}

void CVeldoranView::DrawManualAlbumPage(vd::Dc& dc)
{
    CVeldoranDoc& doc = *m_pDoc;
    const int page = m_nPageIndex;
    if (m_pPages->AlbumPage(page) == "999")
        return;
    const std::string& entry = m_pPages->AlbumPage(page);
    // The page's file as its line names it, a text whole (a blank in its path is its own); a line
    // that names no file plays as the whole of it.
    const std::string target = FileReferenceStart(entry) == std::string::npos ? vd::toLowerAscii(entry)
                                                                              : albums::SplitEntryFiles(entry).target;
    doc.entry.m_strEntryParam.clear();
    doc.entry.m_strEntryTarget = target;
    if (entry.find("http:") == std::string::npos) {
        doc.entry.m_strEntryTitle = albums::EntryTitle(entry);
        doc.entry.m_strEntryItem.clear();
        doc.entry.m_strEntryParam = albums::SplitEntryFiles(entry).caption;
    }
    const int kind = GetFileKind(target);
    doc.entry.m_nFileKind = kind;
    if (kind == 10)
        return;
    const int inViewLimit = doc.environment.m_nJpegProcess == 1 && kind == 1 ? 2 : 1;
    std::string note;
    if (kind > 4) {
        if (m_nAlbumPlayOption == 2) {
            note = "ﾃｷｽﾄ";
        } else {
            doc.entry.m_strEntryCaption = albums::PageCaption(doc.entry.m_strEntryTitle);
            FillWhite(*this, dc);
            m_pPages->DrawTextPage(dc, target);
        }
    } else if (m_nAlbumPlayOption == 1) {
        note = "画像";
    } else {
        FillWhite(*this, dc);
        if (m_strSlideMemo == "OFF")
            doc.entry.m_strEntryParam.clear();
        if (kind < inViewLimit) {
            m_pPages->DrawPicturePage(dc, kind);
            if (!doc.entry.m_strEntryParam.empty() && doc.entry.m_strPictureCaption == "on")
                m_pPages->DrawCaptionBox(dc, doc.entry.m_strEntryParam);
        } else {
            DrawAlbumLocation(dc);
            if (doc.repaint.m_strViewState != "-8888")
                RunPictureViewer();
            doc.repaint.m_strViewState = "-8888";
        }
    }
    std::string counter = vd::format("%2d/%3d", page + 1, doc.entry.m_nAlbumPageCount);
    if (!note.empty())
        counter += "->" + note;
    dc.TextOut(5, 5, counter);
}
