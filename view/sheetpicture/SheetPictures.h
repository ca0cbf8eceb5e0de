#pragma once
// The view's one-shot pictures: the submarine mesh distribution and the making of the depth-mesh
// intermediate file (map modes 22 and 23, both by Ombrisk), and a guide-map or sheet picture
// fitted to the window, clear of its buttons, with its registered points (map mode 24).
namespace vd {
class Dc;
}
class ViewFrame;

void DrawSubmarineMeshMap(ViewFrame& view, vd::Dc& dc);
void MakeSubmarineMeshFile(ViewFrame& view, vd::Dc& dc);
// False when the guide map's picture could not be shown: the user was told, the guide map left
// and the sheet map asked for.
bool DrawSheetPicture(ViewFrame& view, vd::Dc& dc);
// Loads the guide map's picture and shows it fitted to the rows of the window that its buttons
// leave free; -1 when the file is missing or cannot be decoded (nothing drawn).
int LoadSheetPicture(ViewFrame& view, vd::Dc& dc);
