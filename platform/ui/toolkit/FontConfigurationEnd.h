#pragma once
// Qt's font database ends fontconfig's configuration when the QApplication goes, and when nothing
// has used a font by then (a picture drawn without text) it starts fontconfig only for that: every
// configuration file parsed and every font cache read at exit. Declared right after the
// QApplication, this object puts an empty configuration in place as the toolkit's teardown
// begins, so that end costs next to nothing; fonts in use until then are untouched.
namespace vd::ui {

class FontConfigurationEnd {
public:
    FontConfigurationEnd() = default;
    ~FontConfigurationEnd();
    FontConfigurationEnd(const FontConfigurationEnd&) = delete;
    FontConfigurationEnd& operator=(const FontConfigurationEnd&) = delete;
};

} // namespace vd::ui
