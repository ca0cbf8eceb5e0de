/*
 * Turns latitude and longitude codes into mesh-code text, each padded to two digits.
 */
#include "view/sheetmap/SheetBlockGeometry.h"

#include "platform/text/Format.h"

std::string MeshCodeText(int latitudeCode, int longitudeCode)
{
    return vd::format("%02d%02d", latitudeCode, longitudeCode);
}
