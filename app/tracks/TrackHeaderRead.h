#pragma once
// The header of a waypoint/track text as a track draw reads it: the header line, the coordinate
// format word of its unit line and the longitude and decimal columns of its first point line.
#include <string>

struct SheetDrawState;

// The header line (UTF-8); sets draw.m_strDrawnTrackFormat from the unit line and
// draw.m_nPointX, m_nPointY to the columns, each only when the file has it.
std::string ReadTrackHeader(SheetDrawState& draw, const std::string& path);
