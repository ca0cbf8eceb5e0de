#pragma once
// One row's switch in each national-land layer family (0 off, 1 on; -1 a group never set), as the
// drawing calls read them: tab or group, then row.
class CVeldoranDoc;

int LineRowFlag(const CVeldoranDoc& doc, int tab, int row);
int SurfaceRowFlag(const CVeldoranDoc& doc, int tab, int row);
int PointRowFlag(const CVeldoranDoc& doc, int tab, int row);
int MeshRowFlag(const CVeldoranDoc& doc, int group, int row);
int FineMeshRowFlag(const CVeldoranDoc& doc, int row);
