#include "view/sheetpicture/SheetPictures.h"

#include "app/document/GuideMapPicture.h"
#include "app/document/MapDisplayMode.h"
#include "app/document/VeldoranDoc.h"
#include "app/libraries/MissingPart.h"
#include "contracts/bindings/OmbriskExports.h"
#include "contracts/ombrisk.h"
#include "platform/dc/Dc.h"
#include "platform/dc/ImageDc.h"
#include "platform/dc/TextFit.h"
#include "platform/fs/FileSystem.h"
#include "platform/ui/seam/Ui.h"
#include "platform/ui/windows/WaitCursor.h"
#include "view/common/RenderContext.h"
#include "view/common/ViewFrame.h"
#include "view/common/ViewState.h"
#include "view/common/ViewTools.h"
#include "view/navigation/ViewNavigation.h"
#include "view/pages/ViewPages.h"
#include "view/sheetpicture/PictureFit.h"
#include "view/sheetpicture/SheetAnnotations.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr const char* kNoDepthFiles = "水深データの中間ファイルはまだ作成されていません。";
constexpr const char* kHowToMakeDepthFiles[] = {
    "ﾏｯﾋﾟﾝｸﾞ > 海底地形... の「登録」で水深データ (DP*.txt) のフォルダを選び、",
    "ﾏｯﾋﾟﾝｸﾞ > 水深中間ﾌｧｲﾙ > 作成 で作成してください。"};

// A frame one pixel outside the picture and the two shadow lines below and right of it.
void DrawPictureFrame(vd::Dc& dc, const PictureFit& fit)
{
    const vd::Pen black(vd::PS_SOLID, 1, vd::RGB(0, 0, 0));
    const vd::Pen previousPen = dc.SelectObject(black);
    const vd::Brush previousBrush = dc.SelectObject(vd::Brush(vd::RGB(255, 255, 255)));
    const int right = fit.left + fit.width;
    const int bottom = fit.top + fit.height;
    dc.Rectangle(fit.left - 1, fit.top - 1, right + 1, bottom + 1);
    dc.MoveTo(fit.left + 1, bottom + 1);
    dc.LineTo(right + 2, bottom + 1);
    dc.MoveTo(right + 1, fit.top + 1);
    dc.LineTo(right + 1, bottom + 2);
    dc.SelectObject(previousBrush);
    dc.SelectObject(previousPen);
}

// The files of the depth folder's SEAFLOOR\ with their sizes and times: a build that wrote
// none leaves them as they were.
std::vector<std::tuple<std::string, std::uint64_t, std::int64_t>> DepthFiles(const std::string& depthFolder)
{
    std::vector<std::tuple<std::string, std::uint64_t, std::int64_t>> files;
    if (depthFolder.empty())
        return files;
    if (const auto entries = vd::listFolder(depthFolder + "SEAFLOOR\\*.*"))
        for (const vd::FolderEntry& entry : *entries)
            if (!entry.status.isFolder)
                files.emplace_back(entry.name, entry.status.size, entry.status.modifiedTime);
    return files;
}

// The missing-part message, one page line for each of its lines.
template <class Fn>
void AppendMissingPartLines(std::vector<std::string>& lines, const LibraryExport<Fn>& entry)
{
    const std::string text = MissingPartMessage(kDepthPart, entry.library, entry.name);
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// The buttons of a guide-map or sheet picture: the slide buttons along the window's top (to
// y 27), and the picture's own three at the top right of a wide window, in rows from y0 + 3 to
// y0 + 52.
constexpr int kSlideButtonsBottom = 27;
constexpr int kPictureButtonsBottom = 52;
constexpr int kButtonGap = 3;

int PictureButtonsTop(int width, int height) { return width > 800 ? 0 : height - 60; }

// The rows of the window the picture may take, clear of the buttons: below all of them in a wide
// window, between the slide buttons and the picture's own in a narrow one.
struct PictureRows {
    int top, height;
};

PictureRows SheetPictureRows(int width, int height)
{
    const int y0 = PictureButtonsTop(width, height);
    if (width > 800) {
        const int top = y0 + kPictureButtonsBottom + kButtonGap;
        return {top, height - top};
    }
    const int top = kSlideButtonsBottom + kButtonGap;
    return {top, y0 - top};
}

// Red lines on the page from (300, 300) down, each wrapped at the window's right edge.
void WritePageLines(ViewFrame& view, vd::Dc& dc, const std::vector<std::string>& lines)
{
    constexpr int kLeft = 300, kTop = 300, kLineHeight = 24, kEdgeGap = 8;
    dc.SetTextColor(vd::RGB(255, 0, 0));
    int y = kTop;
    for (const std::string& line : lines)
        for (const std::string& piece : vd::linesFittingWidth(dc, line, view.Window().GetClientRect().right - kEdgeGap - kLeft)) {
            dc.TextOut(kLeft, y, piece);
            y += kLineHeight;
        }
    dc.SetTextColor(vd::RGB(0, 0, 0));
}

} // namespace

