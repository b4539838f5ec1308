#include "halvane/ui/send_dlg.h"

#include "halvane/encode/file_record_encoder.h"
#include "halvane/encode/send_job.h"
#include "halvane/link/exchange_turn.h"
#include "halvane/link/serial_port.h"
#include "halvane/settings/halvane_config.h"
#include "halvane/ui/announce.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace halvane::ui {

namespace {

// After the close request of an ended send, the dialog waits this long
// before it closes.
constexpr int kClosePauseMs = 500;
constexpr int kStatusWidth = 460;

} // namespace

// Carries the job's observer calls from the worker thread to the dialog:
// every signal reaches the dialog queued, on its own thread.
class SendRelay : public QObject, public encode::SendObserver {
    Q_OBJECT

public:
    void statusChanged(const QString &text) override { emit status(text); }
    void progressChanged(int position, int total) override { emit progress(position, total); }
    void warning(const QString &text) override { emit warned(text); }

signals:
    void status(const QString &text);
    void progress(int position, int total);
    void warned(const QString &text);
    void ended(bool ok, const QString &status);
};

CSendDlg::CSendDlg(const project::PlayProjectData &project, const project::AnimationLibrary &library,
                   const QString &appFolder, QWidget *parent)
    : SendDialogBase(project, library, appFolder, std::make_unique<SendRelay>(), kClosePauseMs, parent),
      m_estimate(settings::readBootInt(appFolder + QStringLiteral("Halvane.ini"), settings::kKeyBaudRate, 0))
{
    buildForm();
    SendRelay *relay = this->relay<SendRelay>();
    connect(relay, &SendRelay::status, this, &CSendDlg::showStatus, Qt::QueuedConnection);
    connect(relay, &SendRelay::progress, this, &CSendDlg::showProgress, Qt::QueuedConnection);
    connect(relay, &SendRelay::warned, this, &CSendDlg::showWarning, Qt::QueuedConnection);
    connect(relay, &SendRelay::ended, this, &CSendDlg::ended, Qt::QueuedConnection);
}

void CSendDlg::sendProject(QWidget *parent, const project::PlayProjectData &project,
                           const project::AnimationLibrary &library, const QString &appFolder)
{
    if (const common::Status sendable = encode::checkSendable(project); !sendable) {
        QMessageBox::information(parent, tr("Halvane"), sendable.message);
        return;
    }
    CSendDlg dialog(project, library, appFolder, parent);
    dialog.exec();
}

void CSendDlg::buildForm()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(18);
    setFont(font);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Named for screen readers and the window list, where an empty title says nothing.
    setWindowTitle(tr("Send"));

    m_status = new QLabel(this);
    m_status->setWordWrap(true);
    m_status->setMinimumWidth(kStatusWidth);
    m_status->setAccessibleDescription(tr("Status"));
    m_progress = new QProgressBar(this);
    m_progress->setRange(0, 0);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_progress->setAccessibleName(tr("Progress"));
    m_blocks = new QLabel(this);
    m_blocks->setAccessibleDescription(tr("Blocks sent"));
    m_timeLeft = new QLabel(this);
    m_timeLeft->setAccessibleDescription(tr("Time left"));
    m_warnings = new QLabel(this);
    m_warnings->setWordWrap(true);
    m_warnings->setAccessibleDescription(tr("Warnings"));
    m_warnings->hide();

    auto *counts = new QHBoxLayout;
    counts->addWidget(m_blocks);
    counts->addStretch();
    counts->addWidget(m_timeLeft);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(makeCloseButton(tr("Close")));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_status);
    layout->addWidget(m_progress);
    layout->addLayout(counts);
    layout->addWidget(m_warnings);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
}

// The worker makes its own link, so the port is opened and used on its thread.
std::function<void()> CSendDlg::job()
{
    return [relay = this->relay<SendRelay>(), project = project(), library = library(), folder = appFolder()] {
        // A read-back or the search still on the cross ends first.
        link::ExchangeTurn turn;
        (void)turn.take();
        link::SystemLink link(folder);
        encode::FileRecordEncoder encoder =
            encode::FileRecordEncoder::fromSettings(link.context().iniPath());
        encode::SendJob job(link.context(), encoder, *relay);
        const encode::SendResult result = job.run(project, library);
        emit relay->ended(result.ok(), result.status);
    };
}

void CSendDlg::showStatus(const QString &text)
{
    setAnnouncedText(m_status, text);
    growToFit();
}

// Wrapped texts (a refusal, the warnings) take more lines than the dialog
// had room for: it grows to show them whole, never shrinks under the user.
void CSendDlg::growToFit()
{
    layout()->activate();
    const int needed = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                                     : sizeHint().height();
    if (needed > height())
        resize(width(), needed);
}

void CSendDlg::showProgress(int position, int total)
{
    m_progress->setRange(0, total);
    m_progress->setValue(position);
    if (position < 1)
        return;
    const qint64 left = m_estimate.blockStarted(position, total, elapsed());
    // The block now going out is still under way: the ones before it are sent.
    setAnnouncedText(m_blocks, tr("Blocks sent: %1 / %2").arg(position - 1).arg(total));
    m_timeLeft->setText(tr("Time left: %1").arg(encode::minutesText(left)));
}

void CSendDlg::showWarning(const QString &text)
{
    m_warnings->setText(m_warnings->text().isEmpty() ? text : m_warnings->text() + QLatin1Char('\n') + text);
    m_warnings->show();
    growToFit();
}

void CSendDlg::ended(bool ok, const QString &status)
{
    showStatus(status);
    if (m_progress->maximum() == 0) // still the busy bar: no block went out
        m_progress->setRange(0, 1);
    if (ok) {
        setAnnouncedText(m_blocks, tr("Blocks sent: %1 / %1").arg(m_progress->maximum()));
        m_timeLeft->setText(tr("Time left: %1").arg(encode::minutesText(0)));
    }
    jobEnded(ok);
}

} // namespace halvane::ui

#include "send_dlg.moc"
