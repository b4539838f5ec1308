#pragma once

#include "halvane/link/telnet_codec.h"
#include "tools/cross-sim/line_cross.h"

#include <QString>

#include <atomic>

namespace cross_sim {

// A virtual cross behind a TCP listener, as a serial device server puts a
// cross on the network. One client at a time, as such a server takes them;
// a second waits until the first has gone.
//
// A client that starts with a Telnet command (IAC, 0xFF: no frame starts
// with it) is served RFC 2217: its options are answered, 0xFF bytes travel
// doubled, and the rate it sets is the line's rate, so frames at another
// rate go unanswered as on a serial line. Any other client is raw TCP, and
// its line runs at the cross's own rate.
class TcpCross : public LineCross {
public:
    explicit TcpCross(CrossConfig config = {});
    ~TcpCross() override;

    // Listens on `host` (an address such as 127.0.0.1) at `port`; 0 takes a
    // free port, which port() then tells.
    common::Status start(const QString &host, int port);
    void stop();
    int port() const { return m_port; }

protected:
    void serviceLine() override;
    int lineBaud() const override;
    qint64 writeLine(const QByteArray &bytes) override;

private:
    void accept();
    void receiveFromClient();
    void dropClient();
    QByteArray telnetData(QByteArrayView bytes);

    int m_listener = -1;
    int m_client = -1;
    int m_port = 0;
    enum class Mode { Unknown, Raw, Telnet };
    Mode m_mode = Mode::Unknown;
    halvane::link::telnet::StreamReader m_telnet;
    std::atomic<int> m_telnetBaud{0};
};

} // namespace cross_sim
