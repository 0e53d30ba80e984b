#include "start_warm_up.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>

#ifdef GRIDWRIGHT_WARM_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif
#ifdef GRIDWRIGHT_WARM_SESSION_BUS
#include <QDBusConnection>
#endif

#include <system_error>

namespace mapsmith {

namespace {

void readFontConfiguration()
{
#ifdef GRIDWRIGHT_WARM_FONTCONFIG
    // Qt's font database starts with FcInit too, which returns at once once
    // the configuration is loaded.
    FcInit();
#endif
}

void joinSessionBus()
{
#ifdef GRIDWRIGHT_WARM_SESSION_BUS
    // Qt keeps the process's one connection (or its failure) for every later caller.
    QDBusConnection::sessionBus();
#endif
}

void loadImagePlugins()
{
    // A reader asks each image format plugin whether it reads the format
    // before it tries its own handlers, and so loads them all.
    QBuffer nothing;
    QImageReader(&nothing, "png").canRead();
}

// The platforms whose accessibility bridge joins the session bus.
bool usesSessionBus()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform == QLatin1String("wayland");
}

}  // namespace

StartWarmUp::StartWarmUp()
{
    start(readFontConfiguration);
}

StartWarmUp::~StartWarmUp()
{
    joinAll();
}

void StartWarmUp::applicationMade()
{
    joinAll();
    if (usesSessionBus())
        start(joinSessionBus);
    start(loadImagePlugins);
}

void StartWarmUp::start(void (*step)())
{
    try {
        threads_.emplace_back(step);
    } catch (const std::system_error&) {
        // Without a thread of its own, Qt takes the step when it comes to it.
    }
}

void StartWarmUp::joinAll()
{
    for (std::thread& thread : threads_)
        thread.join();
    threads_.clear();
}

}  // namespace mapsmith
