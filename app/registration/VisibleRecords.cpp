// Reading registered points and place names in a frame into the draw frame's record list.
#include "app/registration/VisibleRecords.h"

#include "app/document/SheetDrawState.h"
#include "app/settings/MapDisplaySettings.h"
#include "dialogs/files/FileKind.h"
#include "platform/text/Cp932.h"
#include "platform/text/StringOps.h"
#include "userdata/RecordLines.h"

namespace {

constexpr int kReadPlainList = 1;
constexpr int kReadDataFile = 6;

// m_nKindData: which registered points a data-file read keeps.
constexpr int kKeepAll = 3;
constexpr int kKeepTextsAndPages = 1;     // pictures and albums (kinds up to 8) are dropped
constexpr int kKeepPicturesAndAlbums = 2; // texts and web pages (kinds 9 and 10) are dropped

} // namespace

int LoadVisibleRecords(const MapDisplaySettings& spec, SheetDrawState& draw, const std::string& path,
                       const std::string& west, const std::string& south, const std::string& east,
                       const std::string& north, int mode)
{
    int count = 0;
    std::size_t kept = 0;
    const bool byKeyword = mode == kReadDataFile && spec.m_nKeywordActive == 1;
    // The coordinate texts are compared as texts, bounds included.
    const auto outside = [&](const RecordFields& fields) {
        return fields.latitude < south || fields.latitude > north || fields.longitude < west || fields.longitude > east;
    };
    const auto consider = [&](const std::string& record) {
        ++count;
        if (byKeyword && record.find(spec.m_strPointKeyword) == std::string::npos)
            return true;
        RecordFields fields;
        if (!SplitRecordFields(record, fields) || outside(fields))
            return true;
        if (mode == kReadDataFile && spec.m_nKindData != kKeepAll) {
            const int kind = GetFileKind(record);
            if ((spec.m_nKindData == kKeepTextsAndPages && kind <= 8) ||
                (spec.m_nKindData == kKeepPicturesAndAlbums && kind > 8))
                return true;
        }
        if (kept < kMaxListedRecords)
            draw.m_astrPointRecord[kept++] = record;
        return true;
    };
    // Most records lie outside the view. Their coordinate texts are ASCII, the same in the file as
    // converted, so those are passed over before their line is converted; a keyword search reads
    // the whole converted line.
    const auto considerRaw = [&](std::string_view raw) {
        RecordFields fields;
        if (!byKeyword && SplitRecordFields(raw, fields) && vd::isAscii(fields.latitude) &&
            vd::isAscii(fields.longitude) && outside(fields)) {
            ++count;
            return true;
        }
        return consider(vd::cp932ToUtf8(raw));
    };
    if (mode == kReadPlainList || mode == kReadDataFile)
        ForEachRawRecordLine(path, true, considerRaw);
    draw.m_astrPointRecord[kept] = kListEnd;
    if (mode == kReadPlainList)
        draw.m_nLastListCount = count;
    return count;
}
