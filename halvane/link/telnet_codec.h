#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <cstdint>

namespace halvane::link::telnet {

// The Telnet layer of RFC 2217 (COM port control over Telnet), both sides:
// Halvane's network port speaks it to a serial device server, cross-sim's
// TCP listener answers it. Data bytes 0xFF travel doubled; the rest of the
// stream is negotiation (IAC WILL/WONT/DO/DONT option) and subnegotiation
// (IAC SB option ... IAC SE).

inline constexpr std::uint8_t kIac = 255;
inline constexpr std::uint8_t kDont = 254;
inline constexpr std::uint8_t kDo = 253;
inline constexpr std::uint8_t kWont = 252;
inline constexpr std::uint8_t kWill = 251;
inline constexpr std::uint8_t kSb = 250;
inline constexpr std::uint8_t kSe = 240;

inline constexpr std::uint8_t kOptionBinary = 0;
inline constexpr std::uint8_t kOptionSuppressGoAhead = 3;
inline constexpr std::uint8_t kOptionComPort = 44;

// COM port control commands, client to server; the server answers each
// with the command + 100 and the value it now has.
inline constexpr std::uint8_t kSetBaudRate = 1;
inline constexpr std::uint8_t kSetDataSize = 2;
inline constexpr std::uint8_t kSetParity = 3;
inline constexpr std::uint8_t kSetStopSize = 4;
inline constexpr std::uint8_t kPurgeData = 12;
inline constexpr std::uint8_t kServerReply = 100;

inline constexpr std::uint8_t kParityNone = 1;
inline constexpr std::uint8_t kStopBitsOne = 1;
inline constexpr std::uint8_t kPurgeBoth = 3;

// Data bytes as they go on the stream (0xFF doubled).
QByteArray escape(QByteArrayView data);

// IAC `command` `option`.
QByteArray negotiation(std::uint8_t command, std::uint8_t option);

// IAC SB COM-PORT-OPTION `command` `value` IAC SE, with 0xFF doubled in the value.
QByteArray comPortCommand(std::uint8_t command, QByteArrayView value);

// A four-byte big-endian value, as the baud rate is carried.
QByteArray bigEndian32(std::uint32_t value);
std::uint32_t fromBigEndian32(QByteArrayView bytes);

// Splits a Telnet stream into data and the commands in it, across any
// number of pieces (a command may be cut between two reads).
class StreamReader {
public:
    struct Negotiation {
        std::uint8_t command = 0; // kWill, kWont, kDo or kDont
        std::uint8_t option = 0;
    };

    // The data bytes of `bytes`; the commands found are appended to the lists.
    QByteArray feed(QByteArrayView bytes);

    QList<Negotiation> negotiations;
    QList<QByteArray> subnegotiations; // without IAC SB and IAC SE

private:
    enum class State { Data, Iac, Option, Sub, SubIac };
    // A subnegotiation longer than this is not one we know; it is cut there.
    static constexpr qsizetype kLongestSub = 64;

    State m_state = State::Data;
    std::uint8_t m_command = 0;
    QByteArray m_sub;
};

} // namespace halvane::link::telnet
