/*
 * Answers the walk's dialogs through two hooks registered on the UI script, one for ordinary
 * dialogs and one for file dialogs. Both hooks count each dialog they are handed by name before
 * acting on the chosen Answer. An ordinary dialog is first measured against the smallest screen,
 * then cancelled, or given sample layers or first rows and closed with OK or Enter. Anything
 * thrown while driving it is kept as a fault rather than passed on. Ticking a layer shares
 * nextFile_ with the file hook, so the file dialog its file button opens gets the layer's own
 * file, and layerTurn_ rotates through layers that share one dialog.
 */
#include "DialogAnswers.h"

#include "DialogScreenCheck.h"

#include "geology/settings/GeoSettingsTemplates.h"

#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "platform/ui/filedialogs/FileDialog.h"
#include "platform/ui/filedialogs/PathForm.h"
#include "platform/sys/ApplicationFolder.h"
#include "platform/ui/WinConstants.h"
#include "platform/ui/windows/WindowImpl.h"

#include <QComboBox>
#include <QListWidget>
#include <QRegularExpression>
#include <QTableWidget>

#include <algorithm>
#include <exception>
#include <filesystem>

namespace walk {

// These texts go into fault messages; "?" covers a value outside the enum.
const char* nameOf(Answer answer)
{
    switch (answer) {
    case Answer::Cancel: return "Cancel";
    case Answer::Defaults: return "OK with defaults";
    case Answer::SampleRows: return "OK with sample rows";
    }
    return "?";
}

// The vector is built once on first call and never changes, so the pointers that sampleLayersOf
// hands out stay valid for the whole run.
const std::vector<SampleLayer>& SampleLayers()
{
    // The rows a new application folder fills in from the sample (KSJ/SAMPLE.DAT).
    static const std::vector<SampleLayer> layers = {
        {"lines: rivers", 32772, "Pelmora", 232, 1516, {{1, 1017}}},
        {"points: offices, airports, towns", 32771, "Pelmora", 254, 1103, {{0, 1110}, {0, 1113}, {6, 1130}}},
        {"mesh: river lengths", 32774, "Pelmora", 235, 1030, {{1, 1337}}},
        {"mesh: coastal seas", 32774, "Pelmora", 235, 1030, {{2, 1308}}},
        {"surfaces: prefecture areas", 32773, "Pelmora", 135, 1030, {{0, 1060}}},
        {"fine mesh: lakes", 32781, "Pelmora", 145, 1437, {{3, 1478}}},
        // Tab 地形分類 without symbols in the cells, on the terrain classes of Kyoto.
        {"natural-terrain mesh: terrain classes", 32779, "Dovanne", geoids::kGeoSetDialog, geoids::kTabControl,
         {{2, geoids::kGeoTerrainBlock + geoids::kSymbolRadio}}, geoids::kFileButton, "KSJ/GEOSYNTH26.txt"},
    };
    return layers;
}

DialogAnswers::DialogAnswers(vd::ui::Script& script)
{
    // Both hooks capture this, so the object must outlive the script's use of them.
    script.answerOtherDialogs([this](vd::DialogDriver& dialog) { answer(dialog); });
    script.answerOtherFileDialogs([this](vd::FileDialog& dialog) { return answerFile(dialog); });
}

std::vector<std::string> DialogAnswers::takeFaults()
{
    // std::exchange returns what has been collected and leaves the member empty, so each call
    // yields only what came since the previous call.
    return std::exchange(faults_, {});
}

std::vector<std::string> DialogAnswers::takeLayersChosen()
{
    return std::exchange(layersChosen_, {});
}

namespace {

std::string dialogName(const std::string& module, int templateId)
{
    // A module "M" with template 235 gives "M 235", the key of byTemplate_ and layerTurn_.
    return module + " " + std::to_string(templateId);
}

// Layers come back in SampleLayers order; two mesh layers share one dialog, so their name finds
// both.
std::vector<const SampleLayer*> sampleLayersOf(const std::string& name)
{
    std::vector<const SampleLayer*> found;
    for (const SampleLayer& layer : SampleLayers())
        if (dialogName(layer.module, layer.templateId) == name)
            found.push_back(&layer);
    return found;
}

} // namespace

void DialogAnswers::chooseNext(const SampleLayer& layer)
{
    const std::string name = dialogName(layer.module, layer.templateId);
    const auto layers = sampleLayersOf(name);
    // The turn becomes the layer's position among its dialog's layers: the coastal seas layer is
    // second of the two mesh layers, so 1. A layer that is not found gives the list's size, which
    // the modulo later wraps to 0.
    layerTurn_[name] = static_cast<size_t>(std::find(layers.begin(), layers.end(), &layer) - layers.begin());
}

bool DialogAnswers::tickSampleLayer(vd::DialogDriver& dialog)
{
    const std::string name = dialogName(dialog.dialog().module(), dialog.dialog().templateId());
    const auto layers = sampleLayersOf(name);
    if (layers.empty())
        return false;
    // The turn is post-incremented, so with two layers successive answers take turns 0, 1, 2,
    // which pick layers 0, 1, 0.
    const SampleLayer& layer = *layers[layerTurn_[name]++ % layers.size()];
    if (layer.fileButton) {
        // nextFile_ is set only around the click, so the file dialog the button opens returns this
        // path; it is reset afterwards so later file dialogs choose as usual.
        nextFile_ = vd::ui::toWindowsForm((vd::applicationFolderPath() / layer.file).string());
        dialog.click(layer.fileButton);
        nextFile_.reset();
    }
    for (const auto& [tab, box] : layer.ticks) {
        // The tab is shown before each tick so its control can be reached; a box already on is
        // left alone, because clicking it would switch it off.
        dialog.selectTab(layer.tabControl, tab);
        if (!dialog.isChecked(box))
            dialog.click(box);
    }
    layersChosen_.push_back(layer.kind);
    return true;
}

namespace {

bool hasControl(const vd::Dialog& dialog, int id)
{
    return dialog.GetDlgItem(id) != nullptr;
}

// The first row of each enabled list that has rows, as a user picks a sample entry.
void chooseFirstRows(vd::DialogDriver& dialog, const vd::ui::DialogTemplate& layout)
{
    using Kind = vd::ui::ControlKind;
    for (const vd::ui::ControlTemplate& control : layout.controls) {
        vd::Window* window = dialog.dialog().GetDlgItem(control.id);
        QWidget* widget = window && window->impl() ? window->impl()->widget.data() : nullptr;
        // Controls without a live, enabled, visible widget are skipped; each list that remains
        // gets its first row only when it has rows.
        if (!widget || !widget->isEnabled() || !widget->isVisible())
            continue;
        if (control.kind == Kind::ListBox) {
            if (auto* list = qobject_cast<QListWidget*>(widget); list && list->count() > 0)
                dialog.selectList(control.id, 0);
        } else if (control.kind == Kind::ComboBox) {
            auto* combo = qobject_cast<QComboBox*>(widget);
            // A combo box may be the control's widget itself or a child of it.
            if (!combo)
                combo = widget->findChild<QComboBox*>();
            if (combo && combo->count() > 0)
                dialog.selectCombo(control.id, 0);
        } else if (control.kind == Kind::ListView) {
            if (auto* table = qobject_cast<QTableWidget*>(widget); table && table->rowCount() > 0)
                dialog.clickListItem(control.id, 0);
        }
    }
}

// Whether the name matches one of the patterns ("*.txt;*.TXT", "*.*"), without regard to case.
bool matches(const std::string& name, const std::string& patterns)
{
    const QString file = QString::fromStdString(name);
    for (const QString& pattern : QString::fromStdString(patterns).split(';', Qt::SkipEmptyParts)) {
        // "*.txt;*.TXT" splits into two patterns; "*.*" becomes "*", so names without a dot match
        // too.
        const QString wildcard = pattern.trimmed() == "*.*" ? "*" : pattern.trimmed();
        if (QRegularExpression(QRegularExpression::wildcardToRegularExpression(wildcard),
                               QRegularExpression::CaseInsensitiveOption)
                .match(file)
                .hasMatch())
            return true;
    }
    return false;
}

} // namespace

std::optional<std::string> DialogAnswers::answerFile(vd::FileDialog& dialog)
{
    ++answered_;
    // File dialogs count in answered_ as well, keyed by their filter text.
    ++byTemplate_["file dialog " + dialog.filter()];
    // A pending layer file wins over any answer, Cancel included.
    if (nextFile_)
        return nextFile_;
    if (answer_ == Answer::Cancel)
        return std::nullopt;
    namespace fs = std::filesystem;
    const fs::path folder = vd::applicationFolderPath();
    if (!dialog.isOpen()) {
        // Save dialogs get fresh names such as walk-saved-1.dat, then walk-saved-2.dat; an empty
        // default extension falls back to "dat".
        const std::string ext = dialog.defaultExt().empty() ? "dat" : dialog.defaultExt();
        return vd::ui::toWindowsForm((folder / ("walk-saved-" + std::to_string(++saved_) + "." + ext)).string());
    }
    const auto filters = vd::FileDialog::parseFilter(dialog.filter());
    // Only the first filter's patterns are used; with no filter every file qualifies.
    const std::string patterns = filters.empty() ? "*.*" : filters.front().patterns;
    std::vector<fs::path> found;
    std::error_code error;
    // An error from the iterator ends the search quietly, so the search may cover only part of the
    // folder.
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file() && matches(it->path().filename().string(), patterns))
            found.push_back(it->path());
    if (found.empty())
        return std::nullopt;
    // Sorting makes the pick the same on every run instead of following directory order.
    std::sort(found.begin(), found.end());
    return vd::ui::toWindowsForm(found.front().string());
}