void DrawSubmarineMeshMap(ViewFrame& view, vd::Dc& dc)
{
    CVeldoranDoc& doc = *view.GetDocument();
    const int w = view.State().m_nSavedWidth;
    const int h = view.State().m_nSavedHeight;
    dc.FillRect(vd::Rect{4, 4, w - 4, h - 4}, *view.Tools().m_pBackgroundBrush);
    dc.FillRect(vd::Rect{4, 4, w - 5, h - 5}, *view.Tools().m_pBackgroundBrush);
    if (auto* draw = Ombrisk().OnSbmrnMeshDistribution.fn) {
        draw(&dc, 1, 0, doc.pointer.m_nOverviewOriginX, 0, doc.spec.m_nGraticuleFlag, h, w, doc.folders.m_strCoastDir,
             doc.folders.m_strSubmarineDir);
        // An empty map says how its files come about.
        if (DepthFiles(doc.folders.m_strSubmarineDir).empty())
            WritePageLines(view, dc, {kNoDepthFiles, kHowToMakeDepthFiles[0], kHowToMakeDepthFiles[1]});
        return;
    }
    // Without the part that draws the files' frames the page says what it can.
    std::vector<std::string> lines;
    if (DepthFiles(doc.folders.m_strSubmarineDir).empty())
        lines.push_back(kNoDepthFiles);
    AppendMissingPartLines(lines, Ombrisk().OnSbmrnMeshDistribution);
    WritePageLines(view, dc, lines);
}

void MakeSubmarineMeshFile(ViewFrame& view, vd::Dc& dc)
{
    CVeldoranDoc& doc = *view.GetDocument();
    auto* make = Ombrisk().OnSubmarineMeshDataFile.fn;
    // Without the entry point nothing was made, so nothing is reported made.
    if (make) {
        const auto before = DepthFiles(doc.folders.m_strSubmarineDir);
        {
            vd::WaitCursor wait;
            make(&dc, doc.folders.m_strSubmarineDir, doc.folders.m_strCoastDir, doc.depth.m_nSubmarineView,
                 view.State().m_nSavedHeight, view.State().m_nSavedWidth, doc.pointer.m_nOverviewOriginX, 0);
        }
        // Only a build that wrote a file says it made them; one stopped by the end of the program
        // says nothing, as the window goes.
        if (!vd::ui::endRequested()) {
            if (DepthFiles(doc.folders.m_strSubmarineDir) != before)
                WritePageLines(view, dc, {"500mメッシュ水深データの中間ファイルを作成しました！"});
            else
                WritePageLines(view, dc, {"この海域の水深データがないため、中間ファイルは作成しませんでした。",
                                    "水深データのフォルダ: " + doc.folders.m_strSubmarineDir});
        }
    } else {
        std::vector<std::string> lines;
        AppendMissingPartLines(lines, Ombrisk().OnSubmarineMeshDataFile);
        WritePageLines(view, dc, lines);
    }
    doc.depth.m_nSubmarineView = -999;
}

