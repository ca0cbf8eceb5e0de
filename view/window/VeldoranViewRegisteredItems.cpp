// Opening a registered item of the map (a double click, or an entry of the item menus): an album
// plays, a text becomes a text page (or the text dialog), a web page opens in the browser, a
// picture is drawn in the view or handed to the viewer.
#include "app/document/FileExists.h"
#include "app/document/MapDisplayMode.h"
#include "app/document/TextFileDialog.h"
#include "dialogs/files/FileKind.h"
#include "view/window/VeldoranView.h"

#include "app/document/VeldoranDoc.h"
#include "contracts/bindings/SurrickExports.h"
#include "contracts/surrick.h"
#include "platform/text/StringOps.h"
#include "platform/ui/programs/DesktopApplication.h"
#include "platform/ui/filedialogs/PathForm.h"
#include "platform/ui/seam/Ui.h"
#include "view/albums/AlbumEntry.h"
#include "view/pages/ViewPages.h"

#include <sstream>

// The record's kind picks the path: 8 plays an album, 9 opens a text, 10 opens a web item and 0 to
// 4 a picture, while 5 to 7 and kinds above 10 return with only m_strPlayKind cleared and
// m_nFileKind set.
void CVeldoranView::OpenRegisteredItem(const std::string& record)
{
    CVeldoranDoc& doc = *m_pDoc;
    // The -999 tip state is read once here, because the popup case changes m_nPictureState to 1 on
    // the next line, and removeTip must still see that a tip was shown.
    const bool tipShown = m_nPictureState == -999;
    if (tipShown && doc.spec.m_nPointPopup == 1)
        m_nPictureState = 1;
    // The map under a name tip comes back before the map image is saved for the page.
    const auto removeTip = [&] {
        if (tipShown)
            SaveRestorePatch(1, m_nSavedX, m_nSavedY, 0, 0, 270, 40);
    };
    const auto saveMap = [this] { SaveRestoreMap(0, 0, 0, 0, 0, m_nSavedWidth, m_nSavedHeight); };
    m_strPlayKind.clear();
    int kind = GetFileKind(record);
    doc.entry.m_nFileKind = kind;

    if (kind == 8) {
        m_strPlayKind = "ALBUM";
        // The latitude and longitude are the record's second and third whitespace-separated
        // fields.
        std::istringstream fields(record);
        std::string name, latitude, longitude;
        fields >> name >> latitude >> longitude;
        const std::string part = albums::EntryFilePart(record);
        // Only the file part up to its first space names the album; with no space, find gives npos
        // and substr keeps the whole part.
        const std::string album = ResolveAppPath(doc.folders, part.substr(0, part.find(' ')));
        StartAlbumPlayback(doc.entry.m_strEntryTitle, doc.entry.m_strEntryItem, album, latitude, longitude);
        return;
    }
    if (kind == 9) {
        const std::string file = albums::EntryFilePart(record);
        doc.entry.m_strEntryCaption = doc.entry.m_strEntryTitle;
        doc.entry.m_strEntryParam = file;
        if (doc.environment.m_strTextAppear != "Dialog") {
            // When this file is already the shown text, nothing is redrawn and the display mode
            // stays as it was.
            if (file != m_pPages->ShownText()) {
                doc.entry.m_strEntryTarget.clear();
                doc.repaint.m_nMapDisplayMode = map_display::kTextPage;
                removeTip();
                saveMap();
                m_nPictureState = -8888;
                InvalidateView(true);
            }
        } else if (!file.empty()) {
            removeTip();
            doc.repaint.m_nMapDisplayMode = map_display::kMapShown;
            // A true result from ShowTextFile brings back the display that was there before the
            // dialog.
            if (ShowTextFile(doc.entry, doc.folders, doc.repaint))
                doc.RestorePreviousDisplay();
            doc.entry.m_strEntryTarget.clear();
        }
        return;
    }
    if (kind == 10) {
        m_pPages->SetPictureOffset(0, 0);
        saveMap();
        OpenWebItem();
        doc.entry.m_strEntryTarget = "ApplecationExec";
        doc.repaint.m_nMapDisplayMode = map_display::kMapShown;
        InvalidateView(true);
        return;
    }
    if (kind > 4)
        return;
    const albums::EntryFiles files = albums::SplitEntryFiles(record);
    doc.entry.m_strEntryTarget = files.target;
    doc.entry.m_strEntryParam = files.caption;
    // The mode comes from the kind before the JPEG rewrite below, and only the last branch keeps
    // it; the others set their own mode.
    doc.repaint.m_nMapDisplayMode = kind == 0 ? map_display::kPicturePage : map_display::kPictureViewerBack;
    removeTip();
    saveMap();
    // With picture position 2 and JPEG processing on, a JPEG (kind 1) becomes kind 0, so it takes
    // the position-2 route to Surrick rather than the JPEG page.
    if (doc.environment.m_nPicturePosition == 2 && doc.environment.m_nJpegProcess == 1 && kind == 1)
        kind = 0;
    doc.entry.m_nFileKind = kind;
    if (kind == 1 && doc.environment.m_nJpegProcess == 1) {
        doc.repaint.m_nMapDisplayMode = map_display::kJpegPicturePage;
        InvalidateView(false);
    } else if (kind >= 1) {
        // A viewer is run here only for kinds 1 to 4 that are not decoded in the view, so a JPEG
        // reaches this branch only while JPEG processing is off.
        RunPictureViewer();
        doc.entry.m_strEntryTarget = "ApplecationExec";
        doc.repaint.m_nMapDisplayMode = map_display::kMapShown;
        InvalidateView(true);
    } else if (doc.environment.m_nPicturePosition == 2) {
        // Surrick's point overview shows the picture; without Surrick nothing is shown.
        if (auto* show = Surrick().OnDlgBmpShow.fn)
            show(ResolveAppPath(doc.folders, files.target), doc.entry.m_strEntryTitle, doc.entry.m_strEntryItem, 0);
        // The map saved above is put back at once, since the view itself draws no picture page in
        // this case.
        SaveRestoreMap(1, 0, 0, 0, 0, m_nSavedWidth, m_nSavedHeight);
        doc.entry.m_strEntryTarget.clear();
        doc.entry.m_strEntryParam.clear();
        doc.repaint.m_nMapDisplayMode = map_display::kMapShown;
    } else {
        m_nPictureState = -8888;
        InvalidateView(true);
    }
}

