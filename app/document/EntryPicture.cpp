#include "app/document/EntryPicture.h"

#include "graphics/DibFunctions.h"
#include "graphics/JpegFile.h"

namespace {

void HoldPicture(CurrentEntry& entry, vd::Dib picture)
{
    if (entry.m_bPictureLoaded == 1) {
        entry.m_bmpPicture = vd::Dib();
        entry.m_bPictureLoaded = 0;
    }
    // Only a picture that loaded counts as loaded: the pages never draw an empty one.
    if (picture.IsNull())
        return;
    entry.m_bmpPicture = std::move(picture);
    entry.m_bPictureLoaded = 1;
}

} // namespace

void LoadJpegBitmap(CurrentEntry& entry, const std::string& path) { HoldPicture(entry, ReadJpegDib(path)); }

void LoadBmpPicture(CurrentEntry& entry, const std::string& path) { HoldPicture(entry, ReadDibFile(path)); }
