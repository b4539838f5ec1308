#include "halvane/link/network_port.h"

#include "halvane/link/telnet_codec.h"

#include <QCoreApplication>

#include <chrono>
#include <mutex>
#include <set>

#include <fcntl.h>
#include <linux/sockios.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace halvane::link {
namespace {

using Steady = std::chrono::steady_clock;
constexpr qint64 kLargestPull = 64 * 1024; // what one read takes from the socket at most
constexpr int kWriteTimeoutMs = 10000;

// The servers this process holds, so two exchanges never share one.
std::mutex g_heldMutex;
std::set<QString> g_held;

bool hold(const QString &key)
{
    std::lock_guard lock(g_heldMutex);
    return g_held.insert(key).second;
}

void release(const QString &key)
{
    std::lock_guard lock(g_heldMutex);
    g_held.erase(key);
}

int remainingMs(Steady::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Steady::now()).count();
    return left > 0 ? int(left) : 0;
}

// Waits for `events` on `fd` until `deadline`; false when the time ran out.
bool waitFor(int fd, short events, Steady::time_point deadline)
{
    for (;;) {
        pollfd p{fd, events, 0};
        const int ready = ::poll(&p, 1, remainingMs(deadline));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

QString connectError(int error)
{
    switch (error) {
    case ECONNREFUSED:
        return QCoreApplication::translate("halvane::link", "the connection was refused (is the device server running and listening on that port?)");
    case ENETUNREACH:
    case EHOSTUNREACH:
        return QCoreApplication::translate("halvane::link", "the host cannot be reached: %1").arg(QString::fromLocal8Bit(std::strerror(error)));
    case ETIMEDOUT:
        return QCoreApplication::translate("halvane::link", "no answer within %1 seconds").arg(kNetworkOpenTimeoutMs / 1000);
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

// One non-blocking connection to `server`, trying each address of the
// host in turn; -1 with `why` on failure.
int connectTo(const settings::NetworkPort &server, QString &why)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    const QByteArray host = server.host.toUtf8();
    const QByteArray service = QByteArray::number(server.port);
    if (const int e = ::getaddrinfo(host.constData(), service.constData(), &hints, &found); e != 0) {
        why = QCoreApplication::translate("halvane::link", "the host name cannot be found: %1").arg(QString::fromLocal8Bit(::gai_strerror(e)));
        return -1;
    }
    const Steady::time_point deadline = Steady::now() + std::chrono::milliseconds(kNetworkOpenTimeoutMs);
    int error = ETIMEDOUT;
    int fd = -1;
    for (addrinfo *a = found; a && fd < 0; a = a->ai_next) {
        fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) {
            error = errno;
            continue;
        }
        int result = ::connect(fd, a->ai_addr, a->ai_addrlen) == 0 ? 0 : errno;
        if (result == EINPROGRESS) {
            result = ETIMEDOUT;
            if (waitFor(fd, POLLOUT, deadline)) {
                socklen_t size = sizeof result;
                ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &result, &size);
            }
        }
        if (result != 0) {
            error = result;
            ::close(fd);
            fd = -1;
        }
    }
    ::freeaddrinfo(found);
    if (fd < 0) {
        why = connectError(error);
        return -1;
    }
    const int on = 1; // frames are small and waited for: send them at once
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return fd;
}

class NetworkCrossPort : public CrossPort {
public:
    NetworkCrossPort(int fd, QString key, int baudRate, bool telnet)
        : m_fd(fd), m_key(std::move(key)), m_baudRate(baudRate), m_telnet(telnet)
    {
    }
    ~NetworkCrossPort() override
    {
        ::close(m_fd);
        release(m_key);
    }

    qint64 write(const QByteArray &bytes) override
    {
        if (m_failed || !sendAll(m_telnet ? telnet::escape(bytes) : bytes))
            return -1;
        return bytes.size();
    }

    qint64 pendingOutput() override
    {
        pull(); // a server that hung up shows here
        int queued = 0;
        if (m_failed || ::ioctl(m_fd, SIOCOUTQ, &queued) != 0)
            return -1;
        return queued;
    }

    QByteArray read(qint64 maxCount) override
    {
        pull();
        const QByteArray taken = m_input.left(maxCount);
        m_input.remove(0, taken.size());
        return taken;
    }

    int baudRate() const override { return m_baudRate; }

    // RFC 2217: the options, then 8N1 at the rate and a purge; the server's
    // answer to the rate decides. Empty on success, else why not.
    QString negotiateComPort()
    {
        using namespace telnet;
        sendAll(negotiation(kWill, kOptionComPort) + negotiation(kWill, kOptionBinary) + negotiation(kDo, kOptionBinary)
                + negotiation(kWill, kOptionSuppressGoAhead) + negotiation(kDo, kOptionSuppressGoAhead));
        const Steady::time_point deadline = Steady::now() + std::chrono::milliseconds(kNetworkOpenTimeoutMs);
        bool sentSettings = false;
        while (!m_failed && !m_comPortRefused && m_rateAnswer < 0) {
            if (m_comPortAccepted && !sentSettings) {
                sentSettings = sendAll(comPortCommand(kSetBaudRate, bigEndian32(std::uint32_t(m_baudRate)))
                                       + comPortCommand(kSetDataSize, QByteArray(1, char(8)))
                                       + comPortCommand(kSetParity, QByteArray(1, char(kParityNone)))
                                       + comPortCommand(kSetStopSize, QByteArray(1, char(kStopBitsOne)))
                                       + comPortCommand(kPurgeData, QByteArray(1, char(kPurgeBoth))));
            }
            if (!waitFor(m_fd, POLLIN, deadline))
                return QCoreApplication::translate("halvane::link", "the device server gave no RFC 2217 answer within %1 seconds")
                    .arg(kNetworkOpenTimeoutMs / 1000);
            pull();
        }
        if (m_failed)
            return QCoreApplication::translate("halvane::link", "the device server closed the connection");
        if (m_comPortRefused)
            return QCoreApplication::translate("halvane::link", "the device server does not offer RFC 2217 COM port control (map it as tcp: instead)");
        if (m_rateAnswer != m_baudRate)
            return QCoreApplication::translate("halvane::link", "the device server refused the rate %1").arg(m_baudRate);
        m_input.clear(); // what arrived before the purge is not an answer
        return {};
    }

private:
    bool sendAll(QByteArray bytes)
    {
        const Steady::time_point deadline = Steady::now() + std::chrono::milliseconds(kWriteTimeoutMs);
        while (!bytes.isEmpty()) {
            const ssize_t n = ::send(m_fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL);
            if (n > 0) {
                bytes.remove(0, n);
            } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
                m_failed = true;
            }
            if (m_failed || (n <= 0 && !waitFor(m_fd, POLLOUT, deadline)))
                return false;
        }
        return true;
    }

    // Takes what has arrived from the socket without waiting.
    void pull()
    {
        char buffer[4096];
        qint64 taken = 0;
        while (!m_failed && taken < kLargestPull) {
            const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
                m_failed = true; // the server hung up or the connection broke
            if (n <= 0)
                return;
            taken += n;
            m_input += m_telnet ? receiveTelnet(QByteArrayView(buffer, n)) : QByteArray(buffer, n);
        }
    }

    QByteArray receiveTelnet(QByteArrayView bytes)
    {
        using namespace telnet;
        const QByteArray data = m_reader.feed(bytes);
        QByteArray answers;
        for (const StreamReader::Negotiation &n : std::as_const(m_reader.negotiations))
            answers += answer(n);
        for (const QByteArray &sub : std::as_const(m_reader.subnegotiations))
            if (sub.size() >= 6 && std::uint8_t(sub[0]) == kOptionComPort
                && std::uint8_t(sub[1]) == kServerReply + kSetBaudRate)
                m_rateAnswer = int(fromBigEndian32(sub.mid(2, 4)));
        m_reader.negotiations.clear();
        m_reader.subnegotiations.clear();
        if (!answers.isEmpty())
            sendAll(answers);
        return data;
    }

    // The options we asked for are acknowledged silently; any other is declined.
    QByteArray answer(const telnet::StreamReader::Negotiation &n)
    {
        using namespace telnet;
        const bool ours = n.option == kOptionBinary || n.option == kOptionSuppressGoAhead || n.option == kOptionComPort;
        if (n.option == kOptionComPort) {
            m_comPortAccepted = m_comPortAccepted || n.command == kDo;
            m_comPortRefused = m_comPortRefused || n.command == kDont;
        }
        if (ours && n.option != kOptionComPort)
            return {};
        if (n.command == kDo && !ours)
            return negotiation(kWont, n.option);
        if (n.command == kWill && !ours)
            return negotiation(kDont, n.option);
        return {};
    }

    int m_fd;
    QString m_key;
    int m_baudRate;
    bool m_telnet;
    bool m_failed = false;
    QByteArray m_input;
    telnet::StreamReader m_reader;
    bool m_comPortAccepted = false;
    bool m_comPortRefused = false;
    int m_rateAnswer = -1;
};

} // namespace

