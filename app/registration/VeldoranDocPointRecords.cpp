// The point data file the writers use, a record's entry with its file and the current entry made
// from a record.
#include "app/document/MapDisplayMode.h"
#include "app/document/VeldoranDoc.h"
#include "dialogs/files/FileKind.h"
#include "userdata/RecordLines.h"

#include <algorithm>

std::string CVeldoranDoc::CurrentPointDataFile() const
{
    return position.m_nMapType == 4 ? menus.m_astrGuideMapCurrent[2] : registered.m_strDataFile;
}

PointDataTarget CVeldoranDoc::PointData()
{
    const auto showCommonArea = [this] {
        repaint.m_nMapDisplayMode = map_display::kMainMap;
        repaint.m_bMapOnScreen = 0;
        UpdateAllViews();
    };
    return PointDataTarget(registered, folders.m_strSourceDir, showCommonArea,
                           position.m_nMapType == 4 ? menus.m_astrGuideMapCurrent[2] : std::string());
}

void CVeldoranDoc::FollowDataSource(CatalogueChangedBy changedBy)
{
    // The drawing under way shows the common area already: no other drawing is asked for.
    (void)PointDataFileHold(registered, folders.m_strSourceDir, DataFileUse::Read, {}, changedBy);
}

std::string CVeldoranDoc::GetRecordWithFile(int index) const
{
    if (index < 0 || index >= static_cast<int>(kRecordListSize) || registered.m_astrPointRecord[index] == kListEnd)
        return kListEnd;
    return RecordWithFile(registered.m_astrPointRecord[index]);
}

void CVeldoranDoc::SetEntryFromRecord(const std::string& record)
{
    entry.m_nFileKind = GetFileKind(record);
    const std::size_t start = FileReferenceStart(record);
    const std::string_view files = start == std::string::npos ? std::string_view() : std::string_view(record).substr(start);
    const std::size_t blank = files.find(' ');
    if (entry.m_nFileKind <= 7) {
        // A picture, then perhaps the text that goes with it.
        entry.m_strEntryTarget = std::string(files.substr(0, blank));
        entry.m_strEntryParam = blank == std::string_view::npos ? std::string() : std::string(files.substr(blank + 1));
    } else if (entry.m_nFileKind == 8) {
        entry.m_strEntryParam = std::string(files.substr(0, blank));
        entry.m_strEntryTarget.clear();
    } else if (entry.m_nFileKind == 9) {
        entry.m_strEntryParam = std::string(files);
        entry.m_strEntryTarget.clear();
    } else {
        // A web page: the field after name, latitude, longitude and item.
        RecordFields fields;
        std::string_view page;
        if (SplitRecordFields(record, fields)) {
            const std::size_t afterItem = fields.rest.find(' ');
            if (afterItem != std::string_view::npos)
                page = FirstWord(fields.rest.substr(afterItem + 1));
        }
        entry.m_strEntryTarget = std::string(page);
        entry.m_strEntryParam.clear();
    }
}
