// The Qt implementation's modal runs: a dialog's own modal loop, and the file dialog with its
// optional child panel and its list's columns in Japanese, each whole.
#include "platform/ui/dialogs/DialogImpl.h"
#include "platform/ui/filedialogs/FileDialog.h"
#include "platform/ui/filedialogs/FileDialogColumns.h"
#include "platform/ui/filedialogs/FileListFit.h"
#include "platform/ui/filedialogs/PathForm.h"
#include "platform/ui/seam/QtBackend.h"
#include "platform/ui/toolkit/QtBridge.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QVBoxLayout>

namespace vd::ui {

// A result stored on the dialog's impl takes precedence over exec's return code; 0 there means
// none was stored. A dialog without a Qt dialog returns IDCANCEL.
int QtBackend::runModal(Dialog& dialog)
{
    auto* impl = static_cast<DialogImpl*>(dialog.impl());
    QtDialog* q = impl ? impl->qdialog() : nullptr;
    if (!q)
        return IDCANCEL;
    q->setModal(true);
    const int code = q->exec();
    return impl->result != 0 ? impl->result : code;
}

namespace {

// The folder is shared by every file dialog of the run and is set only when a dialog is accepted.
QString& lastFolder()
{
    static QString folder;
    return folder;
}

// For example, description "Text" with patterns "*.txt;*.log" becomes "Text (*.txt *.log)".
QStringList nameFilters(const std::string& filter)
{
    QStringList out;
    for (const auto& f : FileDialog::parseFilter(filter)) {
        QString patterns = qs(f.patterns);
        patterns.replace(u';', u' ');
        // The description is shown as given; the appended patterns are what Qt filters by.
        out << qs(f.description) + QStringLiteral(" (") + patterns + QStringLiteral(")");
    }
    return out;
}

} // namespace

int QtBackend::runFileDialog(FileDialog& dialog)
{
    QDialog host(QApplication::activeWindow());
    host.setWindowTitle(qs(dialog.title().empty() ? std::string(dialog.isOpen() ? "ファイルを開く" : "名前を付けて保存") : dialog.title()));
    auto* layout = new QVBoxLayout(&host);
    // A non-native dialog used as a plain widget inside a host QDialog lets an optional panel sit
    // below it.
    auto* files = new QFileDialog(&host);
    files->setWindowFlags(Qt::Widget);
    files->setOption(QFileDialog::DontUseNativeDialog);
    files->setOption(QFileDialog::HideNameFilterDetails);
    // The list's columns in Japanese, not in the words of the user's locale, and each whole.
    useJapaneseColumns(*files);
    showColumnsWhole(*files);
    files->setAcceptMode(dialog.isOpen() ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    const unsigned flags = dialog.flagsValue();
    // Opening with a must-exist flag accepts only existing files; saving always allows a new name.
    files->setFileMode(dialog.isOpen() && (flags & (OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST)) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!(flags & OFN_OVERWRITEPROMPT))
        files->setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = nameFilters(dialog.filter());
    if (!filters.isEmpty())
        files->setNameFilters(filters);
    if (!dialog.defaultExt().empty())
        files->setDefaultSuffix(qs(dialog.defaultExt()));
    // The remembered folder is turned into Windows form for startFolder, and the answer is turned
    // back into a Linux path.
    const std::string last = lastFolder().isEmpty() ? std::string() : toWindowsForm(us(lastFolder()));
    files->setDirectory(qs(toLinuxForm(dialog.startFolder(last))));
    const QString initial = qs(dialog.initialName());
    // A name containing * or ? is a pattern, not a file, so nothing is preselected for it.
    if (!initial.isEmpty() && !initial.contains(u'*') && !initial.contains(u'?'))
        files->selectFile(initial.contains(u'\\') ? qs(toLinuxForm(dialog.initialName())) : initial);
    layout->addWidget(files);

    // The panel is added only when there is a template and it was created inside the host.
    if (dialog.panelTemplate() != 0 && createDialogInside(dialog, &host))
        layout->addWidget(widgetOf(&dialog));
    // The sink captures the file widget, which dies with the host, so it is cleared after exec
    // returns.
    dialog.setControlTextSink([files](int id, const std::string& text) {
        if (id == IDOK)
            files->setLabelText(QFileDialog::Accept, qs(text));
    });
    if (!dialog.controlText(IDOK).empty())
        files->setLabelText(QFileDialog::Accept, qs(dialog.controlText(IDOK)));

    QObject::connect(files, &QFileDialog::currentChanged, &host, [&dialog](const QString& path) {
        dialog.selectionChanged(toWindowsForm(us(path)));
    });
    QObject::connect(files, &QFileDialog::directoryEntered, &host, [&dialog](const QString& folder) {
        dialog.folderChanged(toWindowsForm(us(folder)));
    });
    QObject::connect(files, &QFileDialog::accepted, &host, &QDialog::accept);
    QObject::connect(files, &QFileDialog::rejected, &host, &QDialog::reject);

    const int code = host.exec();
    dialog.setControlTextSink({});
    // An acceptance with no selected file counts as a cancel, and finish gets an empty name.
    if (code != QDialog::Accepted || files->selectedFiles().isEmpty()) {
        dialog.finish(IDCANCEL, {});
        return IDCANCEL;
    }
    const QString chosen = files->selectedFiles().front();
    // The chosen file's folder becomes the starting folder of the next dialog.
    lastFolder() = QFileInfo(chosen).absolutePath();
    dialog.finish(IDOK, toWindowsForm(us(chosen)));
    return IDOK;
}

} // namespace vd::ui
