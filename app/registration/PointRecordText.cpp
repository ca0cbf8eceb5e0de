/*
 * Splits and builds space-separated point records and '|'-separated dialog answers. A cursor
 * advances field by field and becomes npos once no separator is left, after which every further
 * field is empty. Record fields have their spaces replaced so that splitting keeps them whole.
 */
#include "app/registration/PointRecordText.h"

#include "platform/text/StringOps.h"

namespace {

std::string OrStars(const std::string& text)
{
    return text.empty() ? "****" : text;
}

} // namespace

std::string NextField(const std::string& text, std::size_t& from, char separator)
{
    if (from == std::string::npos)
        return {};
    // Example: for "a|b" from 0, the field is "a" and from becomes 2; the next call gives "b" and
    // from becomes npos; a third gives "".
    const std::size_t end = text.find(separator, from);
    std::string field = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
    from = end == std::string::npos ? std::string::npos : end + 1;
    return field;
}

std::string RestFrom(const std::string& text, std::size_t from)
{
    return from == std::string::npos ? std::string() : text.substr(from);
}

std::string WithoutFieldBlanks(const std::string& text)
{
    std::string written = text;
    // Every ASCII space becomes the ideographic space U+3000, so a name or item with blanks stays
    // one field when the record is split on ' '.
    vd::replaceAll(written, " ", "\u3000");
    return written;
}

std::string PointRecordLine(const std::string& name, const std::string& latitude, const std::string& longitude,
                            const std::string& item, const LineFiles& files)
{
    // The files text follows the item directly; no space is added before it.
    return name + " " + latitude + " " + longitude + " " + item + LineFilesText(files);
}

PointRecordParts SplitPointRecord(const std::string& record)
{
    PointRecordParts parts;
    std::size_t at = 0;
    parts.name = NextField(record, at, ' ');
    parts.latitude = NextField(record, at, ' ');
    parts.longitude = NextField(record, at, ' ');
    parts.item = NextField(record, at, ' ');
    // rest keeps everything after the fourth space, spaces included.
    parts.rest = RestFrom(record, at);
    return parts;
}

PointEntryFields UpdateFieldsOfRecord(const std::string& record)
{
    const PointRecordParts parts = SplitPointRecord(record);
    PointEntryFields fields;
    // Empty name or item fields show as "****".
    fields.name = OrStars(parts.name);
    fields.item = OrStars(parts.item);
    fields.latitude = parts.latitude;
    fields.longitude = parts.longitude;
    const PictureAndText files = SplitLineFiles(parts.rest);
    fields.textFile = files.text;
    fields.pictureFile = files.picture;
    return fields;
}

std::string UpdateListText(const std::string& record)
{
    const PointRecordParts parts = SplitPointRecord(record);
    return parts.name + "/" + parts.item;
}
