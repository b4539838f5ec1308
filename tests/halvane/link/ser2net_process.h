#pragma once

#include "tests/common/bounded_wait.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// Test support for the network ports: free TCP ports of this machine, and the
// real ser2net (Debian's package) in front of a device, listening on
// 127.0.0.1 only, ended with the test.

// A TCP port of 127.0.0.1 that nobody listened on a moment ago.
inline int freeLoopbackPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof a;
    int port = 0;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &size) == 0)
        port = ntohs(a.sin_port);
    if (fd >= 0)
        ::close(fd);
    return port;
}

// Whether something accepts connections on 127.0.0.1:`port`.
inline bool loopbackListens(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(std::uint16_t(port));
    const bool ok = fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0;
    if (fd >= 0)
        ::close(fd);
    return ok;
}

class Ser2netProcess {
public:
    enum class Protocol { RawTcp, Rfc2217 };

    ~Ser2netProcess() { stop(); }

    static QString program() { return QStandardPaths::findExecutable(QStringLiteral("ser2net"), {"/usr/sbin", "/usr/bin"}); }

    // Serves `device` at 9600 8N1 on a free port of 127.0.0.1; false (see
    // log()) when it does not listen within ten seconds. `folder` takes its
    // pid file.
    bool start(const QString &device, Protocol protocol, const QString &folder)
    {
        m_protocol = protocol;
        m_port = freeLoopbackPort();
        const QString accepter = QStringLiteral("%1tcp,127.0.0.1,%2")
                                     .arg(protocol == Protocol::Rfc2217 ? QStringLiteral("telnet(rfc2217),") : QString())
                                     .arg(m_port);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        // -d: stay in the foreground; -u: no UUCP lock files; -Y: the configuration, no file.
        m_process.start(program(), {"-d", "-u", "-P", folder + QStringLiteral("/ser2net.pid"),
                                    "-Y", "connection: &cross",
                                    "-Y", "  accepter: " + accepter,
                                    "-Y", "  connector: serialdev," + device + ",9600n81,local"});
        if (!m_process.waitForStarted(5000))
            return false;
        return test_support::waitUntil([&] { return loopbackListens(m_port); }, std::chrono::seconds(10));
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // What to write in section PORTS for it.
    QString mapping() const
    {
        return QStringLiteral("%1:127.0.0.1:%2").arg(m_protocol == Protocol::Rfc2217 ? "rfc2217" : "tcp").arg(m_port);
    }
    QString log() { return QString::fromUtf8(m_process.readAll()); }

private:
    QProcess m_process;
    Protocol m_protocol = Protocol::RawTcp;
    int m_port = 0;
};
