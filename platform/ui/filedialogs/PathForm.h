#pragma once
// The bridge between the Windows-form paths the system keeps ("Z:\home\user\a.txt") and the
// Linux paths that dialogs and external programs use, through the file layer's drive map.
#include <string>

namespace vd::ui {

// "/home/user/a.txt" -> "Z:\home\user\a.txt" (the longest matching drive root).
std::string toWindowsForm(const std::string& linuxPath);
// "Z:\home\user\a.txt" -> "/home/user/a.txt", each existing component in its case on disk; a
// path without a drive is only re-slashed.
std::string toLinuxForm(const std::string& windowsPath);

// A file as the user named it in a field (typed, or given by a chooser), in the form the system
// keeps in its files, whose readers find a file by the drive before its first ":": a Linux path,
// absolute or relative to the current folder (as the file layer reads a path without a drive),
// becomes its Windows form; a path with a drive ("Z:\a.txt", "@:TEXT\a.txt"), a web address
// ("http://...") and an empty text stay as given.
std::string keptFileForm(const std::string& named);

} // namespace vd::ui
