// Ports on the network: the Telnet codec of RFC 2217, and the link end to end
// against cross-sim's TCP listener and the real ser2net, on 127.0.0.1 only.
// These tests take real time (the protocol's waits).

#include "halvane/link/cross_search.h"
#include "halvane/link/settings_commands.h"
#include "halvane/link/serial_port.h"
#include "halvane/link/telnet_codec.h"
#include "tests/halvane/link/pty_fixture.h"
#include "tests/halvane/link/ser2net_process.h"

#include "common/profile.h"
#include "halvane/settings/halvane_config.h"
#include "halvane/settings/port_map.h"
#include "tools/cross-sim/tcp_cross.h"

using namespace halvane::link;
namespace telnet = halvane::link::telnet;
using halvane::settings::NetworkPort;
using halvane::settings::parseNetworkPort;

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

TEST(NetworkPortMapping, TcpAndRfc2217ValuesAndWhatIsNotOne)
{
    const auto raw = parseNetworkPort(QStringLiteral("tcp:192.168.1.40:4001"));
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->protocol, NetworkPort::Protocol::RawTcp);
    EXPECT_EQ(raw->host, QStringLiteral("192.168.1.40"));
    EXPECT_EQ(raw->port, 4001);
    const auto telnetPort = parseNetworkPort(QStringLiteral("RFC2217:[fe80::1]:2217"));
    ASSERT_TRUE(telnetPort);
    EXPECT_EQ(telnetPort->protocol, NetworkPort::Protocol::Rfc2217);
    EXPECT_EQ(telnetPort->host, QStringLiteral("fe80::1"));
    EXPECT_EQ(telnetPort->text(), QStringLiteral("rfc2217:[fe80::1]:2217"));
    EXPECT_FALSE(parseNetworkPort(QStringLiteral("/dev/ttyUSB0")));
    for (const char *bad : {"tcp:host", "tcp::4001", "tcp:host:0", "tcp:host:65536", "rfc2217:host:port"})
        EXPECT_FALSE(parseNetworkPort(QString::fromLatin1(bad))) << bad;
}

TEST(TelnetCodec, DataFFIsDoubledAndCommandsAreTakenOutAcrossPieces)
{
    EXPECT_EQ(telnet::escape(hex("55FF00FF")), hex("55FFFF00FFFF"));
    EXPECT_EQ(telnet::comPortCommand(telnet::kSetBaudRate, telnet::bigEndian32(0x0001C2FF)),
              hex("FFFA2C010001C2FFFFFFF0"));
    telnet::StreamReader reader;
    // Data, a doubled FF, DO COM-PORT, then a rate answer cut in three pieces.
    QByteArray data = reader.feed(hex("55FFFF01FFFD2CFFFA2C65"));
    data += reader.feed(hex("00002580FF"));
    data += reader.feed(hex("F0AA"));
    EXPECT_EQ(data, hex("55FF01AA"));
    ASSERT_EQ(reader.negotiations.size(), 1);
    EXPECT_EQ(reader.negotiations[0].command, telnet::kDo);
    EXPECT_EQ(reader.negotiations[0].option, telnet::kOptionComPort);
    ASSERT_EQ(reader.subnegotiations.size(), 1);
    EXPECT_EQ(reader.subnegotiations[0], hex("2C6500002580"));
    EXPECT_EQ(telnet::fromBigEndian32(reader.subnegotiations[0].mid(2)), 9600u);
}

class NetworkPortTest : public PtyFixture {
protected:
    const LinkContext &link() { return m_system.context(); }

    // COM5 maps to `value`; every other port to a path that does not exist.
    void mapCom5(const QString &value)
    {
        writeIni("PORT=5\nBAUDRATE=9600\nADDRESS4=EF\n");
        ASSERT_TRUE(common::WritePrivateProfileStringA("PORTS", "COM5", value, ini()));
    }

    cross_sim::TcpCross &tcpCross(cross_sim::CrossConfig config = {})
    {
        m_tcp = std::make_unique<cross_sim::TcpCross>(config);
        EXPECT_TRUE(m_tcp->start(QStringLiteral("127.0.0.1"), 0));
        return *m_tcp;
    }

    QString whyNot(int port, int rate = 9600)
    {
        QString why;
        EXPECT_FALSE(OpenCrossPort(link(), port, rate, &why));
        return why;
    }

    // The brightness schedule set and read back through COM5 (every frame
    // carries FF bytes, which RFC 2217 doubles on the stream).
    void expectBrightnessRoundTrip()
    {
        BrightnessSchedule bright;
        bright.mode = BrightnessSchedule::Mode::Times;
        bright.rows = {{{{6, 0}, 0}, {{8, 30}, 1}, {{18, 0}, 2}, {{22, 15}, 3}}};
        ASSERT_TRUE(SetBrightnessSchedule(link(), bright).ok());
        const auto read = ReadBrightnessSchedule(link());
        ASSERT_TRUE(read.status.ok()) << read.status.message.toStdString();
        EXPECT_EQ(read.value, bright);
    }

    SystemLink m_system{appFolder()};
    std::unique_ptr<cross_sim::TcpCross> m_tcp;
};

