#pragma once

#include "halvane/ui/send_dialog_base.h"
#include "halvane/encode/send_estimate.h"
#include "halvane/settings/cross_list.h"

#include <memory>
#include <vector>

class QLabel;
class QProgressBar;

namespace halvane::ui {

class ChainSendRelay;

// "Send to All Crosses": sends the project to every cross of the list at
// once on a worker and shows a row per cross (its name, status line,
// progress and time left), then the summary. Like the send dialog it has no
// cancel and closes only once every cross's send has ended (at once, with
// no pause).
class ChainSendDlg : public SendDialogBase {
    Q_OBJECT

public:
    ChainSendDlg(const project::PlayProjectData &project, const project::AnimationLibrary &library,
                 const QString &appFolder, QWidget *parent = nullptr);

    // The menu command: an empty play list or an empty list of crosses is
    // refused with a message; otherwise the dialog runs modally.
    static void sendProject(QWidget *parent, const project::PlayProjectData &project,
                            const project::AnimationLibrary &library, const QString &appFolder);

protected:
    std::function<void()> job() override;

private:
    // The widgets and time estimate of one cross's row.
    struct CrossRow {
        QLabel *status = nullptr;
        QProgressBar *progress = nullptr;
        QLabel *timeLeft = nullptr;
        QString statusText;
        QStringList warnings;
        encode::SendTimeEstimate estimate{0};
    };

    void buildForm();
    void showStatus(int cross, const QString &text);
    void showWarning(int cross, const QString &text);
    void showStatusAndWarnings(CrossRow &row);
    void showProgress(int cross, int position, int total);
    void crossEnded(int cross, bool ok);
    void ended(bool ok, const QStringList &summary);

    QList<settings::CrossListEntry> m_crosses;
    int m_baudRate = 0;

    std::vector<CrossRow> m_rows;
    QLabel *m_summary = nullptr;
};

} // namespace halvane::ui
