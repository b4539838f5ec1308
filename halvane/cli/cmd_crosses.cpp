#include "halvane/cli/commands.h"

#include "halvane/settings/cross_list.h"

// `crosses`: the list of crosses a send reaches at once (section CROSSES of
// Halvane.ini).

namespace halvane::cli {

const char kCrossesUsage[] =
    "list | add NAME --port N [--address HEX8] [--size 48|64] | remove NAME: the crosses of send --all";

namespace {

constexpr int kUsage = 2;

int usage()
{
    return fail(QStringLiteral("usage: halvane-cli crosses %1").arg(QLatin1String(kCrossesUsage)), kUsage);
}

int list(const QString &ini)
{
    QStringList problems;
    const QList<settings::CrossListEntry> crosses = settings::readCrossList(ini, &problems);
    for (const QString &problem : problems)
        err() << "halvane-cli: warning: skipped " << problem << "\n";
    err().flush();
    for (const settings::CrossListEntry &cross : crosses)
        out() << cross.name.leftJustified(16) << " " << QStringLiteral("COM%1").arg(cross.port).leftJustified(6) << " "
              << cross.addressText() << "  " << cross.side << "\n";
    out().flush();
    return 0;
}

// The number `text` stands for, or `fallback` when it is empty; -1 when it is
// not a number.
int numberOr(const QString &text, int fallback)
{
    if (text.isEmpty())
        return fallback;
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok ? n : -1;
}

int add(const QString &ini, const Arguments &parsed)
{
    if (parsed.positional.size() != 2 || !parsed.has(QStringLiteral("--port")))
        return usage();
    settings::CrossListEntry cross;
    cross.name = parsed.positional[1];
    cross.port = numberOr(parsed.value(QStringLiteral("--port")), -1);
    cross.side = numberOr(parsed.value(QStringLiteral("--size")), cross.side);
    if (parsed.has(QStringLiteral("--address"))) {
        const common::Status s = settings::CrossListRules::parseAddress(parsed.value(QStringLiteral("--address")), &cross.address);
        if (!s)
            return fail(s.message, kUsage);
    }
    const common::Status added = settings::addCross(ini, cross);
    return added ? 0 : fail(added.message, kUsage);
}

} // namespace

int runCrosses(const Arguments &parsed)
{
    const QStringList &args = parsed.positional;
    const QString ini = settings::halvaneIniPath();
    const QString verb = args.value(0);
    if (verb == QLatin1String("list") && args.size() == 1)
        return list(ini);
    if (verb == QLatin1String("add"))
        return add(ini, parsed);
    if (verb == QLatin1String("remove") && args.size() == 2) {
        const common::Status removed = settings::removeCross(ini, args[1]);
        return removed ? 0 : fail(removed.message, kUsage);
    }
    return usage();
}

} // namespace halvane::cli
