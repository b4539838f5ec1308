#include "halvane/link/zone_places.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace halvane::link {
namespace {

// "+DDMM[SS]" or "+DDDMM[SS]" as degrees.
double sexagesimal(const QString &sign, const QString &digits, int degreeDigits)
{
    const double degrees = digits.left(degreeDigits).toInt();
    const double minutes = digits.mid(degreeDigits, 2).toInt();
    const double seconds = digits.size() > degreeDigits + 2 ? digits.mid(degreeDigits + 2, 2).toInt() : 0;
    const double value = degrees + minutes / 60.0 + seconds / 3600.0;
    return sign == QLatin1String("-") ? -value : value;
}

} // namespace

std::optional<GeoPlace> parseZoneCoordinates(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^([+-])(\\d{4}|\\d{6})([+-])(\\d{5}|\\d{7})$"));
    const QRegularExpressionMatch m = pattern.match(text);
    // Both halves have seconds or neither does.
    if (!m.hasMatch() || (m.captured(2).size() == 6) != (m.captured(4).size() == 7))
        return std::nullopt;
    const GeoPlace place{sexagesimal(m.captured(1), m.captured(2), 2),
                         sexagesimal(m.captured(3), m.captured(4), 3)};
    return place.valid() ? std::optional(place) : std::nullopt;
}

QList<ZonePlace> readZonePlaces(const QString &path)
{
    QList<ZonePlace> places;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return places;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        const auto place = parseZoneCoordinates(fields.value(1));
        if (fields.size() >= 3 && place && !fields.at(2).isEmpty())
            places.append({fields.at(2), *place});
    }
    std::sort(places.begin(), places.end(), [](const ZonePlace &a, const ZonePlace &b) { return a.zone < b.zone; });
    return places;
}

std::optional<ZonePlace> findZonePlace(const QList<ZonePlace> &places, const QString &zone)
{
    const auto it = std::find_if(places.begin(), places.end(), [&](const ZonePlace &p) { return p.zone == zone; });
    return it == places.end() ? std::nullopt : std::optional(*it);
}

std::optional<GeoPlace> placeOfZone(const QString &zone)
{
    for (const char *table : {kZoneTablePath, kOldZoneTablePath})
        if (const auto found = findZonePlace(readZonePlaces(QString::fromLatin1(table)), zone))
            return found->place;
    return std::nullopt;
}

} // namespace halvane::link
