#pragma once
// The 1:200,000 sheet that begins at a corner, or at a first-level mesh's south-west corner,
// looked up in the application's sheet index; empty when no sheet begins there.
#include "app/document/AppFolders.h"

#include <string>

std::string FindSheetByCorner(const AppFolders& folders, const std::string& latitude, const std::string& longitude);
std::string MeshCodeToSheetName(const AppFolders& folders, const std::string& meshCode);
