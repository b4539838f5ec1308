#pragma once

#include "tools/cross-sim/line_cross.h"

namespace cross_sim {

// A virtual cross on a pseudo-terminal: the host opens the terminal's device
// (or a link to it) like a serial port. The line's rate is the one the host
// set on its side of the terminal.
class PtyCross : public LineCross {
public:
    explicit PtyCross(CrossConfig config = {});
    ~PtyCross() override; // stops and removes the link

    // Opens the terminal, links `linkPath` to it (when given) and starts answering.
    common::Status start(const QString &linkPath = {});
    void stop();

    // The terminal device the host opens, e.g. /dev/pts/3.
    QString devicePath() const { return m_devicePath; }

protected:
    void serviceLine() override;
    int lineBaud() const override;
    qint64 writeLine(const QByteArray &bytes) override;

private:
    int m_master = -1;
    int m_slave = -1; // held open so the terminal never hangs up between hosts
    QString m_devicePath;
    QString m_linkPath;
};

} // namespace cross_sim
