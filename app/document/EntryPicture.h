#pragma once
// The picture of the picture pages, read into the current entry from a JPEG or a .bmp file.
#include "app/document/CurrentEntry.h"

#include <string>

// Each load first lets go of the previous picture, so a failed load leaves none;
// m_bPictureLoaded tells whether one is held.
void LoadJpegBitmap(CurrentEntry& entry, const std::string& path);
void LoadBmpPicture(CurrentEntry& entry, const std::string& path);
