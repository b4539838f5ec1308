#include "tools/cross-sim/tcp_cross.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace cross_sim {

namespace telnet = halvane::link::telnet;

TcpCross::TcpCross(CrossConfig config) : LineCross(std::move(config)) {}

TcpCross::~TcpCross()
{
    stop();
}

common::Status TcpCross::start(const QString &host, int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::uint16_t(port));
    if (port < 0 || port > 65535 || ::inet_pton(AF_INET, host.toLatin1().constData(), &address.sin_addr) != 1)
        return common::Status::failure(QStringLiteral("%1:%2 is not an IPv4 address and port").arg(host).arg(port));
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int on = 1;
    ::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    socklen_t size = sizeof address;
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || ::listen(m_listener, 4) != 0
        || ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &size) != 0) {
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        stop();
        return common::Status::failure(QStringLiteral("Can't listen on %1:%2: %3").arg(host).arg(port).arg(why));
    }
    m_port = ntohs(address.sin_port);
    startLine();
    return common::Status::success();
}

void TcpCross::stop()
{
    stopLine();
    dropClient();
    if (m_listener >= 0)
        ::close(m_listener);
    m_listener = -1;
}

void TcpCross::serviceLine()
{
    pollfd p{m_client >= 0 ? m_client : m_listener, POLLIN, 0};
    if (::poll(&p, 1, kPollMs) <= 0)
        return;
    if (m_client < 0)
        accept();
    else
        receiveFromClient();
}

void TcpCross::accept()
{
    m_client = ::accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (m_client < 0)
        return;
    const int on = 1;
    ::setsockopt(m_client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    m_mode = Mode::Unknown;
    m_telnet = {};
    m_telnetBaud.store(0);
}

void TcpCross::dropClient()
{
    if (m_client >= 0)
        ::close(m_client);
    m_client = -1;
}

void TcpCross::receiveFromClient()
{
    char buffer[4096];
    const ssize_t n = ::recv(m_client, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
        dropClient(); // the client has gone: the next may come
        return;
    }
    if (n < 0)
        return;
    if (m_mode == Mode::Unknown)
        m_mode = std::uint8_t(buffer[0]) == telnet::kIac ? Mode::Telnet : Mode::Raw;
    const QByteArray data = m_mode == Mode::Telnet ? telnetData(QByteArrayView(buffer, n)) : QByteArray(buffer, n);
    if (!data.isEmpty())
        receive(data);
}

// The data of a Telnet stream; the options are answered as a COM port server does.
QByteArray TcpCross::telnetData(QByteArrayView bytes)
{
    const QByteArray data = m_telnet.feed(bytes);
    QByteArray answers;
    for (const auto &n : std::as_const(m_telnet.negotiations)) {
        const bool known = n.option == telnet::kOptionBinary || n.option == telnet::kOptionSuppressGoAhead
                           || n.option == telnet::kOptionComPort;
        if (n.command == telnet::kWill)
            answers += telnet::negotiation(known ? telnet::kDo : telnet::kDont, n.option);
        else if (n.command == telnet::kDo)
            answers += telnet::negotiation(known && n.option != telnet::kOptionComPort ? telnet::kWill : telnet::kWont,
                                           n.option);
    }
    for (const QByteArray &sub : std::as_const(m_telnet.subnegotiations)) {
        if (sub.size() < 2 || std::uint8_t(sub[0]) != telnet::kOptionComPort)
            continue;
        const auto command = std::uint8_t(sub[1]);
        if (command == telnet::kSetBaudRate && sub.size() >= 6)
            m_telnetBaud.store(int(telnet::fromBigEndian32(sub.mid(2, 4))));
        // Every setting is taken as asked; the answer repeats it.
        answers += telnet::comPortCommand(std::uint8_t(command + telnet::kServerReply), sub.mid(2));
    }
    m_telnet.negotiations.clear();
    m_telnet.subnegotiations.clear();
    if (!answers.isEmpty())
        ::send(m_client, answers.constData(), size_t(answers.size()), MSG_NOSIGNAL);
    return data;
}

int TcpCross::lineBaud() const
{
    return m_mode == Mode::Telnet ? m_telnetBaud.load() : crossConfig().baudRate;
}

qint64 TcpCross::writeLine(const QByteArray &bytes)
{
    if (m_client < 0)
        return -1; // nobody listens: the answer is lost, as on an unplugged line
    const QByteArray wire = m_mode == Mode::Telnet ? telnet::escape(bytes) : bytes;
    const ssize_t n = ::send(m_client, wire.constData(), size_t(wire.size()), MSG_NOSIGNAL);
    // Escaped bytes partly sent cannot be counted back: the rest is lost.
    return m_mode == Mode::Telnet && n > 0 ? bytes.size() : n;
}

} // namespace cross_sim
