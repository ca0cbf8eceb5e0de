/*
 * Extends the open-file dialog with a registered child panel that previews the chosen picture and
 * describes the file. DoModal sets the panel template and the filter of the picture kind, runs the
 * file dialog, then clears the template. Each selection change clears the old preview, writes the
 * file size and time, loads the picture, and fills in its pixel size and colours. It then repaints
 * the panel, whose painter stretches the bitmap into the place that PreviewPicturePlace gives. A
 * folder change only clears and repaints.
 */
#include "municipal/pictures/PicturePreviewDialog.h"

#include "municipal/SurrickModule.h"
#include "municipal/pictures/PictureFiles.h"
#include "municipal/pictures/PictureFit.h"
#include "platform/dc/ImageDc.h"
#include "platform/fs/FileSystem.h"
#include "platform/text/Format.h"
#include "platform/ui/dialogs/Controls.h"
#include "platform/ui/dialogs/TemplateRegistry.h"

#include <cstdint>
#include <ctime>

namespace {

using namespace vd::ui;

// The file dialog's own controls go where this placeholder stands.
constexpr int IDC_FILE_DIALOG_CONTROLS = 1119;
constexpr int IDC_PREVIEW = 101;
constexpr int IDC_PICTURE_SIZE = 1001;
constexpr int IDC_COLOURS = 1002;
constexpr int IDC_FILE_SIZE = 1024;
constexpr int IDC_FILE_TIME = 1025;

// The panel is a child window 277 by 151 dialog units; its controls sit below the 24-unit strip
// left for the file dialog's own controls.
DialogTemplate PreviewPanelTemplate()
{
    DialogTemplate t;
    t.id = CDlgPrevw::IDD;
    t.style = vd::WS_CHILD;
    t.place = DialogUnits{0, 0, 277, 151};
    ControlTemplate placeholder = ltext(IDC_FILE_DIALOG_CONTROLS, "", DialogUnits{0, 0, 277, 24});
    // Hidden, the placeholder only reserves space and shows nothing.
    placeholder.hidden = true;
    t.controls = {
        placeholder,
        painted(IDC_PREVIEW, DialogUnits{5, 30, 150, 114}, vd::SS_SUNKEN),
        ltext(vd::IDC_STATIC, "画像ｻｲｽﾞ:", DialogUnits{162, 30, 110, 10}),
        ltext(IDC_PICTURE_SIZE, "", DialogUnits{162, 41, 110, 10}),
        ltext(vd::IDC_STATIC, "色数:", DialogUnits{162, 58, 110, 10}),
        ltext(IDC_COLOURS, "", DialogUnits{162, 69, 110, 10}),
        ltext(vd::IDC_STATIC, "ファイルの大きさ", DialogUnits{162, 86, 110, 10}),
        ltext(IDC_FILE_SIZE, "", DialogUnits{162, 97, 110, 10}),
        ltext(vd::IDC_STATIC, "作成期日", DialogUnits{162, 114, 110, 10}),
        ltext(IDC_FILE_TIME, "", DialogUnits{162, 125, 110, 19}),
    };
    return t;
}

// The template is registered under Surrick's module during static initialisation, before any
// dialog can ask for it.
const TemplateRegistration picturePreviewDialogRegistration(kSurrickModule, {PreviewPanelTemplate()});

// The standard library's time text of the moment in local time, line end included
// ("Wed Jan  2 02:03:55 1980\n").
std::string FileTimeText(std::int64_t seconds)
{
    const std::time_t time = static_cast<std::time_t>(seconds);
    char text[64] = {};
    // If ctime_r fails, the time line is left empty instead of showing the buffer.
    return ctime_r(&time, text) ? std::string(text) : std::string();
}

std::string FileSizeText(std::uint64_t bytes)
{
    // The factor is single precision, as the size line always showed it.
    const float kilobytes = static_cast<float>(bytes) * 0.001f;
    // 1536 bytes gives 1.536, shown as "1.54Kb"; 500 bytes gives "0.50Kb".
    return vd::format("%04.2fKb", static_cast<double>(kilobytes));
}

std::string ColoursText(int bitsPerPixel)
{
    // The bit count is clamped to 0 through 63 so that the shift below stays defined; 8 bits give
    // "256 色" and 24 bits give "16777216 色".
    const int bits = bitsPerPixel < 0 ? 0 : (bitsPerPixel > 63 ? 63 : bitsPerPixel);
    return std::to_string(std::uint64_t{1} << bits) + " 色";
}

} // namespace

