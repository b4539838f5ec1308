// A Qt plugin the desktop benchmarks load into the programs they measure
// (QT_QPA_GENERIC_PLUGINS=benchfirstpaint), so the programs themselves carry
// no measuring code. It watches the program's windows and, once a main
// window has been painted and its picture handed to the display, writes the
// moment (CLOCK_MONOTONIC, in nanoseconds) as one line to the file
// descriptor BENCH_FIRST_PAINT_FD. With BENCH_FIRST_PAINT_SHOWING set, only a
// window that shows that text counts, in its title or as the whole text of one
// of its controls (a document that opens after the window appears).

#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <ctime>
#include <string>
#include <unistd.h>

namespace {

long long monotonicNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

class FirstPaintWatcher : public QObject {
public:
    explicit FirstPaintWatcher(int fd, QString showing) : m_fd(fd), m_showing(std::move(showing)) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_done || event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (!widget->isWindow() || !widget->inherits("QMainWindow") || !shows(widget))
            return false;
        m_done = true;
        // The paint event comes before the painting; the picture reaches
        // the display when the repaint that holds this event has ended.
        QTimer::singleShot(0, this, [this] { report(); });
        return false;
    }

private:
    bool shows(const QWidget *window) const
    {
        if (m_showing.isEmpty() || window->windowTitle().contains(m_showing))
            return true;
        const QList<QWidget *> children = window->findChildren<QWidget *>();
        return std::any_of(children.begin(), children.end(), [this](const QWidget *w) {
            return w->isVisible() && w->property("text").toString() == m_showing;
        });
    }

    void report()
    {
        const std::string line = std::to_string(monotonicNs()) + "\n";
        (void)!::write(m_fd, line.data(), line.size());
        ::close(m_fd);
        QCoreApplication::instance()->removeEventFilter(this);
    }

    int m_fd;
    QString m_showing;
    bool m_done = false;
};

} // namespace

class FirstPaintPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "first_paint.json")

public:
    QObject *create(const QString &, const QString &) override
    {
        bool ok = false;
        const int fd = qEnvironmentVariableIntValue("BENCH_FIRST_PAINT_FD", &ok);
        if (!ok || fd < 0)
            return nullptr;
        auto *watcher = new FirstPaintWatcher(fd, qEnvironmentVariable("BENCH_FIRST_PAINT_SHOWING"));
        QCoreApplication::instance()->installEventFilter(watcher);
        return watcher;
    }
};

#include "first_paint_plugin.moc"
