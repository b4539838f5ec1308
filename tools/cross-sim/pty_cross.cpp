#include "tools/cross-sim/pty_cross.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace cross_sim {
namespace {

int rateFromSpeed(speed_t speed)
{
    static const std::pair<speed_t, int> kRates[] = {
        {B1200, 1200},     {B2400, 2400},     {B4800, 4800},   {B9600, 9600},
        {B19200, 19200},   {B38400, 38400},   {B57600, 57600}, {B115200, 115200},
        {B230400, 230400}, {B460800, 460800}, {B921600, 921600}};
    for (const auto &[s, rate] : kRates)
        if (s == speed)
            return rate;
    return 0;
}

} // namespace

PtyCross::PtyCross(CrossConfig config) : LineCross(std::move(config)) {}

PtyCross::~PtyCross()
{
    stop();
}

common::Status PtyCross::start(const QString &linkPath)
{
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
        return common::Status::failure(QStringLiteral("Can't open a pseudo-terminal"));
    m_devicePath = QString::fromLocal8Bit(::ptsname(m_master));
    m_slave = ::open(::ptsname(m_master), O_RDWR | O_NOCTTY);
    if (m_slave >= 0) {
        termios t{};
        ::tcgetattr(m_slave, &t);
        ::cfmakeraw(&t); // no echo or line editing before the host sets its own mode
        ::tcsetattr(m_slave, TCSANOW, &t);
    }
    if (!linkPath.isEmpty()) {
        const QFileInfo old(linkPath);
        if (old.exists() && !old.isSymLink())
            return common::Status::failure(QStringLiteral("%1 exists and is not a link").arg(linkPath));
        QFile::remove(linkPath);
        if (!QFile::link(m_devicePath, linkPath))
            return common::Status::failure(QStringLiteral("Can't create the link %1").arg(linkPath));
        m_linkPath = linkPath;
    }
    startLine();
    return common::Status::success();
}

void PtyCross::stop()
{
    stopLine();
    if (!m_linkPath.isEmpty() && QFileInfo(m_linkPath).symLinkTarget() == m_devicePath)
        QFile::remove(m_linkPath);
    m_linkPath.clear();
    for (int *fd : {&m_slave, &m_master}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

void PtyCross::serviceLine()
{
    pollfd p{m_master, POLLIN, 0};
    const int ready = ::poll(&p, 1, kPollMs);
    if (ready > 0 && (p.revents & POLLIN)) {
        char buffer[4096];
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n > 0)
            receive(QByteArrayView(buffer, n));
    } else if (ready > 0) {
        ::usleep(kPollMs * 1000); // hung up or in error: do not spin
    }
}

qint64 PtyCross::writeLine(const QByteArray &bytes)
{
    return ::write(m_master, bytes.constData(), size_t(bytes.size()));
}

int PtyCross::lineBaud() const
{
    // The master side reports the settings the host made on its side.
    termios t{};
    if (::tcgetattr(m_master, &t) != 0)
        return 0;
    return rateFromSpeed(::cfgetospeed(&t));
}

} // namespace cross_sim
