#pragma once

#include <QString>

#include <optional>

namespace halvane::settings {

// Which device a port number ("COM<n>") stands for.
//
// Section PORTS of Halvane.ini maps numbers to devices one by one
// ("COM3=/dev/ttyUSB0"; an empty value, "COM3=", means that COM3 has no
// device). A number without an entry follows one fixed rule, so a number
// always names the same device whatever is plugged in:
//
//   COM1  .. COM8   /dev/ttyUSB0 .. /dev/ttyUSB7   (USB serial adapters)
//   COM9  .. COM12  /dev/ttyACM0 .. /dev/ttyACM3   (USB CDC-ACM adapters)
//   COM13 .. COM16  /dev/ttyS0   .. /dev/ttyS3     (built-in serial ports)
//
// Numbers above 16 have a device only through section PORTS.
//
// A port may also be a serial device server on the network, which carries
// the line over TCP: "COM5=tcp:HOST:PORT" (raw bytes; the server sets the
// rate) or "COM5=rfc2217:HOST:PORT" (Telnet COM port control, RFC 2217,
// which also sets the rate). An IPv6 host is written in brackets.
inline constexpr int kRulePortCount = 16;

// The device path for `portNumber`, or "" when the number has none.
QString portDevicePath(const QString &iniPath, int portNumber);

// A port mapped to a device server: the protocol, the host and its TCP port.
struct NetworkPort {
    enum class Protocol { RawTcp, Rfc2217 };

    Protocol protocol = Protocol::RawTcp;
    QString host;
    int port = 0;

    // "tcp:HOST:PORT" or "rfc2217:HOST:PORT", as written in section PORTS.
    QString text() const;
};

// The device server a mapped value names, or nothing when it names a device
// path (or is not a valid "tcp:" or "rfc2217:" value).
std::optional<NetworkPort> parseNetworkPort(const QString &mapped);

// Whether a value of section PORTS is meant as a device server (it starts
// with "tcp:" or "rfc2217:"), valid or not.
bool looksLikeNetworkPort(const QString &mapped);

// The device the fixed rule gives (no Halvane.ini involved), or "".
QString defaultPortDevicePath(int portNumber);

} // namespace halvane::settings
