// The coordinate format and point columns of a "trk" track, into the draw frame.
#include "app/tracks/TrackHeaderRead.h"

#include "app/document/SheetDrawState.h"
#include "basemap/files/TrackFile.h"
#include "platform/text/Cp932.h"
#include "userdata/TrackHeader.h"

std::string ReadTrackHeader(SheetDrawState& draw, const std::string& path)
{
    const TrackHeader header = ReadTrackHeaderLines(ReadTrackFileLines(path));
    if (header.format)
        draw.m_strDrawnTrackFormat = *header.format;
    if (header.longitudeColumn) {
        draw.m_nPointX = *header.longitudeColumn;
        draw.m_nPointY = *header.decimalColumn;
    }
    return vd::cp932ToUtf8(header.text);
}
