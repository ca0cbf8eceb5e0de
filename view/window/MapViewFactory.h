#pragma once
// The program's map view for a document, made without its maker seeing the view's class.
#include <memory>

class CVeldoranDoc;
namespace vd {
class View;
}

std::unique_ptr<vd::View> MakeMapView(CVeldoranDoc& doc);
