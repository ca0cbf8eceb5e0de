#pragma once
// The first text a program measures sets up Qt's font database (fontconfig's configuration and
// font caches) and finds a fallback font for each script the text mixes. Made right after the
// QApplication, this object does that work for a sample text on a thread of its own, while the
// start goes on with other things (folders, settings, and waits for the X server and the session
// bus); what it finds is shared, so the first real text finds it ready. Its end waits for the
// thread, and it must end before the QApplication (and before a FontConfigurationEnd made earlier).
#include <memory>
#include <string>

class QThread;

namespace vd::ui {

class FontWarmUp {
public:
    // `sample`: UTF-8 text with a character of each script the first texts mix, measured in the
    // application's font for menu bars (its font, in a program without widgets).
    explicit FontWarmUp(const std::string& sample);
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

private:
    std::unique_ptr<QThread> worker_;
};

} // namespace vd::ui
