/*
 * Shows a registered point's picture in a dialog with zoom buttons. The constructor binds the
 * buttons, and OnCreate moves the window if m_nMove is 1. OnInitDialog hooks the frame's painter
 * and loads the picture once, which fixes the maximum and starting zoom from the frame size. It
 * then fills the name, text and size lines. The zoom buttons change m_nZoom through the surrick
 * helpers and repaint the frame, while OnOK releases the brush and bitmap before closing.
 */
#include "municipal/pictures/PointPictureDialog.h"

#include "municipal/SurrickModule.h"
#include "municipal/pictures/PictureFiles.h"
#include "municipal/pictures/PictureFit.h"
#include "platform/dc/ImageDc.h"
#include "platform/text/Format.h"
#include "platform/ui/dialogs/Controls.h"
#include "platform/ui/dialogs/TemplateRegistry.h"

namespace {

using namespace vd::ui;

constexpr int IDC_PICTURE_FRAME = 1325;
constexpr int IDC_NAME_AND_TEXT = 1326;
constexpr int IDC_POINT_PICTURE_SIZE = 1327;
constexpr int IDC_ZOOM = 1329;
constexpr int IDC_ZOOM_IN = 1330;
constexpr int IDC_ZOOM_OUT = 1331;

DialogTemplate PointPictureTemplate()
{
    DialogTemplate t;
    t.id = CDlgPointPicture::IDD;
    t.caption = "  地点の概要";
    t.place = DialogUnits{0, 0, 341, 272};
    t.controls = {
        painted(IDC_PICTURE_FRAME, DialogUnits{7, 7, 327, 212}, vd::SS_SUNKEN),
        ltext(IDC_NAME_AND_TEXT, "", DialogUnits{7, 224, 327, 20}),
        ltext(IDC_POINT_PICTURE_SIZE, "", DialogUnits{7, 251, 120, 10}),
        pushButton(IDC_ZOOM_OUT, "<", DialogUnits{150, 249, 16, 14}),
        edit(IDC_ZOOM, DialogUnits{168, 249, 36, 14}, vd::ES_READONLY),
        pushButton(IDC_ZOOM_IN, ">", DialogUnits{206, 249, 16, 14}),
        defPushButton(vd::IDOK, "OK", DialogUnits{284, 249, 50, 14}),
    };
    return t;
}

const TemplateRegistration pointPictureDialogRegistration(kSurrickModule, {PointPictureTemplate()});

// A missing frame counts as a zero size.
vd::Size FrameSize(const vd::Window* frame)
{
    if (!frame)
        return {};
    const vd::Rect client = frame->GetClientRect();
    return vd::Size{client.Width(), client.Height()};
}

} // namespace

CDlgPointPicture::CDlgPointPicture() : vd::Dialog(IDD)
{
    OnClicked(IDC_ZOOM_IN, [this] { OnZoomIn(); });
    OnClicked(IDC_ZOOM_OUT, [this] { OnZoomOut(); });
}

int CDlgPointPicture::OnCreate()
{
    // A failed base creation is passed on as -1 before any move is tried.
    if (vd::Dialog::OnCreate() == -1)
        return -1;
    // Only a value of exactly 1 moves the window; any other value leaves its placement alone.
    if (m_nMove == 1)
        SetWindowPos(m_nX, m_nY);
    return 0;
}

bool CDlgPointPicture::OnInitDialog()
{
    vd::Dialog::OnInitDialog();
    if (auto* frame = item<vd::PaintedControl>(IDC_PICTURE_FRAME))
        frame->SetPainter([this](vd::Dc& dc, const vd::Rect& client) { PaintFrame(dc, client); });
    // The state check keeps a second OnInitDialog from reloading the picture and resetting the
    // zoom.
    if (m_nLoadState == -999)
        LoadPicture();
    SetDlgItemText(IDC_POINT_PICTURE_SIZE, hasPicture() ? vd::format("[幅 %2d × 高さ %2d]", m_nWidth, m_nHeight) : "");
    // A name "A" with text "B" shows as "==A== B".
    SetDlgItemText(IDC_NAME_AND_TEXT, "==" + m_strName + "== " + m_strText);
    // At the start, a zoom of 100 shows the word text instead of a percentage.
    ShowZoom(false);
    return true;
}

