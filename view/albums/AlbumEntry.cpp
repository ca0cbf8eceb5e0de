#include "view/albums/AlbumEntry.h"

#include "dialogs/files/FileKind.h"
#include "platform/text/StringOps.h"
#include "userdata/RecordLines.h"

namespace albums {

std::string EntryFilePart(std::string_view entry)
{
    const std::size_t start = FileReferenceStart(entry);
    return vd::toLowerAscii(start == std::string_view::npos ? entry : entry.substr(start));
}

std::string EntryTitle(std::string_view entry)
{
    const std::size_t start = FileReferenceStart(entry);
    if (start == std::string_view::npos || start == 0)
        return {};
    return std::string(entry.substr(0, start - 1));
}

EntryFiles SplitEntryFiles(std::string_view entry)
{
    constexpr int kTextKind = 9;
    const std::string files = EntryFilePart(entry);
    // A text named by its drive is the last file of its line, so a blank in it is its path's own;
    // a picture leads and its caption file follows it.
    const bool wholeText = FileReferenceStart(entry) != std::string_view::npos && GetFileKind(files) == kTextKind;
    const std::size_t blank = wholeText ? std::string::npos : files.find(' ');
    if (blank == std::string::npos)
        return {files, {}};
    return {files.substr(0, blank), files.substr(blank + 1)};
}

std::string PageCaption(std::string_view title)
{
    return std::string(FirstWord(title));
}

} // namespace albums
