#pragma once
// Watches the program's windows while a user's steps run: each dialog window that appears (the
// program's, a library's, one of Qt's own) is measured on the X screen once its place has settled,
// its outer rectangle, frame included, checked to lie inside the work area, and then closed with
// Escape as a user closes it. A right-click menu that opens while one of its commands is asked
// for is answered with a click on that item.
#include <QElapsedTimer>
#include <QObject>
#include <QRect>

#include <functional>
#include <map>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QWidget;
class XScreenReads;

// The pointer put on the menu's item, where a user's pointer is when clicking it.
void pointAt(QMenu& menu, QAction* action);

class DialogWatch : public QObject {
public:
    DialogWatch(const QWidget& main, const XScreenReads& screen, QRect workArea);

    // What the user does now: names the dialogs met meanwhile.
    void setStep(std::string step) { step_ = std::move(step); }
    // The next right-click menu is answered with the item of this command.
    void chooseFromNextPopup(int command);
    // The next dialog is answered by this, once measured, instead of with Escape.
    void answerNextDialog(std::function<void(QWidget&)> answer) { answer_ = std::move(answer); }
    // Whether a right-click menu opened since it was asked for, and whether the item asked for
    // was there and enabled in it.
    bool popupOpened() const { return popupOpened_; }
    bool popupItemChosen() const { return popupChosen_; }
    // No dialog or menu is open, and none opened or closed for that long.
    bool quietFor(int ms) const;
    int dialogsMet() const { return met_; }
    // The captions of the dialogs met while a step of that name ran.
    const std::vector<std::string>& metIn(const std::string& step) const;
    const std::vector<std::string>& faults() const { return faults_; }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    struct Watched {
        QRect outer;
        QElapsedTimer settled; // since the outer rectangle last changed
        bool measured = false;
        QElapsedTimer closing; // since Escape was pressed
        bool closeForced = false;
    };
    bool isDialogWindow(const QWidget& window) const;
    void watch(QWidget& window, Watched& state);
    void answerPopup(QMenu& menu);

    const QWidget& main_;
    const XScreenReads& screen_;
    const QRect workArea_;
    std::string step_;
    int popupCommand_ = 0;
    std::function<void(QWidget&)> answer_;
    bool popupOpened_ = false;
    bool popupChosen_ = false;
    QElapsedTimer answered_; // since the right-click menu's item was clicked
    std::map<QWidget*, Watched> watched_;
    QElapsedTimer activity_;
    int met_ = 0;
    std::map<std::string, std::vector<std::string>> metIn_;
    std::vector<std::string> faults_;
};