const char* PictureFileFilter(int pictureKind)
{
    switch (pictureKind) {
    case 1:
        return "JPG files *.jpg|*.jpg;*.jpg|BMP files *.bmp|*.bmp;*.bmp|All files *.*  |*.*||";
    case 2:
        return "ALL files (*.*)|*.*;*.*|BMP files (*.bmp)|*.bmp;*.bmp|JPG files (*.jpg)|*.jpg;*.jpg|"
               "PCD files (*.pcd)|*.pcd;*.pcd|GIF files (*.gif)|*.gif;*.gif|PIC files (*.pic)|*.pic;*.pic||";
    default:
        return "BMP files *.bmp|*.bmp;*.bmp|JPG files *.jpg|*.jpg;*.jpg|All files *.*|*.*||";
    }
}

// It is an open dialog (true) that hides the read-only check box.
CDlgPrevw::CDlgPrevw() : vd::FileDialog(true, {}, {}, vd::OFN_HIDEREADONLY | vd::OFN_OVERWRITEPROMPT) {}

int CDlgPrevw::DoModal()
{
    // The template is set only for this run and reset to 0 afterwards, so later plain runs of the
    // same object get no panel.
    SetTemplate(IDD);
    SetFilter(PictureFileFilter(m_nPictureKind));
    const int result = vd::FileDialog::DoModal();
    SetTemplate(0);
    return result;
}

bool CDlgPrevw::OnInitDialog()
{
    vd::FileDialog::OnInitDialog();
    // The OK button is relabelled after the base initialisation has created it.
    SetControlText(vd::IDOK, "選択");
    // Without this painter the panel would never draw the preview bitmap.
    if (auto* preview = item<vd::PaintedControl>(IDC_PREVIEW))
        preview->SetPainter([this](vd::Dc& dc, const vd::Rect& client) { PaintPreview(dc, client); });
    return true;
}

void CDlgPrevw::DeletePreview()
{
    // Only the bitmap and the pixel-size and colour lines are cleared; the file size and time
    // lines keep their text until the next selection writes them.
    m_bmpPreview.DeleteObject();
    m_nWidth = m_nHeight = 0;
    SetDlgItemText(IDC_PICTURE_SIZE, "");
    SetDlgItemText(IDC_COLOURS, "");
}

void CDlgPrevw::OnFileNameChange()
{
    DeletePreview();
    m_strSelectedPath = GetPathName();
    const auto status = vd::fileStatus(m_strSelectedPath);
    // A folder cannot be opened as a file, as a name that is not there.
    if (!status || status->isFolder) {
        // The message goes into the file size line, and the time line keeps whatever it showed
        // before.
        SetDlgItemText(IDC_FILE_SIZE, "ファイル ハンドルが異常です");
        return;
    }
    SetDlgItemText(IDC_FILE_SIZE, FileSizeText(status->size));
    SetDlgItemText(IDC_FILE_TIME, vd::format("%s", FileTimeText(status->modifiedTime)));

    const vd::Dib picture = surrick::LoadPreviewPicture(m_strSelectedPath);
    // If loading or conversion fails, the size and colour lines stay blank and the panel paints
    // nothing.
    if (!picture.IsNull() && m_bmpPreview.CreateFromDib(picture)) {
        const vd::BitmapInfo info = m_bmpPreview.GetBitmapInfo();
        m_nWidth = info.bmWidth;
        m_nHeight = info.bmHeight;
        SetDlgItemText(IDC_PICTURE_SIZE, vd::format("幅 %ld × 高さ %ld", long{m_nWidth}, long{m_nHeight}));
        SetDlgItemText(IDC_COLOURS, ColoursText(info.bmBitsPixel));
    }
    // The panel is repainted at once so that it never shows the previous picture next to the new
    // file's details.
    RedrawPanel();
}

void CDlgPrevw::OnFolderChange()
{
    DeletePreview();
    RedrawPanel();
}

void CDlgPrevw::RedrawPanel()
{
    if (vd::Window* preview = GetDlgItem(IDC_PREVIEW)) {
        // The panel is invalidated with its background erased and then painted immediately.
        preview->Invalidate(true);
        preview->UpdateWindow();
    }
}

void CDlgPrevw::PaintPreview(vd::Dc& dc, const vd::Rect& client)
{
    // With no bitmap the panel keeps only its erased background.
    if (!hasPreview())
        return;
    const vd::Rect place = surrick::PreviewPicturePlace({client.Width(), client.Height()}, {m_nWidth, m_nHeight});
    vd::ImageDc memory;
    memory.CreateCompatibleDC(&dc);
    const vd::Bitmap previousBitmap = memory.SelectObject(m_bmpPreview);
    // The caller's stretch mode is saved here and restored after the copy.
    const int previousMode = dc.SetStretchBltMode(vd::COLORONCOLOR);
    dc.StretchBlt(place.left, place.top, place.Width(), place.Height(), &memory, 0, 0, m_nWidth, m_nHeight, vd::SRCCOPY);
    dc.SetStretchBltMode(previousMode);
    // Putting the previous bitmap back releases the preview bitmap from the memory DC before that
    // DC is destroyed.
    memory.SelectObject(previousBitmap);
}