std::unique_ptr<CrossPort> openNetworkPort(int portNumber, const settings::NetworkPort &server, int baudRate,
                                           QString *why)
{
    const QString label = QStringLiteral("COM%1 (%2)").arg(portNumber).arg(server.text());
    const auto failed = [&](const QString &reason) -> std::unique_ptr<CrossPort> {
        if (why)
            *why = QCoreApplication::translate("halvane::link", "%1: %2.").arg(label, reason);
        return nullptr;
    };
    const bool telnet = server.protocol == settings::NetworkPort::Protocol::Rfc2217;
    if (baudRate <= 0) // as a serial driver would, whatever the server's own rate
        return failed(QCoreApplication::translate("halvane::link", "the device server refused the rate %1").arg(baudRate));
    const QString key = server.host.toLower() + QLatin1Char(':') + QString::number(server.port);
    if (!hold(key))
        return failed(QCoreApplication::translate("halvane::link", "another exchange of this program holds it"));
    QString reason;
    const int fd = connectTo(server, reason);
    if (fd < 0) {
        release(key);
        return failed(reason);
    }
    auto port = std::make_unique<NetworkCrossPort>(fd, key, baudRate, telnet);
    if (telnet)
        reason = port->negotiateComPort();
    if (!reason.isEmpty())
        return failed(reason); // the port's end closes the connection and lets the server go
    if (why)
        why->clear();
    return port;
}

} // namespace halvane::link
