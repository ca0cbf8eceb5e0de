#pragma once
// What the user is told of a file that a command needs and cannot open.
#include <string>

// "<what> <file> を開けません。", and on a second line, with mapStays, that the map on screen
// stays as it is.
std::string UnopenableFileMessage(const std::string& what, const std::string& file, bool mapStays);
