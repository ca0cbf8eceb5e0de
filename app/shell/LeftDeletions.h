#pragma once
// At start, before the bundled files are put in: the deletions from a list that a window did not
// finish (killed, or the power lost, between its moves and its list's rewrite) are settled
// (platform/fs/rewrite/DeletionJournal.h), so that every title opens its own points and every listed map
// or colour set has its file. A file that could not go back under its name is told by its name.
#include <string>

// The beginning of the message that tells the files that could not go back.
inline constexpr const char* kLeftDeletionsMessage = "データファイル、地図、配色の削除が途中で終わっていました。";

// Settles what deletions cut short left in the folder `linuxFolder` (the application folder) and
// the folders directly in it, and tells the files that could not go back.
void SettleLeftDeletions(const std::string& linuxFolder);
