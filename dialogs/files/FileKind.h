#pragma once
// The kind of file a record, link or name refers to, by what its name holds: 0 BMP, 1 JPEG,
// 2 GIF, 3 PCD, 4 PIC, 8 an album, 9 a text (anything else), 10 a web page.
#include <string>

int GetFileKind(const std::string& name);
