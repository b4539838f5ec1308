#include "halvane/link/telnet_codec.h"

#include <initializer_list>

namespace halvane::link::telnet {

namespace {
QByteArray bytes(std::initializer_list<std::uint8_t> values)
{
    QByteArray out;
    for (const std::uint8_t v : values)
        out.append(char(v));
    return out;
}
} // namespace

QByteArray escape(QByteArrayView data)
{
    QByteArray out;
    out.reserve(data.size() + data.size() / 16);
    for (const char c : data) {
        out.append(c);
        if (std::uint8_t(c) == kIac)
            out.append(c);
    }
    return out;
}

QByteArray negotiation(std::uint8_t command, std::uint8_t option)
{
    return bytes({kIac, command, option});
}

QByteArray comPortCommand(std::uint8_t command, QByteArrayView value)
{
    return bytes({kIac, kSb, kOptionComPort, command}) + escape(value) + bytes({kIac, kSe});
}

QByteArray bigEndian32(std::uint32_t value)
{
    return bytes({std::uint8_t(value >> 24), std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value)});
}

std::uint32_t fromBigEndian32(QByteArrayView bytes)
{
    std::uint32_t value = 0;
    for (qsizetype i = 0; i < 4 && i < bytes.size(); ++i)
        value = (value << 8) | std::uint8_t(bytes[i]);
    return value;
}

QByteArray StreamReader::feed(QByteArrayView bytes)
{
    QByteArray data;
    for (const char c : bytes) {
        const auto b = std::uint8_t(c);
        switch (m_state) {
        case State::Data:
            if (b == kIac)
                m_state = State::Iac;
            else
                data.append(c);
            break;
        case State::Iac:
            m_state = State::Data;
            if (b == kIac) {
                data.append(c);
            } else if (b >= kWill && b <= kDont) {
                m_command = b;
                m_state = State::Option;
            } else if (b == kSb) {
                m_sub.clear();
                m_state = State::Sub;
            } // anything else (NOP, go ahead, ...) carries nothing for us
            break;
        case State::Option:
            negotiations.append({m_command, b});
            m_state = State::Data;
            break;
        case State::Sub:
            if (b == kIac)
                m_state = State::SubIac;
            else if (m_sub.size() < kLongestSub)
                m_sub.append(c);
            break;
        case State::SubIac:
            if (b == kIac) {
                if (m_sub.size() < kLongestSub)
                    m_sub.append(c);
                m_state = State::Sub;
            } else {
                if (b == kSe)
                    subnegotiations.append(m_sub);
                m_state = State::Data;
            }
            break;
        }
    }
    return data;
}

} // namespace halvane::link::telnet
