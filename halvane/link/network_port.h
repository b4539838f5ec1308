#pragma once

#include "halvane/link/cross_port.h"
#include "halvane/settings/port_map.h"

#include <memory>

namespace halvane::link {

// A port whose line runs through a serial device server (ser2net or a small
// box) over TCP, behind the same port interface as a serial device: the
// connection is made at the open and closed with the port, writes go out
// whole, reads take what has arrived and never wait, and the output has
// drained once the server has taken every byte.
//
// Raw TCP carries the bytes as they are; the server keeps the line's rate.
// RFC 2217 asks the server for 8N1 at the port's rate (a server that answers
// with another rate has refused it, and the open fails) and purges both
// directions, as a serial open does.
//
// A device server serves one client at a time, and this program holds a
// mapped server for one exchange at a time: a second open of the same host
// and port while the first is held fails as busy.

// How long the connection, and the RFC 2217 answers, may take.
inline constexpr int kNetworkOpenTimeoutMs = 3000;

// Opens COM<portNumber>, mapped to `server`, at `baudRate`. Null on failure,
// with `why` (when given) naming the port, the host and what went wrong:
// refused, unreachable, timed out, unknown host, or no RFC 2217 answer.
std::unique_ptr<CrossPort> openNetworkPort(int portNumber, const settings::NetworkPort &server, int baudRate,
                                           QString *why);

} // namespace halvane::link
