/*
 * A test Backend that answers each interaction from FIFO queues filled by its answer calls and
 * appends what it was asked to record vectors the test reads back. When a queue is empty there is
 * a fallback: the default button for message boxes, a 5 s exit-0 run for processes, the
 * answerOther handlers when set, otherwise a cancel, listed as unanswered for dialogs and file
 * dialogs. runProcess advances the script's own clock by each run's elapsed time, so callers
 * measure durations without real waiting. forgetRecords clears only the records.
 */
#include "platform/ui/seam/UiScript.h"

#include "platform/ui/dialogs/DialogDriver.h"
#include "platform/ui/dialogs/DialogImpl.h"
#include "platform/ui/filedialogs/FileDialog.h"
#include "platform/ui/menus/Menu.h"

namespace vd::ui {

// The installed slot and the returned pointer share ownership, so the script lives until both the
// test's copy and the installation are gone.
std::shared_ptr<Script> Script::install()
{
    auto script = std::make_shared<Script>();
    installBackend(script);
    return script;
}

void Script::answerMessageBox(int id)
{
    messageAnswers_.push_back(id);
}

int Script::messageBox(const MessageBoxRequest& request)
{
    messageBoxes_.push_back(request);
    // The watch runs after the request is recorded and before any answer is taken, so it already
    // sees this request in messageBoxes().
    if (messageWatch_)
        messageWatch_(request);
    if (!messageAnswers_.empty()) {
        const int id = messageAnswers_.front();
        messageAnswers_.pop_front();
        return id;
    }
    // The default button answers.
    const unsigned def = (request.style & MB_DEFMASK) >> 8;
    switch (request.style & MB_TYPEMASK) {
    case MB_OKCANCEL: return def == 1 ? IDCANCEL : IDOK;
    case MB_ABORTRETRYIGNORE: return def == 1 ? IDRETRY : def == 2 ? IDIGNORE : IDABORT;
    case MB_YESNOCANCEL: return def == 1 ? IDNO : def == 2 ? IDCANCEL : IDYES;
    case MB_YESNO: return def == 1 ? IDNO : IDYES;
    case MB_RETRYCANCEL: return def == 1 ? IDCANCEL : IDRETRY;
    default: return IDOK;
    }
}

void Script::beep()
{
    ++beeps_;
}

void Script::progress(const std::string& text)
{
    progressTexts_.push_back(text);
}

void Script::answerProcess(ProcessResult result)
{
    processAnswers_.push_back(result);
}

ProcessResult Script::runProcess(const std::vector<std::string>& argv)
{
    processes_.push_back(argv);
    // The default 5000 ms run is longer than kReturnedAtOnceMs, so editAndWait shows no
    // wait-for-OK box unless a test queues a quicker run.
    ProcessResult result{true, 0, 5000};
    if (!processAnswers_.empty()) {
        result = processAnswers_.front();
        processAnswers_.pop_front();
    }
    // Moves nowMilliseconds and tickCount forward by the reported run length.
    advance(result.elapsedMs);
    return result;
}

int Script::startProcess(const std::vector<std::string>& argv)
{
    started_.push_back(argv);
    // Handles are 1-based positions in started_: the first start gets 1, the third 3.
    const int handle = static_cast<int>(started_.size());
    running_.insert(handle);
    return handle;
}

bool Script::endProcess(int handle)
{
    ended_.push_back(handle);
    // Every end request is recorded, even for an unknown handle; true only when the handle was
    // still running.
    return running_.erase(handle) > 0;
}

bool Script::processRunning(int handle)
{
    return running_.count(handle) > 0;
}

bool Script::openWithDesktop(const std::string& target)
{
    desktopOpens_.push_back(target);
    return desktopOpenSucceeds_;
}

void Script::advance(std::int64_t milliseconds)
{
    nowMs_ += milliseconds;
    ticks_ += milliseconds;
}

std::int64_t Script::nowMilliseconds()
{
    return nowMs_;
}

std::uint32_t Script::tickCount()
{
    // Truncated to 32 bits, so it wraps after 2^32 ms (about 49.7 days) of advanced time.
    return static_cast<std::uint32_t>(ticks_);
}

int Script::startTimer(int intervalMs, std::function<void()> onTick)
{
    // Handles start at 1 and only grow, so a stopped handle is never issued again.
    const int handle = nextTimer_++;
    timers_[handle] = Timer{intervalMs, std::move(onTick)};
    return handle;
}

void Script::stopTimer(int handle)
{
    timers_.erase(handle);
}

std::vector<int> Script::activeTimers() const
{
    std::vector<int> out;
    // The map yields ascending handles, which is start order since handles only grow.
    for (const auto& [handle, timer] : timers_)
        out.push_back(handle);
    return out;
}

int Script::timerInterval(int handle) const
{
    const auto found = timers_.find(handle);
    return found == timers_.end() ? 0 : found->second.interval;
}

void Script::fireTimer(int handle)
{
    const auto found = timers_.find(handle);
    if (found == timers_.end())
        return;
    // The callback may stop or start timers; run a copy.
    const auto tick = found->second.onTick;
    tick();
}

void Script::fireTimers()
{
    // Fires a snapshot: a timer started by a callback waits for the next call, and one stopped by
    // an earlier callback is skipped by fireTimer's lookup.
    for (int handle : activeTimers())
        fireTimer(handle);
}

Size Script::fullScreenSize()
{
    return screen_;
}

void Script::answerDialog(int templateId, DialogActions actions)
{
    dialogAnswers_[templateId].push_back(std::move(actions));
}

void Script::answerDialog(const std::string& module, int templateId, DialogActions actions)
{
    moduleAnswers_[{module, templateId}].push_back(std::move(actions));
}

int Script::runModal(Dialog& dialog)
{
    const int id = dialog.templateId();
    dialogsRun_.push_back(id);
    auto* impl = static_cast<DialogImpl*>(dialog.impl());
    if (impl->widget)
        impl->widget->show();
    // operator[] inserts an empty queue for each module/id pair seen; a non-empty module queue
    // wins, otherwise the queue by template id is used.
    auto& ofModule = moduleAnswers_[{dialog.module(), id}];
    auto& queue = ofModule.empty() ? dialogAnswers_[id] : ofModule;
    if (queue.empty() && otherDialogs_) {
        DialogDriver driver(dialog);
        otherDialogs_(driver);
    } else if (queue.empty()) {
        unanswered_.push_back(id);
    } else {
        // The actions are taken off the queue before they run, so a nested run of the same
        // template consumes the next entry.
        const DialogActions actions = std::move(queue.front());
        queue.pop_front();
        DialogDriver driver(dialog);
        actions(driver);
    }
    // The impl is read again after the actions, which may have ended the dialog; one still running
    // is cancelled with IDCANCEL.
    impl = static_cast<DialogImpl*>(dialog.impl());
    if (impl && impl->running)
        dialog.EndDialog(IDCANCEL);
    return dialog.result();
}

void Script::modelessCreated(Dialog& dialog)
{
    modeless_.push_back(&dialog);
}

void Script::dialogDestroyed(Dialog& dialog)
{
    // Removes every entry for this dialog, so the list never holds a destroyed dialog that
    // reported its destruction.
    std::erase(modeless_, &dialog);
}

void Script::answerFileDialog(std::string windowsPath, std::function<void(FileDialog&)> actions)
{
    fileAnswers_.push_back({std::move(windowsPath), std::move(actions)});
}

void Script::cancelFileDialog(std::function<void(FileDialog&)> actions)
{
    fileAnswers_.push_back({std::nullopt, std::move(actions)});
}

int Script::runFileDialog(FileDialog& dialog)
{
    // The sink captures this index rather than a reference, since a nested file dialog during the
    // actions may grow fileDialogs_ and move its elements.
    const size_t index = fileDialogs_.size();
    fileDialogs_.push_back({dialog.isOpen(), dialog.filter(), dialog.defaultExt(), dialog.initialName(), dialog.flagsValue(), {},
                            dialog.title(), dialog.initialFolder()});
    dialog.setControlTextSink([this, index](int id, const std::string& text) {
        if (id == IDOK)
            fileDialogs_[index].okText = text;
    });
    std::unique_ptr<QWidget> host;
    // A dialog with a panel template gets its panel built inside a host widget owned by this call,
    // shown so actions can reach its controls; the host goes when runFileDialog returns.
    if (dialog.panelTemplate() != 0) {
        host = std::make_unique<QWidget>();
        createDialogInside(dialog, host.get());
        host->show();
    }
    // Taken after the panel is built, so OK text set during its creation is in the record.
    fileDialogs_[index].okText = dialog.controlText(IDOK);

    // Order: a queued answer, then answerOtherFileDialogs; with neither the path stays empty
    // (cancel) and -1 stands for the file dialog in unanswered.
    FileDialogAnswer answer;
    if (!fileAnswers_.empty()) {
        answer = std::move(fileAnswers_.front());
        fileAnswers_.pop_front();
    } else if (otherFileDialogs_) {
        answer.path = otherFileDialogs_(dialog);
    } else {
        unanswered_.push_back(-1);
    }
    if (answer.actions)
        answer.actions(dialog);
    // The sink, holding this and the index, is removed before the dialog ends, so it is not called
    // after this run.
    dialog.setControlTextSink({});
    dialog.finish(answer.path ? IDOK : IDCANCEL, answer.path.value_or(std::string()));
    dialog.DestroyWindow();
    return answer.path ? IDOK : IDCANCEL;
}

void Script::answerColour(std::optional<std::uint32_t> colour)
{
    colourAnswers_.push_back(colour);
}

namespace {

// The next answer of a colour or font dialog into value; false (cancelled) when none is left or
// the answer is a cancel.
template <class T>
bool takeAnswer(std::deque<std::optional<T>>& answers, T& value)
{
    if (answers.empty())
        return false;
    const std::optional<T> answer = answers.front();
    answers.pop_front();
    if (!answer)
        return false;
    value = *answer;
    return true;
}

} // namespace

// The colour passed in is recorded before an answer overwrites it; a cancel or no answer leaves it
// unchanged. chooseFont works the same way.
bool Script::chooseColour(std::uint32_t& colour, bool)
{
    coloursAsked_.push_back(colour);
    return takeAnswer(colourAnswers_, colour);
}

void Script::answerFont(std::optional<LogFont> font)
{
    fontAnswers_.push_back(std::move(font));
}

bool Script::chooseFont(LogFont& font)
{
    fontsAsked_.push_back(font);
    return takeAnswer(fontAnswers_, font);
}

void Script::answerPopupMenu(int commandId)
{
    popupAnswers_.push_back(commandId);
}

void Script::choosePopupMenuItem(std::function<int(Menu&)> choose)
{
    popupChoosers_.push_back(std::move(choose));
}

int Script::trackPopupMenu(Menu& menu, Point)
{
    std::vector<std::string> texts;
    std::vector<unsigned> states;
    // Texts and states are read by position before any chooser runs, so the records show the menu
    // as it was shown.
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        texts.push_back(menu.GetMenuString(i, MF_BYPOSITION));
        states.push_back(menu.GetMenuState(i, MF_BYPOSITION));
    }
    popupMenus_.push_back(std::move(texts));
    popupStates_.push_back(std::move(states));
    // Queued choosers go before command ids; with neither left the popup answers 0.
    if (!popupChoosers_.empty()) {
        const auto choose = std::move(popupChoosers_.front());
        popupChoosers_.pop_front();
        return choose(menu);
    }
    if (popupAnswers_.empty())
        return 0;
    const int id = popupAnswers_.front();
    popupAnswers_.pop_front();
    return id;
}

