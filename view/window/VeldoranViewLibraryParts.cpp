// The view's parts that the libraries' dialogs and drawings answer: the geology composition
// table of command 32782 (Dovanne) and the prefecture statistics' data display and data list
// (Surrick, through the document).
#include "app/document/VeldoranDoc.h"
#include "app/statistics/PrefectureDataCommands.h"
#include "view/layercommands/GeologyTableCommand.h"
#include "view/window/VeldoranView.h"

bool CVeldoranView::DrawGeologyTable(vd::Dc& dc) { return DrawGeologyCompositionTable(*this, *m_pLayerCommands, dc); }

void CVeldoranView::SetPrefectureDataDisplay()
{
    CVeldoranDoc& doc = *m_pDoc;
    ::SetPrefectureDataDisplay(doc.statistics, doc.ranking, doc.repaint, doc.position, doc.folders, doc.environment);
}

void CVeldoranView::ShowDataListDialog(int kind)
{
    CVeldoranDoc& doc = *m_pDoc;
    ::ShowDataListDialog(kind, doc.repaint, doc.statistics, doc.ranking, doc.folders);
}
