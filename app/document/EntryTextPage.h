#pragma once
// Texts shown as pages: the 78-byte page wrap into the entry's m_astrWorkText (entries 0-28,
// "999" after the last; entries 0 and 1 also serve the track start corner), and the head of a
// text file under a title line.
#include "app/document/CurrentEntry.h"

#include <string>

std::string WrapTextPage(CurrentEntry& entry, const std::string& text);
std::string ReadTextSection(CurrentEntry& entry, const std::string& file, const std::string& first,
                            const std::string& second);
