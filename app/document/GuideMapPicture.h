#pragma once
// A guide map's picture: the file its entry of GUIDEMAP\GUIDEMAP.DAT names, its decoding for the
// view, and what the user is told when it cannot be opened.
#include <string>

struct AppFolders;
struct CurrentEntry;

// The picture of an entry "<title> <picture>" (the text after its first blank) as it is opened:
// an "@:" path and one typed relative to the application folder ("PICT\HILLS.BMP") below that
// folder. Empty for an entry without a blank (a separator).
std::string GuideMapPicture(const AppFolders& folders, const std::string& entry);

// The guide map's own point file: GUIDEMAP\ + the picture's base name + ".dat".
std::string GuideMapPointFile(const AppFolders& folders, const std::string& picture);

// Decodes the picture into the entry (a bitmap file by its name, else a JPEG) and its kind into
// m_nFileKind; true when the entry then holds a picture with a size.
bool LoadGuideMapPicture(CurrentEntry& entry, const std::string& picture);

// Whether the picture opens and decodes; the document's entry, whose picture a page may show,
// is left as it is.
bool GuideMapPictureOpens(const std::string& picture);

// What the user is told of a guide map whose picture cannot be opened; with mapStays, that the
// map on screen stays as it is.
std::string UnopenableGuideMapMessage(const std::string& picture, bool mapStays);
