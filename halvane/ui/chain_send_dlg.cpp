#include "halvane/ui/chain_send_dlg.h"

#include "halvane/encode/chain_send.h"
#include "halvane/encode/file_record_encoder.h"
#include "halvane/link/serial_port.h"
#include "halvane/ui/announce.h"
#include "halvane/ui/ui_messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace halvane::ui {

// Carries the workers' calls to the dialog's thread, queued, with the cross's
// position in the list.
class ChainSendRelay : public QObject, public encode::ChainSendObserver {
    Q_OBJECT

public:
    void statusChanged(int cross, const QString &text) override { emit status(cross, text); }
    void progressChanged(int cross, int position, int total) override { emit progress(cross, position, total); }
    void warning(int cross, const QString &text) override { emit warned(cross, text); }
    void crossEnded(int cross, bool ok) override { emit crossDone(cross, ok); }

signals:
    void status(int cross, const QString &text);
    void warned(int cross, const QString &text);
    void crossDone(int cross, bool ok);
    void progress(int cross, int position, int total);
    void ended(bool ok, const QStringList &summary);
};

ChainSendDlg::ChainSendDlg(const project::PlayProjectData &project, const project::AnimationLibrary &library,
                           const QString &appFolder, QWidget *parent)
    : SendDialogBase(project, library, appFolder, std::make_unique<ChainSendRelay>(), 0, parent),
      m_crosses(settings::readCrossList(appFolder + QStringLiteral("Halvane.ini"))),
      m_baudRate(settings::readBootInt(appFolder + QStringLiteral("Halvane.ini"), settings::kKeyBaudRate, 0))
{
    setWindowTitle(tr("Send to All Crosses"));
    buildForm();
    ChainSendRelay *relay = this->relay<ChainSendRelay>();
    connect(relay, &ChainSendRelay::status, this, &ChainSendDlg::showStatus, Qt::QueuedConnection);
    connect(relay, &ChainSendRelay::progress, this, &ChainSendDlg::showProgress, Qt::QueuedConnection);
    connect(relay, &ChainSendRelay::warned, this, &ChainSendDlg::showWarning, Qt::QueuedConnection);
    connect(relay, &ChainSendRelay::crossDone, this, &ChainSendDlg::crossEnded, Qt::QueuedConnection);
    connect(relay, &ChainSendRelay::ended, this, &ChainSendDlg::ended, Qt::QueuedConnection);
}

void ChainSendDlg::sendProject(QWidget *parent, const project::PlayProjectData &project,
                               const project::AnimationLibrary &library, const QString &appFolder)
{
    if (const common::Status sendable = encode::checkSendable(project); !sendable) {
        showMessage(parent, sendable.message);
        return;
    }
    if (settings::readCrossList(appFolder + QStringLiteral("Halvane.ini")).isEmpty()) {
        showMessage(parent, tr("The list of crosses is empty: add the crosses in Control > Crosses first."));
        return;
    }
    ChainSendDlg dialog(project, library, appFolder, parent);
    dialog.exec();
}

void ChainSendDlg::buildForm()
{
    auto *grid = new QGridLayout;
    for (int i = 0; i < m_crosses.size(); ++i) {
        const QString name = m_crosses[i].name;
        CrossRow row;
        auto *nameLabel = new QLabel(name, this);
        row.status = new QLabel(this);
        row.status->setAccessibleDescription(tr("Status of %1").arg(name));
        row.progress = new QProgressBar(this);
        row.progress->setRange(0, 0);
        row.progress->setTextVisible(false);
        row.progress->setAccessibleName(tr("%1 Progress").arg(name));
        row.timeLeft = new QLabel(this);
        row.timeLeft->setMinimumWidth(row.timeLeft->fontMetrics().horizontalAdvance(tr("Time left: %1").arg(QStringLiteral("00:00"))));
        row.timeLeft->setAccessibleDescription(tr("Time left for %1").arg(name));
        row.estimate = encode::SendTimeEstimate(m_baudRate);
        grid->addWidget(nameLabel, i, 0, Qt::AlignTop);
        grid->addWidget(row.status, i, 1, Qt::AlignTop);
        grid->addWidget(row.progress, i, 2, Qt::AlignTop);
        grid->addWidget(row.timeLeft, i, 3, Qt::AlignTop);
        m_rows.push_back(std::move(row));
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(1, 320); // the status lines do not wrap: the dialog widens for a long reason
    m_summary = new QLabel(this);
    m_summary->setAccessibleDescription(tr("How the send to all crosses ended"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(makeCloseButton(tr("Close")));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(m_summary);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
}

// The worker makes its own link; the ports are opened and used on the
// chain's own worker threads.
std::function<void()> ChainSendDlg::job()
{
    return [relay = this->relay<ChainSendRelay>(), project = project(), library = library(), folder = appFolder(),
            crosses = m_crosses, rate = m_baudRate] {
        link::SystemLink link(folder);
        const QString ini = link.context().iniPath();
        const encode::ChainSendResult result = encode::sendToCrosses(
            link.context(), crosses, rate,
            [ini](int side) {
                return std::make_unique<encode::FileRecordEncoder>(encode::FileRecordEncoder::forSide(ini, side));
            },
            *relay, project, library);
        emit relay->ended(result.ok(), result.summary());
    };
}

void ChainSendDlg::showStatus(int cross, const QString &text)
{
    CrossRow &row = m_rows[std::size_t(cross)];
    row.statusText = text;
    showStatusAndWarnings(row);
}

// What does not stop a send (why a port did not open, a file sent as a dark
// frame) stays under the cross's status line.
void ChainSendDlg::showWarning(int cross, const QString &text)
{
    CrossRow &row = m_rows[std::size_t(cross)];
    row.warnings.append(text);
    showStatusAndWarnings(row);
}

void ChainSendDlg::showStatusAndWarnings(CrossRow &row)
{
    setAnnouncedText(row.status, (QStringList(row.statusText) + row.warnings).join(QLatin1Char('\n')));
}

void ChainSendDlg::crossEnded(int cross, bool ok)
{
    CrossRow &row = m_rows[std::size_t(cross)];
    if (row.progress->maximum() == 0) // still the busy bar: no block went out
        row.progress->setRange(0, 1);
    if (ok) {
        row.progress->setValue(row.progress->maximum());
        row.timeLeft->setText(tr("Time left: %1").arg(encode::minutesText(0)));
    }
}

void ChainSendDlg::showProgress(int cross, int position, int total)
{
    CrossRow &row = m_rows[std::size_t(cross)];
    row.progress->setRange(0, total);
    row.progress->setValue(position);
    if (position < 1)
        return;
    const qint64 left = row.estimate.blockStarted(position, total, elapsed());
    row.timeLeft->setText(tr("Time left: %1").arg(encode::minutesText(left)));
}

void ChainSendDlg::ended(bool ok, const QStringList &summary)
{
    setAnnouncedText(m_summary, summary.join(QLatin1Char('\n')));
    jobEnded(ok);
    closeButton()->setFocus();
}

} // namespace halvane::ui

#include "chain_send_dlg.moc"
