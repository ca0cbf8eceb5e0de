#pragma once
// The pages the view draws over the map: a picture page (the decoded picture framed with its
// shadow and caption line, scrolled with the page scroll bar or shrunk to fit when too tall), the
// caption box under a picture, and the text page (a text file paged with the ↑/↓ buttons on a
// background coloured by the text's keywords, or in its print layout while the view prints).
// The view owns one (m_pPages); its repaint calls it for map mode 20 and for printing.
#include "platform/dc/GdiObjects.h"

#include <memory>
#include <string>
#include <vector>

class PageControls;
class ViewFrame;
struct AppFolders;
struct CurrentEntry;
struct EnvironmentSettings;
struct MapPosition;
struct RepaintState;
namespace vd {
class Dc;
class ImageDc;
} // namespace vd

// The document parts the pages read and write: the entry shown (its picture, texts and caption,
// the album's page count), the text and picture settings, the repaint state (a page takes the map
// off the screen), the map's name (kept for the way back) and the application folder ("@:").
struct PageDocumentParts {
    CurrentEntry& entry;
    EnvironmentSettings& environment;
    RepaintState& repaint;
    const MapPosition& position;
    const AppFolders& folders;
};

class ViewPages {
public:
    // The controls are the view's navigation: the buttons and scroll bar a page puts up.
    ViewPages(ViewFrame& view, PageControls& controls, const PageDocumentParts& document);
    ~ViewPages();
    ViewPages(const ViewPages&) = delete;
    ViewPages& operator=(const ViewPages&) = delete;

    // Picture page (PicturePage.cpp): jpeg 1 decodes m_strEntryTarget as a JPEG, 0 as a bitmap.
    void DrawPicturePage(vd::Dc& dc, int jpeg);
    // The page scroll bar moved (0 bottom .. 100 top): the visible rows into the window.
    void ScrollPicturePage(int position);
    void ScrollPicturePage(vd::Dc& dc, int position);
    void SetPictureBackground(int step);
    // Where the page sits on the window (moved right and down for a small picture); a new screen
    // or album puts it back at the corner.
    void SetPictureOffset(int x, int y)
    {
        m_nPicOffsetX = x;
        m_nPicOffsetY = y;
    }
    int PictureOffsetX() const { return m_nPicOffsetX; }
    int PictureOffsetY() const { return m_nPicOffsetY; }
    // The picture last loaded, and the rows of it that do not fit (0 when it fits, else minus them).
    int PictureWidth() const { return m_nPicWidth; }
    int PictureHeight() const { return m_nPicHeight; }
    int PictureOverflow() const { return m_nPicOverflow; }

    // Caption box (CaptionBox.cpp): up to six lines of a small text file under the picture, at
    // the page's offset or at another left offset (beside a picture shown in a dialog).
    int DrawCaptionBox(vd::Dc& dc, const std::string& file);
    int DrawCaptionBoxAt(vd::Dc& dc, const std::string& file, int offsetX);

    // Text page (TextPage.cpp): the repaint of map mode 20, one page of a text, the ↑/↓ step.
    void ShowTextPage(vd::Dc& dc);
    void DrawTextPage(vd::Dc& dc, const std::string& file);
    void StepTextPage(int step);
    // The page shown (0 the first; a draw keeps it within the text) and the last page's index.
    void SetTextPage(int page) { m_nTextPage = page; }
    int TextPage() const { return m_nTextPage; }
    int LastTextPageIndex() const { return m_nTextPageCount; }
    // The text's keyword category: its number (its panel's colour) and its caption.
    int KeywordCategory() const { return m_nTextCategory; }
    const std::string& KeywordCategoryText() const { return m_strCategoryText; }
    // The text the page shows; forgotten when another screen replaces it, so that opening the
    // same text again enters it anew.
    const std::string& ShownText() const { return m_strShownText; }
    void ForgetShownText() { m_strShownText.clear(); }

    // A page file's path: "@:" stands for the application folder; "" when it names no file.
    std::string PageFilePath(const std::string& file) const;

    // The pages of the album or slide show that plays (AlbumPages.cpp): a list of their own, so
    // that the map's points, read into the document's point list, cannot turn pages into blanks.
    void SetAlbumPages(std::vector<std::string> pages); // also the document's page count
    const std::string& AlbumPage(int page) const;       // "999" past the last page
    int AlbumPageCount() const { return static_cast<int>(m_astrAlbumPage.size()); }

private:
    ViewFrame& m_view;
    PageControls& m_controls;
    PageDocumentParts m_doc;
    std::unique_ptr<vd::ImageDc> m_pPictureDc; // the loaded picture, kept for scrolling

    // Picture page state.
    int m_nPicOffsetX = 0, m_nPicOffsetY = 0;
    int m_nPicWidth = 0, m_nPicHeight = 0;
    int m_nPicOverflow = 0; // 0 fits, else minus the rows that do not
    int m_nPicDestX = 30, m_nPicDestY = 40;
    bool m_bTitleBar = true; // the view shows its title bar above the page
    vd::Brush m_brushPage;   // the page background of SetPictureBackground

    // Text page state.
    std::string m_strShownText;
    int m_nTextPage = 0;
    int m_nTextPageCount = 0; // the index of the last page
    int m_nTextCategory = 0;
    std::string m_strCategoryText;
    std::vector<std::string> m_astrTextLine; // the text's lines, its own list in every mode

    std::vector<std::string> m_astrAlbumPage;

    bool LoadPicture(const std::string& path, int jpeg);
    void DrawPictureFrames(vd::Dc& dc, int x, int y, int width, int bottom, bool shadow);
    void WriteCaptionLine(vd::Dc& dc, int top, int clientRight);
    void DrawTextLines(vd::Dc& dc, int x, int y, int lineHeight, int first, int count);
    void WriteTextHeading(vd::Dc& dc, const std::string& file, const std::string& words);
};
