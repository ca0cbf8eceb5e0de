/*
 * Fills the registered point-record list from a file's records, read up to kMaxListedRecords,
 * either from the list's start or after its current end mark.
 */
#include "app/registration/RecordList.h"

#include "userdata/RecordLines.h"

#include <algorithm>

void LoadRecordList(RegisteredData& registered, const std::string& path, const std::string& how)
{
    const std::vector<std::string> records = ReadRecordLines(path, kMaxListedRecords);
    if (how == "first") {
        StoreRecords(registered.m_astrPointRecord, 0, records);
        return;
    }
    // Without an end mark, the offset is the list's size.
    const auto end = std::find(registered.m_astrPointRecord.begin(), registered.m_astrPointRecord.end(), kListEnd);
    StoreRecords(registered.m_astrPointRecord, static_cast<std::size_t>(end - registered.m_astrPointRecord.begin()),
                 records);
}
