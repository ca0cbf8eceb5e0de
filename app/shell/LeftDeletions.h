#pragma once
// The deletions from a list that a window did not finish (killed, or the power lost, between its
// moves and its list's rewrite; platform/fs/rewrite/LeftDeletionSettling.h), told to the user. At
// start, before the bundled files are put in, every one in the application folder is settled, so
// that every title opens its own points and every listed map or colour set has its file. While
// the program runs, whichever window takes a list's lock settles one left beside it; that is told
// once the user interface is free again, never while the lock is held. Told are the files that
// could not go back under their names, and a journal that was not used (kept aside), with the
// list it concerns, why, and where the files of the titles, maps or colour sets it moves were found.
// What is told counts as told once the user has closed its message: a window killed, or a run
// ended by a signal (`ending`), while it is on the screen leaves it to be told again at the next
// start.
#include "platform/fs/rewrite/LeftDeletionNotice.h"

#include <functional>
#include <string>
#include <vector>

// The beginning of the message.
inline constexpr const char* kLeftDeletionsMessage = "データファイル、地図、配色の削除が途中で終わっていました。";

// The message that tells what the settling left: the lists whose journal could not be used, then
// the files that could not go back.
std::string LeftDeletionsMessage(const std::vector<vd::LeftDeletion>& left);

// Settles what deletions cut short left in the folder `linuxFolder` (the application folder) and
// the folders directly in it, and tells it, with what earlier runs told that the user has not
// seen. `ending`: whether the run is ending (a message then closed was not closed by the user).
void SettleLeftDeletions(const std::string& linuxFolder, const std::function<bool()>& ending = {});

// From now on what a window's settling leaves is told as soon as the user interface is free (a
// timer), each thing once.
void TellLeftDeletionsWhenFree(const std::function<bool()>& ending = {});
