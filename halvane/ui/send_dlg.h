#pragma once

#include "halvane/ui/send_dialog_base.h"
#include "halvane/encode/send_estimate.h"

class QLabel;
class QProgressBar;

namespace halvane::ui {

class SendRelay;

// The send dialog: runs the send job on a worker thread and shows its status
// line, the progress over all blocks, the blocks sent and the time left, and
// any warnings (files sent as dark frames). There is no cancel: the dialog
// closes only once the job has ended, whatever the outcome, 500 ms after the
// close request. The job releases the port on every path before its last
// status shows.
class CSendDlg : public SendDialogBase {
    Q_OBJECT

public:
    // `appFolder` holds Halvane.ini (PORT, BAUDRATE, the cross address, the
    // geometry and fonts the images are built with); it ends with '/'.
    CSendDlg(const project::PlayProjectData &project, const project::AnimationLibrary &library,
             const QString &appFolder, QWidget *parent = nullptr);

    // The Send command: an empty play list is refused with its message box;
    // otherwise the dialog runs modally.
    static void sendProject(QWidget *parent, const project::PlayProjectData &project,
                            const project::AnimationLibrary &library, const QString &appFolder);

protected:
    std::function<void()> job() override;

private:
    void buildForm();
    void showStatus(const QString &text);
    void growToFit();
    void showProgress(int position, int total);
    void showWarning(const QString &text);
    void ended(bool ok, const QString &status);

    encode::SendTimeEstimate m_estimate;

    QLabel *m_status = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_blocks = nullptr;
    QLabel *m_timeLeft = nullptr;
    QLabel *m_warnings = nullptr;
};

} // namespace halvane::ui
