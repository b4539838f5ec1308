#pragma once

#include "halvane/settings/halvane_config.h"

#include "common/status.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

namespace halvane::settings {

inline constexpr char kSectionCrosses[] = "CROSSES";

// One cross of a chain that a send reaches at once: its name, the port it
// hangs on, its four address bytes and its side (48 or 64).
struct CrossListEntry {
    QString name;
    int port = 1;
    CrossAddress address{0xFF, 0xFF, 0xFF, 0xEF};
    int side = 48;

    // "FFFFFFEF"
    QString addressText() const;
};

// The crosses of section CROSSES of Halvane.ini, one key each, CROSS1,
// CROSS2, ... in order: "NAME|PORT|ADDRESS|SIZE" (COM number, eight
// hexadecimal digits, 48 or 64). The list ends at the first absent or empty
// key; a line that does not read as a cross is skipped and named in `problems`
// (when given), so one hand-edited mistake never hides the others.
QList<CrossListEntry> readCrossList(const QString &iniPath, QStringList *problems = nullptr);

// Writes the whole list: CROSS1..CROSSn, then an empty key ends it where the
// list was longer before.
common::Status writeCrossList(const QString &iniPath, const QList<CrossListEntry> &crosses);

// The checks a new or edited cross passes before it is stored. `others` are
// the crosses it joins (a name is unique among them, case ignored).
struct CrossListRules {
    Q_DECLARE_TR_FUNCTIONS(CrossListRules)
public:
    static common::Status checkName(const QString &name, const QList<CrossListEntry> &others);
    static common::Status checkPort(int port);
    static common::Status checkSide(int side);
    // Eight hexadecimal digits to the four bytes.
    static common::Status parseAddress(const QString &text, CrossAddress *address);
};

// A cross from its four fields as typed or stored (name, port number,
// address, size), checked as a cross joining `others`.
common::Status parseCross(const QStringList &fields, const QList<CrossListEntry> &others, CrossListEntry *cross);

// Adds `cross` at the end after the checks, or says why not.
common::Status addCross(const QString &iniPath, const CrossListEntry &cross);
// Removes the cross named `name` (case ignored), or says there is none.
common::Status removeCross(const QString &iniPath, const QString &name);

// The index of the cross named `name` in `crosses` (case ignored), or -1.
int findCross(const QList<CrossListEntry> &crosses, const QString &name);

} // namespace halvane::settings
