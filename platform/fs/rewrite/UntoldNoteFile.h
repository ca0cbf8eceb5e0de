#pragma once
// What the settling of a deletion cut short had to tell the user (LeftDeletionNotice.h), as it is
// noted beside its list until the user has closed the message that shows it (UntoldDeletions.h):
// lines ended by LF, fields as TabFields.h writes them, every file by its bare name in the list's
// folder (so a copied or moved folder's note names its own files):
//
//     Veldoran untold deletion 1
//     unused <why> <what stood> <folder writable: 1|0> <journal kept aside as>
//     file <moved|missing|changed-since> <entry> <from> <to> <taken>...
//                                                 where a file of the deletion was found
//     unrestored <keep|discard> <from> <to> <entry>
//                                                 a file that could not go back: under <to> still
//     end
#include "platform/fs/rewrite/LeftDeletionNotice.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vd {

// The note of `left`, its paths (Windows form) written as their file names.
std::string formatUntoldNote(const LeftDeletion& left);

// A file's name in the list's folder as the user is shown it (its path, Windows form).
using NamedInFolder = std::function<std::string(std::string_view name)>;

// The note's record: of the list `listWinPath`, its names made paths again by `shown`; nullopt
// when it is not a whole, sound note of something to tell.
std::optional<LeftDeletion> parseUntoldNote(std::string_view text, std::string_view listWinPath,
                                            const NamedInFolder& shown);

} // namespace vd
