/*
 * Builds drawing settings copied from the document, and a variant for the sheet map's transparent
 * overlay pass.
 */
#include "view/sheetmap/MapDrawSettings.h"

#include "app/document/VeldoranDoc.h"

MapDrawSettings MapDrawSettings::Of(const CVeldoranDoc& doc)
{
    return {doc.position.m_nMapFigure, doc.depth.m_nSubmarineLayer, doc.spec.m_nLake, doc.spec.m_nPointLabel,
            doc.registered.m_strDataFile};
}

MapDrawSettings MapDrawSettings::ForOverlayPass(const CVeldoranDoc& doc)
{
    MapDrawSettings settings = Of(doc);
    settings.mapFigure = 0;
    settings.submarineLayer = 0;
    // Lakes are dropped only when the overlay lakes flag is -1; otherwise the document's lake
    // setting stays.
    if (doc.repaint.m_nOverlayLakes == -1)
        settings.lake = 0;
    return settings;
}