// The target is lowercased in place in the document, so the entry keeps the lowercased form after
// this returns.
void CVeldoranView::OpenWebItem()
{
    CVeldoranDoc& doc = *m_pDoc;
    std::string& target = doc.entry.m_strEntryTarget;
    target = vd::toLowerAscii(target);
    // Any target that contains "http" anywhere is taken as a link and used as it stands; any other
    // target is resolved as a file, which must exist before anything is opened.
    const bool link = target.find("http") != std::string::npos;
    const std::string file = link ? target : ResolveAppPath(doc.folders, target);
    if (!link && FileExists(file) != 1)
        return;
    // Without a browser setting, a link goes straight to the desktop, while a file first tries the
    // desktop's application command, whose run is waited for.
    if (link && m_strBrowser.empty()) {
        vd::ui::openWithDesktop(target);
        return;
    }
    const std::string argument = link ? target : vd::ui::toLinuxForm(file);
    std::vector<std::string> command;
    if (!m_strBrowser.empty())
        command = {vd::ui::toLinuxForm(m_strBrowser), argument};
    else
        command = vd::ui::desktopApplicationCommand(argument);
    // No program for the page: the desktop opens it (without waiting).
    if (command.empty() || !vd::ui::runAndWait(command).started)
        vd::ui::openWithDesktop(link ? target : file);
}
