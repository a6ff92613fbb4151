// Preloaded into a benchmarked program: when its event loop is first about to
// wait with a window on the screen, prints its peak resident memory and ends
// it, so that the time from launch to exit is the time to an idle, shown window.
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

QByteArray peakResidentKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0);
    }
    return {};
}

void quitWhenShownAndIdle()
{
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [] {
        const QWindowList windows = QGuiApplication::topLevelWindows();
        if (std::none_of(windows.begin(), windows.end(), [](QWindow* w) { return w->isExposed(); }))
            return;
        std::fprintf(stderr, "peak-resident-kib %s\n", peakResidentKib().constData());
        std::fflush(stderr);
        std::_Exit(0);
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(quitWhenShownAndIdle)
