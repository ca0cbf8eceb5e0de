/*
 * Makes the document's map view, handed back as a plain vd::View.
 */
#include "view/window/MapViewFactory.h"

#include "view/window/VeldoranView.h"

std::unique_ptr<vd::View> MakeMapView(CVeldoranDoc& doc) { return std::make_unique<CVeldoranView>(doc); }