void CDlgPointPicture::LoadPicture()
{
    // Any earlier bitmap and its size are dropped first, so a failed load leaves no picture
    // behind.
    m_bmpPicture.DeleteObject();
    m_nWidth = m_nHeight = 0;
    const vd::Dib picture = surrick::LoadPointPicture(m_strPath);
    if (!picture.IsNull() && m_bmpPicture.CreateFromDib(picture)) {
        const vd::BitmapInfo info = m_bmpPicture.GetBitmapInfo();
        m_nWidth = info.bmWidth;
        m_nHeight = info.bmHeight;
    }
    // The first look at the frame fixes the zoom the picture starts at.
    if (hasPicture()) {
        // The frame already exists here, because loading happens from OnInitDialog; a missing
        // frame would fit against a zero size.
        m_nMaxZoom = surrick::FittedMaximumZoom(FrameSize(GetDlgItem(IDC_PICTURE_FRAME)), {m_nWidth, m_nHeight});
        m_nZoom = surrick::StartingZoom(m_nMaxZoom);
    }
    // The state becomes 1 even after a failed load, so the load is never retried.
    m_nLoadState = 1;
    if (vd::Window* frame = GetDlgItem(IDC_PICTURE_FRAME))
        frame->Invalidate(true);
}

void CDlgPointPicture::PaintFrame(vd::Dc& dc, const vd::Rect& client)
{
    if (!hasPicture())
        return;
    // The brush is made once, on the first paint, from the shade level, and kept until OnOK.
    if (m_brBackground.IsNull()) {
        const int level = surrick::PictureShadeLevel(m_nShade);
        m_brBackground.CreateSolidBrush(vd::RGB(level, level, level));
    }
    // Only some shades fill the frame; with the others the picture is drawn straight onto the
    // frame.
    if (surrick::ShadeFillsFrame(m_nShade)) {
        const vd::Brush previous = dc.SelectObject(m_brBackground);
        dc.Rectangle(client);
        dc.SelectObject(previous);
    }
    // The picture's place is computed again at every paint from the current zoom and the frame
    // size.
    const vd::Rect place = surrick::ZoomedPicturePlace({client.Width(), client.Height()}, {m_nWidth, m_nHeight}, m_nZoom);
    vd::ImageDc memory;
    memory.CreateCompatibleDC(&dc);
    const vd::Bitmap previousBitmap = memory.SelectObject(m_bmpPicture);
    const int previousMode = dc.SetStretchBltMode(vd::COLORONCOLOR);
    dc.StretchBlt(place.left, place.top, place.Width(), place.Height(), &memory, 0, 0, m_nWidth, m_nHeight, vd::SRCCOPY);
    dc.SetStretchBltMode(previousMode);
    memory.SelectObject(previousBitmap);
}

void CDlgPointPicture::ShowZoom(bool afterButton)
{
    // After a button press even 100 shows as "100%", and 50 shows as "50%".
    SetDlgItemText(IDC_ZOOM, m_nZoom == 100 && !afterButton ? std::string("原寸") : vd::format("%2d", m_nZoom) + "%");
}

void CDlgPointPicture::OnZoomIn()
{
    // Without a picture there is nothing to zoom: the buttons change nothing.
    if (!hasPicture())
        return;
    // The zoom passed in is capped by the maximum fixed at load time; zooming out takes no
    // maximum.
    m_nZoom = surrick::ZoomIn(m_nZoom, m_nMaxZoom);
    ShowZoom(true);
    if (vd::Window* frame = GetDlgItem(IDC_PICTURE_FRAME))
        frame->Invalidate(true);
}

void CDlgPointPicture::OnZoomOut()
{
    if (!hasPicture())
        return;
    m_nZoom = surrick::ZoomOut(m_nZoom);
    ShowZoom(true);
    if (vd::Window* frame = GetDlgItem(IDC_PICTURE_FRAME))
        frame->Invalidate(true);
}

void CDlgPointPicture::OnOK()
{
    // The brush and bitmap are freed before the base OnOK closes the dialog.
    m_brBackground.DeleteObject();
    m_bmpPicture.DeleteObject();
    vd::Dialog::OnOK();
}
