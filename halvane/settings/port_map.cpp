#include "halvane/settings/port_map.h"

#include "common/profile.h"
#include "halvane/settings/halvane_config.h"

namespace halvane::settings {

QString defaultPortDevicePath(int portNumber)
{
    struct Range {
        int first;
        int count;
        const char *prefix;
    };
    static constexpr Range kRanges[] = {
        {1, 8, "/dev/ttyUSB"},
        {9, 4, "/dev/ttyACM"},
        {13, 4, "/dev/ttyS"},
    };
    for (const Range &r : kRanges)
        if (portNumber >= r.first && portNumber < r.first + r.count)
            return QString::fromLatin1(r.prefix) + QString::number(portNumber - r.first);
    return {};
}

QString portDevicePath(const QString &iniPath, int portNumber)
{
    if (portNumber < 1)
        return {};
    // A value can never contain this character, so it tells "no entry" from "empty".
    static const QString kNoEntry = QStringLiteral("\x01");
    constexpr int kPathSize = 4096;
    const QString mapped = common::GetPrivateProfileStringA(
        QString::fromLatin1(settings::kSectionPorts), QStringLiteral("COM%1").arg(portNumber),
        kNoEntry, kPathSize, iniPath);
    if (mapped == kNoEntry)
        return defaultPortDevicePath(portNumber);
    return mapped;
}

namespace {
constexpr char kTcpPrefix[] = "tcp:";
constexpr char kRfc2217Prefix[] = "rfc2217:";
constexpr int kLargestTcpPort = 65535;
} // namespace

QString NetworkPort::text() const
{
    const QString shownHost = host.contains(QLatin1Char(':')) ? QStringLiteral("[%1]").arg(host) : host;
    return QString::fromLatin1(protocol == Protocol::RawTcp ? kTcpPrefix : kRfc2217Prefix) + shownHost
           + QLatin1Char(':') + QString::number(port);
}

bool looksLikeNetworkPort(const QString &mapped)
{
    return mapped.startsWith(QLatin1String(kTcpPrefix), Qt::CaseInsensitive)
           || mapped.startsWith(QLatin1String(kRfc2217Prefix), Qt::CaseInsensitive);
}

std::optional<NetworkPort> parseNetworkPort(const QString &mapped)
{
    NetworkPort target;
    QString rest;
    if (mapped.startsWith(QLatin1String(kTcpPrefix), Qt::CaseInsensitive)) {
        rest = mapped.mid(int(qstrlen(kTcpPrefix)));
    } else if (mapped.startsWith(QLatin1String(kRfc2217Prefix), Qt::CaseInsensitive)) {
        target.protocol = NetworkPort::Protocol::Rfc2217;
        rest = mapped.mid(int(qstrlen(kRfc2217Prefix)));
    } else {
        return std::nullopt;
    }
    const qsizetype colon = rest.lastIndexOf(QLatin1Char(':'));
    bool ok = false;
    target.port = rest.mid(colon + 1).toInt(&ok);
    target.host = rest.left(colon).trimmed();
    if (target.host.startsWith(QLatin1Char('[')) && target.host.endsWith(QLatin1Char(']')))
        target.host = target.host.mid(1, target.host.size() - 2);
    if (colon < 0 || !ok || target.port < 1 || target.port > kLargestTcpPort || target.host.isEmpty())
        return std::nullopt;
    return target;
}

} // namespace halvane::settings
