#include "halvane/settings/cross_list.h"

#include "halvane/settings/address_book.h"

#include "common/profile.h"

namespace halvane::settings {
namespace {

constexpr int kMaxCrosses = 256;
constexpr int kMaxPort = 999;
constexpr int kValueSize = 512;
constexpr QChar kSeparator = QLatin1Char('|');

QString crossKey(int number)
{
    return QStringLiteral("CROSS%1").arg(number);
}

QString readKey(const QString &iniPath, int number)
{
    return common::GetPrivateProfileStringA(QString::fromLatin1(kSectionCrosses), crossKey(number), {},
                                            kValueSize, iniPath);
}

QString lineOf(const CrossListEntry &cross)
{
    return QStringList{cross.name, QString::number(cross.port), cross.addressText(), QString::number(cross.side)}
        .join(kSeparator);
}

} // namespace

QString CrossListEntry::addressText() const
{
    QString text;
    for (const std::uint8_t byte : address)
        text += addressByteToText(byte);
    return text;
}

common::Status parseCross(const QStringList &fields, const QList<CrossListEntry> &others, CrossListEntry *cross)
{
    if (fields.size() != 4)
        return common::Status::failure(CrossListRules::tr("NAME|PORT|ADDRESS|SIZE expected"));
    cross->name = fields[0].trimmed();
    bool portOk = false;
    bool sideOk = false;
    cross->port = fields[1].trimmed().toInt(&portOk);
    cross->side = fields[3].trimmed().toInt(&sideOk);
    for (const common::Status &s : {CrossListRules::checkName(cross->name, others),
                                    CrossListRules::checkPort(portOk ? cross->port : 0),
                                    CrossListRules::checkSide(sideOk ? cross->side : 0)})
        if (!s)
            return s;
    return CrossListRules::parseAddress(fields[2].trimmed(), &cross->address);
}

QList<CrossListEntry> readCrossList(const QString &iniPath, QStringList *problems)
{
    QList<CrossListEntry> crosses;
    for (int number = 1; number <= kMaxCrosses; ++number) {
        const QString line = readKey(iniPath, number);
        if (line.isEmpty())
            break;
        CrossListEntry cross;
        const common::Status s = parseCross(line.split(kSeparator), crosses, &cross);
        if (s)
            crosses.append(cross);
        else if (problems)
            problems->append(QStringLiteral("%1: %2").arg(crossKey(number), s.message));
    }
    return crosses;
}

common::Status writeCrossList(const QString &iniPath, const QList<CrossListEntry> &crosses)
{
    const QString section = QString::fromLatin1(kSectionCrosses);
    int number = 1;
    for (const CrossListEntry &cross : crosses) {
        if (const common::Status s = common::WritePrivateProfileStringA(section, crossKey(number++), lineOf(cross), iniPath); !s)
            return s;
    }
    // Empty the keys a longer list left behind (the first empty one ends it).
    for (; number <= kMaxCrosses && !readKey(iniPath, number).isEmpty(); ++number) {
        if (const common::Status s = common::WritePrivateProfileStringA(section, crossKey(number), {}, iniPath); !s)
            return s;
    }
    return common::Status::success();
}

common::Status CrossListRules::checkName(const QString &name, const QList<CrossListEntry> &others)
{
    if (name.trimmed().isEmpty() || name != name.trimmed())
        return common::Status::failure(tr("A cross needs a name without spaces around it."));
    if (name.contains(kSeparator) || name.contains(QLatin1Char(',')))
        return common::Status::failure(tr("A cross's name cannot contain \"|\" or \",\"."));
    if (findCross(others, name) >= 0)
        return common::Status::failure(tr("There is already a cross named %1.").arg(name));
    return common::Status::success();
}

common::Status CrossListRules::checkPort(int port)
{
    if (port < 1 || port > kMaxPort)
        return common::Status::failure(tr("The port must be a number from 1 to %1.").arg(kMaxPort));
    return common::Status::success();
}

common::Status CrossListRules::checkSide(int side)
{
    if (side != common::CrossGeometry::kSmallSide && side != common::CrossGeometry::kLargeSide)
        return common::Status::failure(tr("The size must be 48 or 64."));
    return common::Status::success();
}

common::Status CrossListRules::parseAddress(const QString &text, CrossAddress *address)
{
    if (!isCompleteAddress(text))
        return common::Status::failure(tr("The address must be eight hexadecimal digits."));
    for (int part = 0; part < 4; ++part)
        (*address)[std::size_t(part)] = addressTextToByte(text.mid(part * 2, 2));
    return common::Status::success();
}

common::Status addCross(const QString &iniPath, const CrossListEntry &cross)
{
    QList<CrossListEntry> crosses = readCrossList(iniPath);
    if (crosses.size() >= kMaxCrosses)
        return common::Status::failure(CrossListRules::tr("The list holds at most %1 crosses.").arg(kMaxCrosses));
    for (const common::Status &s : {CrossListRules::checkName(cross.name, crosses), CrossListRules::checkPort(cross.port),
                                    CrossListRules::checkSide(cross.side)})
        if (!s)
            return s;
    crosses.append(cross);
    return writeCrossList(iniPath, crosses);
}

common::Status removeCross(const QString &iniPath, const QString &name)
{
    QList<CrossListEntry> crosses = readCrossList(iniPath);
    const int index = findCross(crosses, name);
    if (index < 0)
        return common::Status::failure(CrossListRules::tr("There is no cross named %1.").arg(name));
    crosses.removeAt(index);
    return writeCrossList(iniPath, crosses);
}

int findCross(const QList<CrossListEntry> &crosses, const QString &name)
{
    for (int i = 0; i < crosses.size(); ++i)
        if (crosses[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace halvane::settings
