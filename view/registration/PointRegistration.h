#pragma once
// A text, picture or album registered at a clicked point, and a point moved or edited in update
// mode: the view's side of the registration dialogs and the document's update flows. A new
// point's line is appended to the current data file; the view then draws the map anew from the
// file, which shows the point as every drawing of it does. The view owns one (m_pRegistration),
// which its mouse calls.
#include <string>

class ViewFrame;
class CVeldoranDoc;

// An album's point is not registered when the file it would name is not there.
inline std::string AlbumFileMissingMessage(const std::string& albumFile)
{
    return "ｱﾙﾊﾞﾑﾌｧｲﾙ " + albumFile + " がありません。ｱﾙﾊﾞﾑの地点は登録されていません。";
}

class PointRegistration {
public:
    explicit PointRegistration(ViewFrame& view);

    // Click mode 1: the registration dialog (137) at a clicked place of the shown map; click mode
    // 4: an album. True when a line was appended to the data file.
    bool RegisterTextPicture(const std::string& longitude, const std::string& latitude);
    bool RegisterAlbumAtPoint(const std::string& longitude, const std::string& latitude);
    // Click mode 2: the update of drawn point `item` (a guide map's or a detailed map's; -1: the
    // click was on no point, and the dialog shows none), or of the album clicked; the answers are
    // the document's state words.
    std::string UpdatePoint(const std::string& longitude, const std::string& latitude, int item);
    std::string UpdateClickedAlbum(const std::string& longitude, const std::string& latitude, int item);

private:
    ViewFrame& m_view;
    CVeldoranDoc& m_doc;

    // The line of drawn point `item`, as drawn; empty when it is no drawn point.
    std::string DrawnRecord(int item);
    // Appends the record to the data file; a file that cannot be written is reported.
    bool Append(const std::string& record);
};
