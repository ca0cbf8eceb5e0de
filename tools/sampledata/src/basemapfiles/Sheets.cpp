/*
 * Parses the sheet table (tab-separated, '#' lines and blank lines skipped, one header row) into
 * rows. From those rows it builds either the primary sheets, sorted north to south, or every
 * listed mesh, sorted and deduplicated. The index-line formatter pads each field to fixed byte
 * columns and adds south-west corner texts that are computed from the mesh code alone.
 */
#include "tools/sampledata/src/basemapfiles/Sheets.h"

#include "tools/sampledata/src/output/Output.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace sampledata {
namespace {

// One table line; primary is true only when the fourth column is exactly "1", and any other text
// counts as not primary.
struct Row {
  int mesh;
  std::string name, romaji;
  bool primary;
};

std::vector<Row> readRows(const std::string& tsvPath) {
  std::ifstream in(tsvPath);
  if (!in) throw std::runtime_error("cannot read " + tsvPath);
  std::vector<Row> rows;
  std::string line;
  bool header = true;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    // The first non-blank, non-'#' line is taken as the header, so comment lines may come before
    // it.
    if (header) { header = false; continue; }  // column names
    std::istringstream fields(line);
    std::string mesh, name, romaji, primary;
    // A line with fewer than four tab-separated fields throws; fields after the fourth are
    // ignored.
    if (!std::getline(fields, mesh, '\t') || !std::getline(fields, name, '\t') ||
        !std::getline(fields, romaji, '\t') || !std::getline(fields, primary, '\t'))
      throw std::runtime_error(tsvPath + ": bad line: " + line);
    // Only the length of the mesh text is checked here before it is converted.
    if (mesh.size() != 4) throw std::runtime_error(tsvPath + ": bad mesh code " + mesh);
    rows.push_back({std::stoi(mesh), name, romaji, primary == "1"});
  }
  return rows;
}

// Rows with a higher latitude code (the first two digits) come first; within a row, the lower
// longitude code comes first. For example, 5339 sorts before 5239, and 5338 before 5339.
bool northToSouth(int a, int b) {
  return a / 100 != b / 100 ? a / 100 > b / 100 : a % 100 < b % 100;
}

}  // namespace

std::vector<Sheet> readSheets(const std::string& tsvPath) {
  std::vector<Sheet> sheets;
  for (const Row& row : readRows(tsvPath))
    if (row.primary) sheets.push_back({row.mesh, row.name, row.romaji});
  std::sort(sheets.begin(), sheets.end(),
            [](const Sheet& a, const Sheet& b) { return northToSouth(a.mesh, b.mesh); });
  return sheets;
}

std::vector<int> readSheetMeshes(const std::string& tsvPath) {
  std::vector<int> meshes;
  for (const Row& row : readRows(tsvPath)) meshes.push_back(row.mesh);
  std::sort(meshes.begin(), meshes.end());
  // Neighbouring sheets list the same cells, so sorting and then unique leaves each mesh once.
  meshes.erase(std::unique(meshes.begin(), meshes.end()), meshes.end());
  return meshes;
}

std::string cornerLatitudeText(int mesh) {
  // The latitude code counts 40-minute rows: mesh 5339 gives 2120 minutes, which prints as
  // "35.2000".
  const int minutes = mesh / 100 * 40;
  char text[16];
  std::snprintf(text, sizeof text, "%02d.%02d00", minutes / 60, minutes % 60);
  return text;
}

std::string cornerLongitudeText(int mesh) {
  char text[16];
  // The longitude code is degrees minus 100, so mesh 5339 gives "139.0000".
  std::snprintf(text, sizeof text, "%03d.0000", mesh % 100 + 100);
  return text;
}

std::string sheetIndexLine(const Sheet& sheet) {
  std::string name = toCp932(sheet.name);
  // The limit is checked after CP932 conversion because the index columns count bytes, not
  // characters.
  if (name.size() > 12) throw std::runtime_error("sheet name longer than 12 bytes: " + sheet.name);
  char code[8];
  std::snprintf(code, sizeof code, "%04d", sheet.mesh);
  std::string line = code;
  // Each resize pads with spaces to a fixed byte offset: the code fills bytes 0-8, the name starts
  // at 9, the latitude at 22 and the longitude at 32.
  line.resize(9, ' ');
  line += name;
  line.resize(22, ' ');
  line += cornerLatitudeText(sheet.mesh);
  line.resize(32, ' ');
  line += cornerLongitudeText(sheet.mesh);
  line += ' ';
  line += sheet.romaji;
  return line;
}

}  // namespace sampledata
