// The note of what a deletion cut short had to tell the user, kept beside its list until the user
// has seen it: what it holds reads back the same, whatever the names (one that looks like a drive,
// "%", tabs), and one damaged reads as none.
#include "platform/fs/rewrite/UntoldNoteFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Shown(std::string_view name) { return "C:\\APP\\SOURCE\\" + std::string(name); }

} // namespace

TEST(UntoldNoteFile, ReadsBackWhatItNotedAndTakesADamagedNoteForNone)
{
    vd::LeftDeletion left;
    left.list = Shown("BINDER.DAT");
    left.unused = vd::UnusedJournal::CutShort;
    left.keptAside = Shown(".BINDER.DAT.deleting.0.kept");
    left.files = {{vd::FoundFile::State::Moved, "京都の寺\t100%", "Source2.dat", "Source2.dat.0.del"},
                  {vd::FoundFile::State::Missing, "", "m:x.dat", "m:x.dat.0.del", {"m:x.dat"}},
                  {vd::FoundFile::State::ChangedSince, "", "", "a:b"}};
    vd::LeftDeletion unrestored;
    unrestored.list = left.list;
    unrestored.unrestored = {{Shown("Source3.dat"), Shown("Source2.dat"), false, "沖縄の海"},
                             {Shown("c:d.R"), Shown("c:d.R.0.del"), true, ""}};
    vd::LeftDeletion unwritable = left;
    unwritable.unused = vd::UnusedJournal::FolderUnwritable;
    unwritable.folderWritable = false;
    unwritable.keptAside.clear();
    for (const vd::LeftDeletion& noted : {left, unrestored, unwritable})
        EXPECT_EQ(vd::parseUntoldNote(vd::formatUntoldNote(noted), noted.list, Shown), noted);

    const std::string whole = vd::formatUntoldNote(left);
    for (const std::string& damaged :
         {whole.substr(0, whole.size() - 1), std::string("Veldoran untold deletion 2") + whole.substr(26),
          std::string("Veldoran untold deletion 1\nunused\tused\tfile\t1\t\nend\n"),
          std::string("Veldoran untold deletion 1\nunused\tcut-short\tfile\t1\t\nfile\tmoved\t\tSOURCE\\x\ty\nend\n"),
          std::string("Veldoran untold deletion 1\nunused\tsomething\tfile\t1\t\nend\n")})
        EXPECT_FALSE(vd::parseUntoldNote(damaged, left.list, Shown)) << damaged;
}
