/*
 * Joins what, file and the cannot-open text; mapStays adds a second line.
 */
#include "app/document/UnopenableFile.h"

std::string UnopenableFileMessage(const std::string& what, const std::string& file, bool mapStays)
{
    return what + " " + file + " を開けません。" + (mapStays ? "\n地図は変わりません。" : "");
}
