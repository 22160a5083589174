// Linked into a copy of a program: when the first window has been exposed
// and painted, prints the monotonic clock in nanoseconds and ends the process.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

class FirstPaintWatcher : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && window && window->isExposed() && !m_seen) {
            m_seen = true;
            // Queued, so it runs once this expose has been painted.
            QTimer::singleShot(0, [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                _exit(0);
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};

void InstallWatcher()
{
    QCoreApplication::instance()->installEventFilter(new FirstPaintWatcher);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallWatcher)
