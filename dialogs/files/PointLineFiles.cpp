/*
 * Builds, checks and splits the trailing file fields of a point or album line. LineFilesText
 * writes each non-empty file after a blank. UnreadableLineFileMessage refuses a path holding a
 * blank unless it is the last file and of the text kind, and RefuseUnreadableLineFile shows that
 * message to the user. SplitLineFiles turns the text after the item back into a picture and a
 * text.
 */
#include "dialogs/files/PointLineFiles.h"

#include "dialogs/files/FileKind.h"
#include "dialogs/files/PointListFile.h"
#include "platform/ui/filedialogs/PathForm.h"
#include "platform/ui/seam/Ui.h"

namespace {

// The GetFileKind value treated as a text, the one kind whose path is read whole with its blanks.
constexpr int kTextKind = 9;

// What the user calls the file, by its kind.
std::string KindName(const std::string& file)
{
    // Picks the name by kind: below 5, exactly 8, kTextKind, and any other value falls to the last
    // name.
    const int kind = GetFileKind(file);
    if (kind < 5)
        return "画像ﾌｧｲﾙ";
    if (kind == 8)
        return "ｱﾙﾊﾞﾑﾌｧｲﾙ";
    return kind == kTextKind ? "ﾃｷｽﾄﾌｧｲﾙ" : "ｳｪﾌﾞﾍﾟｰｼﾞ";
}

} // namespace

std::string LineFilesText(const LineFiles& files)
{
    std::string text;
    for (const std::string* file : {&files.first, &files.second})
        if (!file->empty())
            text += " " + vd::ui::keptFileForm(*file);
    return text;
}

std::string UnreadableLineFileMessage(const LineFiles& files)
{
    // With no second file, the first is the line's last, so a lone text path may hold blanks.
    const std::string& last = files.second.empty() ? files.first : files.second;
    for (const std::string* file : {&files.first, &files.second}) {
        // Example: first "a b.jpg" with no second file is the last file but not a text, so it is
        // refused.
        if (file->find(' ') == std::string::npos || (file == &last && GetFileKind(*file) == kTextKind))
            continue;
        return KindName(*file) + "「" + *file +
               "」のﾊﾟｽに空白があります。ﾃﾞｰﾀの項目は空白で区切られるため、"
               "このﾊﾟｽは空白の前までしか読まれず、ﾌｧｲﾙを開けません。空白のないﾊﾟｽのﾌｧｲﾙを指定してください。";
    }
    return {};
}

bool RefuseUnreadableLineFile(const LineFiles& files)
{
    const std::string message = UnreadableLineFileMessage(files);
    if (message.empty())
        return false;
    vd::ui::AfxMessageBox(message, vd::MB_OK | vd::MB_ICONEXCLAMATION);
    return true;
}

PictureAndText SplitLineFiles(std::string_view files)
{
    // Without a blank, first is the whole string and rest is empty.
    const std::size_t blank = files.find(' ');
    const std::string first(files.substr(0, blank));
    const std::string rest = blank == std::string_view::npos ? std::string() : std::string(files.substr(blank + 1));
    if (IsPictureFile(first))
        return {first, rest};
    // Tested on the whole string, so a lone text path with blanks stays whole instead of being
    // cut.
    if (GetFileKind(std::string(files)) == kTextKind)
        return {{}, std::string(files)};
    // Anything else is swapped: the first file goes to the text place and the rest to the picture
    // place.
    return {rest, first};
}
