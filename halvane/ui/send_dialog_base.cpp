#include "halvane/ui/send_dialog_base.h"

#include <QPushButton>
#include <QThread>
#include <QTimer>

namespace halvane::ui {

SendDialogBase::SendDialogBase(const project::PlayProjectData &project, const project::AnimationLibrary &library,
                               const QString &appFolder, std::unique_ptr<QObject> relay, int closePauseMs,
                               QWidget *parent)
    : GuardedDialog(parent), m_project(project), m_library(library), m_appFolder(appFolder),
      m_closePauseMs(closePauseMs), m_relay(std::move(relay))
{
}

SendDialogBase::~SendDialogBase()
{
    if (m_worker)
        m_worker->wait();
}

QPushButton *SendDialogBase::makeCloseButton(const QString &text)
{
    m_close = new QPushButton(text, this);
    m_close->setAutoDefault(false); // Enter never ends the dialog
    m_close->setEnabled(false);
    connect(m_close, &QPushButton::clicked, this, &SendDialogBase::requestClose);
    return m_close;
}

void SendDialogBase::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_worker)
        return;
    m_clock.start();
    m_worker.reset(QThread::create(job()));
    m_worker->start();
}

void SendDialogBase::jobEnded(bool ok)
{
    m_done = true;
    m_close->setEnabled(true);
    emit sendEnded(ok);
}

void SendDialogBase::requestClose()
{
    if (!m_done || m_closing)
        return;
    if (m_closePauseMs <= 0) {
        done(QDialog::Accepted);
        return;
    }
    m_closing = true;
    QTimer::singleShot(m_closePauseMs, this, [this] { done(QDialog::Accepted); });
}

} // namespace halvane::ui
