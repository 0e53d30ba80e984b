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
    const bool fontsThread = start([this] {
        readFontConfiguration();
        fontsRead_.count_down();
        released_.wait();
        if (withApplication_ && joinsSessionBus_)
            joinSessionBus();
    });
    if (!fontsThread)
        fontsRead_.count_down();
    start([this] {
        released_.wait();
        if (withApplication_)
            loadImagePlugins();
    });
}

StartWarmUp::~StartWarmUp()
{
    release(false);
    for (std::thread& thread : threads_)
        thread.join();
}

void StartWarmUp::applicationMade()
{
    joinsSessionBus_ = usesSessionBus();
    release(true);
    fontsRead_.wait();
}

template <typename Steps>
bool StartWarmUp::start(Steps steps)
{
    try {
        threads_.emplace_back(std::move(steps));
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

void StartWarmUp::release(bool withApplication)
{
    if (isReleased_)
        return;
    isReleased_ = true;
    withApplication_ = withApplication;
    released_.count_down();
}

}  // namespace mapsmith
