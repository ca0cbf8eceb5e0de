#include "platform/ui/toolkit/FontConfigurationEnd.h"

#include <fontconfig/fontconfig.h>

namespace vd::ui {

FontConfigurationEnd::~FontConfigurationEnd()
{
    // A configuration with no files and no font folders: made and set without reading anything.
    // Setting it releases the one in use (as Qt would have); Qt's teardown then ends this one.
    FcConfig* empty = FcConfigCreate();
    if (!empty)
        return;
    FcConfigSetCurrent(empty);
    FcConfigDestroy(empty); // the current slot holds its own reference
}

} // namespace vd::ui
