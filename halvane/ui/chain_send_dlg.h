#pragma once

#include "halvane/ui/guarded_dialog.h"
#include "halvane/encode/send_estimate.h"
#include "halvane/project/animation_library.h"
#include "halvane/project/play_project_records.h"
#include "halvane/settings/cross_list.h"

#include <QElapsedTimer>

#include <memory>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QThread;

namespace halvane::ui {

class ChainSendRelay;

// "Send to All Crosses": sends the project to every cross of the list at
// once on a worker and shows a row per cross (its name, status line,
// progress and time left), then the summary. Like the send dialog it has no
// cancel and closes only once every cross's send has ended.
class ChainSendDlg : public GuardedDialog {
    Q_OBJECT

public:
    ChainSendDlg(const project::PlayProjectData &project, const project::AnimationLibrary &library,
                 const QString &appFolder, QWidget *parent = nullptr);
    ~ChainSendDlg() override;

    // The menu command: an empty play list or an empty list of crosses is
    // refused with a message; otherwise the dialog runs modally.
    static void sendProject(QWidget *parent, const project::PlayProjectData &project,
                            const project::AnimationLibrary &library, const QString &appFolder);

    bool isDone() const { return m_done; }

signals:
    void sendEnded(bool ok);

protected:
    void showEvent(QShowEvent *event) override;
    void requestClose() override;

private:
    // The widgets and time estimate of one cross's row.
    struct CrossRow {
        QLabel *status = nullptr;
        QProgressBar *progress = nullptr;
        QLabel *timeLeft = nullptr;
        QString statusText;
        QStringList warnings;
        std::unique_ptr<encode::SendTimeEstimate> estimate;
    };

    void buildForm();
    void start();
    void showStatus(int cross, const QString &text);
    void showWarning(int cross, const QString &text);
    void showStatusAndWarnings(CrossRow &row);
    void showProgress(int cross, int position, int total);
    void crossEnded(int cross, bool ok);
    void ended(bool ok, const QStringList &summary);

    project::PlayProjectData m_project;
    project::AnimationLibrary m_library;
    QString m_appFolder;
    QList<settings::CrossListEntry> m_crosses;
    int m_baudRate = 0;
    QElapsedTimer m_clock;
    bool m_done = false;

    std::vector<CrossRow> m_rows;
    QLabel *m_summary = nullptr;
    QPushButton *m_close = nullptr;

    std::unique_ptr<ChainSendRelay> m_relay;
    std::unique_ptr<QThread> m_worker; // declared last: joined before the relay goes
};

} // namespace halvane::ui