TEST_F(NetworkPortTest, RawTcpToCrossSimIsFoundBySearchAndExchanges)
{
    cross_sim::TcpCross &cross = tcpCross();
    mapCom5(QStringLiteral("tcp:127.0.0.1:%1").arg(cross.port()));
    const SearchResult r = SearchCross(link());
    EXPECT_TRUE(r.found);
    EXPECT_EQ(r.port, 5);
    EXPECT_EQ(r.baudRate, 9600);
    EXPECT_EQ(r.resolution, 48);
    expectBrightnessRoundTrip();
    cross.withCross([](const cross_sim::VirtualCross &c) {
        EXPECT_EQ(c.state().brightness, hex("055900082901175902221403"));
        EXPECT_EQ(c.framesRejected(), 0);
    });
}

TEST_F(NetworkPortTest, Rfc2217CarriesTheRateToCrossSim)
{
    cross_sim::CrossConfig fast;
    fast.baudRate = 115200;
    cross_sim::TcpCross &cross = tcpCross(fast);
    mapCom5(QStringLiteral("rfc2217:127.0.0.1:%1").arg(cross.port()));
    const SearchResult r = SearchCross(link());
    EXPECT_TRUE(r.found);
    EXPECT_EQ(r.baudRate, 115200) << "at 9600 the cross heard noise";
    EXPECT_EQ(cross.withCross([](const auto &c) { return c.state().log; }),
              (QStringList{"C1 call cross", "C2 read version"}));
    expectBrightnessRoundTrip();
}

TEST_F(NetworkPortTest, ThroughSer2netRawAndRfc2217)
{
    if (Ser2netProcess::program().isEmpty())
        GTEST_SKIP() << "ser2net is not installed (scripts/deps.sh installs it)";
    cross_sim::CrossConfig fast;
    fast.baudRate = 115200;
    cross_sim::PtyCross &cross = addCross(20, fast); // a terminal no COM port maps: only ser2net reaches it
    {
        Ser2netProcess server;
        ASSERT_TRUE(server.start(cross.devicePath(), Ser2netProcess::Protocol::Rfc2217, m_dir.path())) << server.log().toStdString();
        mapCom5(server.mapping());
        const SearchResult r = SearchCross(link());
        EXPECT_EQ(r.port, 5) << server.log().toStdString();
        EXPECT_EQ(r.baudRate, 115200) << "ser2net set the terminal's rate as asked";
        writeIni("PORT=5\nBAUDRATE=115200\n");
        ASSERT_TRUE(common::WritePrivateProfileStringA("PORTS", "COM5", server.mapping(), ini()));
        expectBrightnessRoundTrip();
    }
    m_crosses.clear();
    cross_sim::PtyCross &slow = addCross(20);
    Ser2netProcess server;
    ASSERT_TRUE(server.start(slow.devicePath(), Ser2netProcess::Protocol::RawTcp, m_dir.path())) << server.log().toStdString();
    mapCom5(server.mapping());
    expectBrightnessRoundTrip();
    slow.withCross([](const cross_sim::VirtualCross &c) { EXPECT_EQ(c.framesRejected(), 0); });
}

TEST_F(NetworkPortTest, ARefusedConnectionNamesTheHostAndWhy)
{
    const int port = freeLoopbackPort();
    mapCom5(QStringLiteral("tcp:127.0.0.1:%1").arg(port));
    const QString why = whyNot(5);
    EXPECT_EQ(why, QStringLiteral("COM5 (tcp:127.0.0.1:%1): the connection was refused (is the device server "
                                  "running and listening on that port?).").arg(port));
    const LinkStatus status = SetCrossParameters(link(), 0, 0, 10);
    EXPECT_EQ(status.code, LinkStatus::Code::PortNotOpened);
    EXPECT_EQ(status.message, QStringLiteral("Can't Open Com Port!\n") + why);

    mapCom5(QStringLiteral("tcp:127.0.0.1"));
    EXPECT_TRUE(whyNot(5).contains(QStringLiteral("not a valid device server")));
}

TEST_F(NetworkPortTest, OneExchangeAtATimePerServerAndNoRateZero)
{
    cross_sim::TcpCross &cross = tcpCross();
    mapCom5(QStringLiteral("tcp:127.0.0.1:%1").arg(cross.port()));
    ASSERT_TRUE(common::WritePrivateProfileStringA("PORTS", "COM6", QStringLiteral("TCP:localhost:%1").arg(cross.port()), ini()));
    PortHandle first = OpenCrossPort(link(), 5, 9600);
    ASSERT_TRUE(first);
    EXPECT_TRUE(whyNot(5).contains(QStringLiteral("holds it")));
    CloseCrossPort(first);
    EXPECT_TRUE(OpenCrossPort(link(), 6, 9600));
    EXPECT_TRUE(whyNot(5, 0).contains(QStringLiteral("refused the rate 0")));
}

TEST_F(NetworkPortTest, AServerWithoutRfc2217IsToldWithinItsTime)
{
    // A listener that takes the connection and never says a word.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof a;
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr *>(&a), sizeof a), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr *>(&a), &size), 0);
    mapCom5(QStringLiteral("rfc2217:127.0.0.1:%1").arg(ntohs(a.sin_port)));
    const QString why = whyNot(5);
    EXPECT_TRUE(why.contains(QStringLiteral("no RFC 2217 answer within 3 seconds"))) << why.toStdString();
    ::close(listener);
}

} // namespace
