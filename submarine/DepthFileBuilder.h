#pragma once
// The work of the depth-file builder for one block of 3 x 3 first-level meshes: reads the 16
// depth text files around it (with a status line for each), fills the work grid and its gaps,
// and writes the intermediate depth file of every mesh with more than 160 data cells, listing and
// framing each file written on the overview. The two status lines, at the window's top and
// bottom, report the work while it runs and are taken off when it ends. Once the end of the
// program is asked for, no further file is read or written: the files written stay whole, and a
// block read only in part writes nothing.
#include "platform/dc/Dc.h"
#include "submarine/DepthBuildRegions.h"
#include "submarine/DepthWorkGrid.h"
#include "submarine/StatusLineBand.h"
#include "submarine/SubmarineOverviewProjection.h"

#include <string>

class DepthFileBuilder {
public:
    // Texts go to the device context; frames are drawn with its selected pen. The window is
    // width wide, its status line at statusBase - 22.
    DepthFileBuilder(vd::Dc& dc, const SubmarineOverviewProjection& projection, std::string depthFolder, int statusBase,
                     int width);

    // False when the end of the program stopped it.
    bool Build(const DepthBlock& block);
    int FilesWritten() const { return written_; }
    // The work is done: the status lines go, showing what lay under them.
    void ClearStatusLines();

private:
    int ReadSoundings(const DepthBlock& block);
    void WriteMesh(int meshRow, int meshColumn, int latitudeCode, int longitudeCode);

    vd::Dc& dc_;
    const SubmarineOverviewProjection& projection_;
    std::string depthFolder_;
    StatusLineBand topLine_;
    StatusLineBand bottomLine_;
    DepthWorkGrid grid_;
    int written_ = 0;
};
