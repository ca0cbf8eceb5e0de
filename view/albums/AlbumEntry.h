#pragma once
// The parts of a registered item's record or an album page: the title before the file (the
// record up to the blank before the drive letter), the files from the drive letter on, and the
// file and caption file split at the first blank (a text, the last file of its line, kept whole).
// A record without ":" is all files.
#include <string>
#include <string_view>

namespace albums {

struct EntryFiles {
    std::string target;  // the file, link or program
    std::string caption; // what follows the first blank (a picture's caption file)
};

// The text from the drive letter on (one character before the first ":"), lower-cased.
std::string EntryFilePart(std::string_view entry);
// The entry up to two characters before its first ":" (the title and coordinates); "" without ":".
std::string EntryTitle(std::string_view entry);
// The file part split at its first blank; a text's whole.
EntryFiles SplitEntryFiles(std::string_view entry);
// What a text page of the album shows in its title box: the entry's title up to its first blank
// (the point's name without its coordinates).
std::string PageCaption(std::string_view title);

} // namespace albums
