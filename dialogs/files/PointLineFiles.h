#pragma once
// The files that end a line of a point data file (after the name, latitude, longitude and item)
// or of an album (after memo 1, latitude, longitude and memo 2): the first, a picture when the
// line has one, then its text, each after one blank. The fields of a line are separated by single
// blanks, and its readers take a picture, a web page and an album up to the first blank of their
// path; only a text, the last file of its line, is read whole with the blanks of its path. What
// the writers store and what the update dialogs read back follow this one layout.
#include <string>
#include <string_view>

// The files in the order the line holds them; either may be empty.
struct LineFiles {
    std::string first;
    std::string second;
};

// " " and each given file, in the form the readers take (a typed Linux path in its Windows form).
std::string LineFilesText(const LineFiles& files);

// Why the line would not give a file back as it was given: a message that names the first such
// file (one holding a blank that is not the line's last file, or is a picture, web page or album);
// empty when every file is read back whole.
std::string UnreadableLineFileMessage(const LineFiles& files);
// The same, told to the user: true when a file is refused, and then nothing is to be written.
bool RefuseUnreadableLineFile(const LineFiles& files);

// A line's files (its text after the item) as the update dialogs show them: a leading picture up
// to its first blank and its text after it; a lone text whole; any other files, the first up to
// its blank in the text's place and the rest in the picture's.
struct PictureAndText {
    std::string picture;
    std::string text;
};
PictureAndText SplitLineFiles(std::string_view files);