void DialogAnswers::answer(vd::DialogDriver& dialog)
{
    ++answered_;
    vd::Dialog& shown = dialog.dialog();
    const std::string name = dialogName(shown.module(), shown.templateId());
    ++byTemplate_[name];
    // The size check comes before any answer, so an oversized dialog is reported even when it is
    // cancelled.
    if (const auto fault = largerThanTheSmallestScreen(shown))
        faults_.push_back("dialog " + name + ": " + *fault);
    try {
        if (answer_ == Answer::Cancel) {
            if (hasControl(shown, vd::IDCANCEL) && dialog.isEnabled(vd::IDCANCEL))
                dialog.click(vd::IDCANCEL);
            else
                dialog.pressEscape();
            return;
        }
        // Only SampleRows fills anything in: a dialog with sample layers ticks them, and any other
        // dialog that has a template gets first rows. Defaults goes straight to OK.
        if (answer_ == Answer::SampleRows && !tickSampleLayer(dialog))
            if (const vd::ui::DialogTemplate* layout = shown.dialogTemplate())
                chooseFirstRows(dialog, *layout);
        if (dialog.ended())
            return; // a choice that ends the dialog by itself (a double-click list)
        // OK is clicked only when it exists and is enabled; otherwise Enter takes the dialog's
        // default button.
        if (hasControl(shown, vd::IDOK) && dialog.isEnabled(vd::IDOK))
            dialog.click(vd::IDOK);
        else
            dialog.pressEnter();
    } catch (const std::exception& e) {
        faults_.push_back("dialog " + name + " (" + nameOf(answer_) + "): " + e.what());
    }
}

} // namespace walk
