/*
 * Moves the legend dialog to m_nWindowX and m_nWindowY once its window is created. It also gives
 * the paint area a painter that draws the legend from m_flags and m_strFolder each time the area
 * paints.
 */
#include "layers/settings/legend/LegendDialog.h"

#include "layers/settings/legend/LegendPainter.h"
#include "platform/ui/dialogs/Controls.h"

int CDlgDdLegend::OnCreate()
{
    // A failed base creation is passed on as -1 before the window is moved.
    if (vd::Dialog::OnCreate() == -1)
        return -1;
    SetWindowPos(m_nWindowX, m_nWindowY);
    return 0;
}

bool CDlgDdLegend::OnInitDialog()
{
    vd::Dialog::OnInitDialog();
    if (auto* area = item<vd::PaintedControl>(kPaintArea))
        area->SetPainter([this](vd::Dc& dc, const vd::ui::Rect&) { PaintLegendArea(dc, m_flags, m_strFolder); });
    return true;
}

vd::ui::DialogTemplate LegendTemplate()
{
    using vd::ui::DialogUnits;
    vd::ui::DialogTemplate t;
    t.id = CDlgDdLegend::IDD;
    t.caption = "          国土数値情報の凡例";
    t.fontFace = "ＭＳ ゴシック";
    t.fontPoints = 10;
    t.place = DialogUnits{0, 0, 150, 221};
    t.controls = {
        vd::ui::defPushButton(vd::IDOK, "OK", DialogUnits{117, 206, 30, 14}),
        vd::ui::painted(CDlgDdLegend::kPaintArea, DialogUnits{3, 3, 144, 201}, vd::SS_SUNKEN),
    };
    return t;
}
