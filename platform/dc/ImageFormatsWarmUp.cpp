#include "platform/dc/ImageFormatsWarmUp.h"

#include "platform/sys/HelperThread.h"

#include <QGuiApplication>
#include <QImageReader>

namespace vd {

ImageFormatsWarmUp::ImageFormatsWarmUp()
{
    // The plug-in list is built once a process, under the toolkit's own lock: a picture read on
    // the main thread meanwhile waits for it instead of building it again.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        helper_ = std::make_unique<HelperThread>([] { (void)QImageReader::supportedImageFormats(); });
}

ImageFormatsWarmUp::~ImageFormatsWarmUp() = default;

} // namespace vd
