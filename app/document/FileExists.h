#pragma once
#include <string>

// 1 when the file can be opened for reading, else -1.
int FileExists(const std::string& path);