void Script::setCursor(Window&, CursorShape shape)
{
    pointerEvents_.push_back(shape == CursorShape::Wait    ? "cursor wait"
                             : shape == CursorShape::Cross ? "cursor cross"
                                                           : "cursor arrow");
}

void Script::waitCursor(bool on)
{
    pointerEvents_.push_back(on ? "wait on" : "wait off");
}

void Script::captureMouse(Window&)
{
    pointerEvents_.push_back("capture");
}

void Script::releaseMouse(Window&)
{
    pointerEvents_.push_back("release");
}

void Script::setCursorPos(Point screen)
{
    pointerEvents_.push_back("pos " + std::to_string(screen.x) + "," + std::to_string(screen.y));
}

void Script::bringToForeground(Window&)
{
    pointerEvents_.push_back("foreground");
}

// Queued answers, timers, the clock, running programs, modeless dialogs and the beep, print and
// preview counts are kept.
void Script::forgetRecords()
{
    popupStates_.clear();
    pointerEvents_.clear();
    progressTexts_.clear();
    popupMenus_.clear();
    messageBoxes_.clear();
    processes_.clear();
    desktopOpens_.clear();
    started_.clear();
    ended_.clear();
    dialogsRun_.clear();
    unanswered_.clear();
    fileDialogs_.clear();
    coloursAsked_.clear();
    fontsAsked_.clear();
}

} // namespace vd::ui
