#pragma once

#include "halvane/ui/guarded_dialog.h"
#include "halvane/project/animation_library.h"
#include "halvane/project/play_project_records.h"

#include <QElapsedTimer>

#include <functional>
#include <memory>

class QPushButton;
class QThread;

namespace halvane::ui {

// What the send dialogs share: the project they send, the job that runs on a
// worker thread from the first show, and the rule that there is no cancel:
// Esc and Enter do nothing, and the dialog closes (by its close box or
// Close) only once the job has ended. The destructor waits for a job still
// running (it cannot be stopped part way).
class SendDialogBase : public GuardedDialog {
    Q_OBJECT

public:
    ~SendDialogBase() override;

    // True once the job has ended.
    bool isDone() const { return m_done; }

signals:
    // The job ended; `ok` when the send completed.
    void sendEnded(bool ok);

protected:
    // `appFolder` holds Halvane.ini and ends with '/'. `relay` carries the
    // job's calls to the dialog; it outlives the job. After the close
    // request of an ended job the dialog waits `closePauseMs` (0: none).
    SendDialogBase(const project::PlayProjectData &project, const project::AnimationLibrary &library,
                   const QString &appFolder, std::unique_ptr<QObject> relay, int closePauseMs,
                   QWidget *parent);

    const project::PlayProjectData &project() const { return m_project; }
    const project::AnimationLibrary &library() const { return m_library; }
    const QString &appFolder() const { return m_appFolder; }
    template <class Relay> Relay *relay() const { return static_cast<Relay *>(m_relay.get()); }
    // Milliseconds since the job started.
    qint64 elapsed() const { return m_clock.elapsed(); }

    // What the worker runs; asked once, when the dialog first shows.
    virtual std::function<void()> job() = 0;

    // The Close button, disabled until the job ends; Enter never presses it.
    QPushButton *makeCloseButton(const QString &text);
    QPushButton *closeButton() const { return m_close; }
    // The job has ended: the dialog may close.
    void jobEnded(bool ok);

    void showEvent(QShowEvent *event) override;
    void requestClose() override;

private:
    project::PlayProjectData m_project;
    project::AnimationLibrary m_library;
    QString m_appFolder;
    int m_closePauseMs = 0;
    QElapsedTimer m_clock;
    bool m_done = false;
    bool m_closing = false;
    QPushButton *m_close = nullptr;

    std::unique_ptr<QObject> m_relay;
    std::unique_ptr<QThread> m_worker; // declared last: joined before the relay goes
};

} // namespace halvane::ui
