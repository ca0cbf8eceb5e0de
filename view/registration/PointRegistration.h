#pragma once
// A text, picture or album registered at a clicked point, and a point moved or edited in update
// mode: the view's side of the registration dialogs and the document's update flows. A new
// point's line is appended to the current data file and to the drawn items, and its symbol and
// label are drawn at the click. The view owns one (m_pRegistration), which its mouse calls.
#include <string>

class ViewFrame;
class CVeldoranDoc;
namespace vd {
class Dc;
}

// An album's point is not registered when the file it would name is not there.
inline std::string AlbumFileMissingMessage(const std::string& albumFile)
{
    return "ｱﾙﾊﾞﾑﾌｧｲﾙ " + albumFile + " がありません。ｱﾙﾊﾞﾑの地点は登録されていません。";
}

// The label styles of a registration: the symbol's colour scheme.
enum RegistrationStyle { kRegisteredText = 4, kRegisteredPicture = 6, kRegisteredAlbum = 8 };

class PointRegistration {
public:
    explicit PointRegistration(ViewFrame& view);

    // Click mode 1: the registration dialog (137) at the click, which shows "****" for a place
    // off the shown map and registers nothing there; click mode 4: an album.
    void RegisterTextPicture(const std::string& longitude, const std::string& latitude, int x, int y, bool onMap);
    void RegisterAlbumAtPoint(const std::string& longitude, const std::string& latitude, int x, int y);
    // Click mode 2: the update of drawn point `item` (a guide map's or a detailed map's; -1: the
    // click was on no point, and the dialog shows none), or of the album clicked; the answers are
    // the document's state words.
    std::string UpdatePoint(const std::string& longitude, const std::string& latitude, int item);
    std::string UpdateClickedAlbum(const std::string& longitude, const std::string& latitude, int item);

    // The symbol of a label style (4, 6, 8: shape 4; else by the name's place-name kind) and the
    // label by the document's label mode: 1 the name, 2 the item text (or the height "%dm"),
    // 3 the name and below it the item text (or "(%dm)").
    void DrawRegisteredSymbolLabel(vd::Dc& dc, int labelStyle, const std::string& name, const std::string& itemText,
                                   int x, int y, int elevation = -999);

private:
    ViewFrame& m_view;
    CVeldoranDoc& m_doc;
    int m_nSymbolColour = 2; // 2: a registration's label coloured by the point's kind

    // The line of drawn point `item`, as drawn; empty when it is no drawn point.
    std::string DrawnRecord(int item);
    // Appends the record to the data file and, drawn at (x, y), to the shown items; a file that
    // cannot be written is reported and nothing is drawn.
    bool AppendAndDraw(const std::string& record, int labelStyle, const std::string& name, const std::string& item,
                       int x, int y);
};