int LoadSheetPicture(ViewFrame& view, vd::Dc& dc)
{
    CVeldoranDoc& doc = *view.GetDocument();
    ViewNavigation& nav = view.Navigation();
    if (!LoadGuideMapPicture(doc.entry, doc.menus.m_astrGuideMapCurrent[0])) {
        doc.entry.m_strEntryParam.clear();
        return -1;
    }
    const vd::Dib& picture = doc.entry.m_bmpPicture;
    const int w = picture.Width();
    const int h = picture.AbsHeight();
    view.Pages().SetPictureBackground(doc.environment.m_nBmpBackground);
    const vd::ui::Rect client = view.Window().GetClientRect();
    dc.FillRect(vd::Rect{0, 0, client.right, client.bottom}, vd::Brush(vd::RGB(160, 160, 160)));

    const PictureRows rows = SheetPictureRows(view.State().m_nSavedWidth, view.State().m_nSavedHeight);
    PictureFit fit = FitPicture(view.State().m_nSavedWidth, rows.height, w, h);
    fit.top += rows.top;
    nav.m_nPictureWidth = fit.width;
    nav.m_nPictureHeight = fit.height;
    nav.m_nPictureLeft = fit.left;
    nav.m_nPictureTop = fit.top;
    nav.m_fPictureScale = float(fit.width * 0.001);
    nav.m_fPictureScaleY = float(fit.height * 0.001);
    view.DrawFrame().m_fRefLongitude = float(fit.left);
    view.DrawFrame().m_fRefLatitude = float(fit.top);
    DrawPictureFrame(dc, fit);

    vd::ImageDc source(w, h);
    source.SetDIBitsToDevice(0, 0, w, h, 0, 0, 0, h, picture, vd::DIB_RGB_COLORS);
    if (!fit.shrunk) {
        dc.BitBlt(fit.left, fit.top, w, h, &source, 0, 0, vd::SRCCOPY);
    } else {
        const int previousMode = dc.SetStretchBltMode(vd::HALFTONE);
        dc.StretchBlt(fit.left, fit.top, fit.width, fit.height, &source, 0, 0, w, h, vd::SRCCOPY);
        dc.SetStretchBltMode(previousMode);
    }
    return 0;
}

namespace {

// A guide map whose picture can no longer be shown (gone or damaged since it was chosen) is left
// for the sheet map, as choosing a sheet from the menu leaves it, and the user is told why.
void LeaveGuideMapWithoutPicture(ViewFrame& view)
{
    CVeldoranDoc& doc = *view.GetDocument();
    vd::ui::AfxMessageBox(UnopenableGuideMapMessage(doc.menus.m_astrGuideMapCurrent[0], false),
                          vd::MB_OK | vd::MB_ICONEXCLAMATION);
    view.Navigation().RemoveViewButtons(8);
    doc.menus.m_nGuideMapIndex = -1;
    doc.position.m_nMapType = 1;
    doc.repaint.m_nMapDisplayMode = map_display::kMainMap;
    view.InvalidateView(true);
}

} // namespace

bool DrawSheetPicture(ViewFrame& view, vd::Dc& dc)
{
    CVeldoranDoc& doc = *view.GetDocument();
    ViewNavigation& buttons = view.Navigation();
    const int w = view.State().m_nSavedWidth;
    const int h = view.State().m_nSavedHeight;
    const bool restoring = view.State().m_nPictureState == -8888;
    if (restoring)
        view.SaveRestoreMap(1, 0, 0, 0, 0, w, h);
    buttons.AddViewButtons(0);
    doc.repaint.m_nSavedMapDisplayMode = doc.repaint.m_nMapDisplayMode;
    if (restoring) {
        view.State().m_nPictureState = 1;
        return true;
    }
    if (LoadSheetPicture(view, dc) == -1) {
        LeaveGuideMapWithoutPicture(view);
        return false;
    }
    {
        RenderReport report;
        const RenderContext context = DocumentRenderContext(dc, doc, view.DrawFrame(), w, h, report);
        DrawSheetAnnotations(context,
                             {buttons.m_nPictureWidth, buttons.m_nPictureHeight, doc.menus.m_astrGuideMapCurrent[2]});
    }
    const int x0 = w - 90;
    const int y0 = PictureButtonsTop(w, h);
    buttons.SetViewButton(26, std::string("仕様"), x0 - 68, y0 + 3, x0 - 23, y0 + 26);
    buttons.SetViewButton(12, std::string("他地域"), x0, y0 + 3, 65, 1);
    buttons.SetViewButton(27, std::string("1/20万"), x0, y0 + 29, x0 + 79, y0 + 52);
    doc.repaint.m_nMapDisplayMode = map_display::kMapShown;
    return true;
}
