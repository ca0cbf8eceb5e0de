/*
 * Reads the three menu list files into lists of MenuListItem. listLines drops comment and empty
 * lines. readSimpleList turns each remaining line into a caption or a separator for the sheet and
 * guide-map menus. readItemMenuLists splits the item-menu file into sections at lines holding "[M"
 * and parses each entry after its three leading characters. The readers keep no state between
 * calls, so each call reads its file afresh.
 */
#include "view/menus/MenuListFiles.h"

#include "platform/fs/TextReader.h"

namespace {

// The file's lines without comments and empty lines; none when it cannot be read.
std::vector<std::string> listLines(const std::string& path)
{
    std::vector<std::string> lines;
    // An unreadable file becomes an empty vector through value_or, so the callers get no items
    // rather than an error; the lines are moved because the read result is a temporary.
    for (std::string& line : vd::readTextLines(path).value_or(std::vector<std::string>{}))
        if (!line.empty() && line[0] != ';')
            lines.push_back(std::move(line));
    return lines;
}

// Any line starting with three dashes is a separator, whatever follows the dashes.
bool isSeparatorLine(const std::string& line) { return line.starts_with("---"); }

// The text after the first three characters (UTF-8 sequences count as one character each).
std::string afterThreeCharacters(const std::string& line)
{
    std::size_t pos = 0;
    // Each step passes one lead byte and then its continuation bytes (10xxxxxx). A line starting
    // with a three-byte character followed by "12" gives pos 3, then 4, then 5. A line shorter
    // than three characters gives an empty result.
    for (int n = 0; n < 3 && pos < line.size(); ++n) {
        ++pos;
        while (pos < line.size() && (static_cast<unsigned char>(line[pos]) & 0xC0) == 0x80)
            ++pos;
    }
    return line.substr(pos);
}

template <class Caption>
std::vector<MenuListItem> readSimpleList(const std::string& path, Caption caption)
{
    std::vector<MenuListItem> items;
    for (const std::string& line : listLines(path)) {
        // The cap is checked before each push, so the list never exceeds kMenuFamilySize and later
        // lines are ignored.
        if (int(items.size()) == kMenuFamilySize)
            break;
        const bool separator = isSeparatorLine(line);
        // stored always keeps the whole line, even for a separator.
        items.push_back({separator ? std::string() : caption(line), line, separator, false});
    }
    return items;
}

} // namespace

std::vector<MenuListItem> readSheetMenuList(const std::string& path)
{
    return readSimpleList(path, [](const std::string& line) { return line; });
}

std::vector<MenuListItem> readGuideMapMenuList(const std::string& path)
{
    return readSimpleList(path, [](const std::string& line) {
        const std::size_t blank = line.find(' ');
        // A blank at position 0 keeps the whole line, so a leading blank never gives an empty
        // caption; "Kyoto kyoto.bmp" gives "Kyoto".
        return blank == std::string::npos || blank == 0 ? line : line.substr(0, blank);
    });
}

std::vector<std::vector<MenuListItem>> readItemMenuLists(const std::string& path)
{
    std::vector<std::vector<MenuListItem>> menus;
    bool inMenu = false;
    for (const std::string& line : listLines(path)) {
        // "[M" anywhere in the line opens a section. Once eight sections exist, inMenu stays false
        // for every later section.
        if (line.find("[M") != std::string::npos) {
            inMenu = int(menus.size()) < kItemMenuCount;
            if (inMenu)
                menus.emplace_back();
            continue;
        }
        // menus.back() is reached only while inMenu is true, and inMenu is set only after an
        // emplace_back, so the vector is never empty here.
        if (!inMenu || int(menus.back().size()) == kMenuFamilySize)
            continue;
        MenuListItem item;
        std::string entry = afterThreeCharacters(line);
        if (entry.empty()) {
            item.empty = true;
        } else {
            const std::size_t at = entry.find('@');
            // An entry without '@' is taken as a separator, as is one whose title is "--------".
            // Both get an empty stored, so only real entries keep "title@target".
            std::string title = at == std::string::npos ? "--------" : entry.substr(0, at);
            if (at == std::string::npos)
                entry.clear();
            item.separator = title == "--------";
            if (item.separator)
                entry.clear();
            else
                item.text = std::move(title);
        }
        item.stored = std::move(entry);
        menus.back().push_back(std::move(item));
    }
    return menus;
}
