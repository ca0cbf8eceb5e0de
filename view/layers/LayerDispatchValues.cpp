/*
 * Turns the layer selection's arrays into the strings and integer codes the layer dispatches pass
 * to the libraries: a geology page's text, the industry table in dialog order, a seismic code, and
 * point, mesh and whole-country line values. Each function reads only its selection and the
 * indices given; callers keep tab and row within the arrays.
 */
#include "view/layers/LayerDispatchValues.h"

#include "app/layers/GeologySelection.h"
#include "app/layers/LineLayerSelection.h"
#include "app/layers/MeshLayerSelection.h"
#include "app/layers/PointLayerSelection.h"
#include "app/layers/SeismicSelection.h"

std::string GeologyPageText(const GeologySelection& geology)
{
    const auto& text = geology.m_astrGeoText;
    switch (geology.m_nGeoLead) {
    case 0:
        return text[0] + "#" + text[1];
    case 1:
        return text[3];
    case 2:
        return text[2];
    case 3:
        return text[4];
    default:
        return {};
    }
}

std::string CensusClassText(const MeshLayerSelection& meshes)
{
    std::string out;
    // The table is stored three to a row, so j walks it by column: j = 12 reads 3*2 + 1 = 7
    // (column 1, row 2), and j = 27 reads 23, the last entry.
    for (int j = 0; j < 28; ++j)
        out += meshes.m_astrIndustryTable[3 * (j % 10) + j / 10] + "#";
    return out;
}

int SeismicLayerCode(const SeismicSelection& seismic, int slot)
{
    const auto& s = seismic.m_anSeisSetting;
    // Each setting takes its own decimal place, apart only while each stays below 10: settings 6-9
    // of 2, 1, 3, 4 with slot 1 give 2 + 10 + 300 + 1000 + 40000 = 41312.
    return s[6] + 10 * slot + 100 * s[8] + 1000 * s[7] + 10000 * s[9];
}

int PointItemCode(const PointLayerSelection& points, int tab, int row)
{
    // A row value of 3 with row 4's value 7 gives 10000 + 300 + 7 = 10307.
    if (tab == 5)
        return 10000 + 100 * points.m_anPointRowA[5][row] + points.m_anPointRowA[5][4];
    return points.m_anPointRowA[tab][row];
}

int MeshRowValue(const MeshLayerSelection& meshes, int tab, int row)
{
    // Tabs 0 and 1 share one array, five entries per tab; tab 2 indexes the industry array by row
    // alone.
    return tab < 2 ? meshes.m_anNatureMeshValue[5 * tab + row] : meshes.m_anIndustryMeshValue[row];
}

int WholeCountryLineValue(const LineLayerSelection& lines, int tab, int row, bool plainMap)
{
    const int v = lines.m_anLineRowValue[tab][row];
    // A value of 37 becomes 7 + 300 = 307, plus 10000 on the plain map.
    if (tab == 2 && row == 4)
        return v % 10 + 100 * (v / 10) + (plainMap ? 10000 : 0);
    // Only the plain map trims tab 4 row 4 to its last two digits: 1234 becomes 34.
    if (plainMap && tab == 4 && row == 4)
        return v % 100;
    return v;
}
