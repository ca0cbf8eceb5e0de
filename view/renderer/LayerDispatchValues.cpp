/*
 * Derives the texts and integer codes that the overview layer calls pass to the libraries, each
 * computed from the document's layer settings alone.
 */
#include "view/renderer/LayerDispatchValues.h"

#include "app/document/VeldoranDoc.h"

std::string GeologyPageText(const CVeldoranDoc& doc)
{
    const auto& text = doc.geology.m_astrGeoText;
    // Lead 0 joins texts 0 and 1 with "#", leads 1 to 3 each pick one text, and any other lead
    // gives an empty string.
    switch (doc.geology.m_nGeoLead) {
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

std::string CensusClassText(const CVeldoranDoc& doc)
{
    std::string out;
    // The 28 entries are read column by column from three columns; for example, j = 13 reads entry
    // 3 * 3 + 1 = 10.
    for (int j = 0; j < 28; ++j)
        out += doc.meshLayers.m_astrIndustryTable[3 * (j % 10) + j / 10] + "#";
    return out;
}

int SeismicLayerCode(const CVeldoranDoc& doc, int slot)
{
    const auto& s = doc.seismic.m_anSeisSetting;
    // With settings 6=2, 8=1, 7=0, 9=1 and slot 1, the code is 2 + 10 + 100 + 0 + 10000 = 10112.
    return s[6] + 10 * slot + 100 * s[8] + 1000 * s[7] + 10000 * s[9];
}

int PointItemCode(const CVeldoranDoc& doc, int tab, int row)
{
    if (tab == 5)
        return 10000 + 100 * doc.pointLayers.m_anPointRowA[5][row] + doc.pointLayers.m_anPointRowA[5][4];
    return doc.pointLayers.m_anPointRowA[tab][row];
}

int MeshRowValue(const CVeldoranDoc& doc, int tab, int row)
{
    return tab < 2 ? doc.meshLayers.m_anNatureMeshValue[5 * tab + row] : doc.meshLayers.m_anIndustryMeshValue[row];
}

int WholeCountryLineValue(const CVeldoranDoc& doc, int tab, int row, bool plainMap)
{
    const int v = doc.lineLayers.m_anLineRowValue[tab][row];
    // The tens digit moves to the hundreds, so 37 gives 7 + 300 = 307, plus 10000 on a plain map.
    if (tab == 2 && row == 4)
        return v % 10 + 100 * (v / 10) + (plainMap ? 10000 : 0);
    if (plainMap && tab == 4 && row == 4)
        return v % 100;
    return v;
}
