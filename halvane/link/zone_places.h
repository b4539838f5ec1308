#pragma once

#include "halvane/link/solar_times.h"

#include <QList>
#include <QString>

#include <optional>

namespace halvane::link {

// The places of the system's time zone table: for each zone the coordinates
// of its principal city, as zone1970.tab of the tz database gives them
// ("+4852+00220" or "+404251-0740023": degrees and minutes, seconds optional).
struct ZonePlace {
    QString zone; // "Europe/Paris"
    GeoPlace place;
};

// Where Debian's tzdata keeps the table, and the older one that still
// lists the zones zone1970.tab has folded into others (Europe/Oslo).
inline constexpr char kZoneTablePath[] = "/usr/share/zoneinfo/zone1970.tab";
inline constexpr char kOldZoneTablePath[] = "/usr/share/zoneinfo/zone.tab";

// The zones of the table at `path`, sorted by name; lines that do not parse
// are skipped. Empty when the file cannot be read.
QList<ZonePlace> readZonePlaces(const QString &path = QString::fromLatin1(kZoneTablePath));

// "+4852+00220" as degrees; nothing when the text is not of that form.
std::optional<GeoPlace> parseZoneCoordinates(const QString &text);

// The entry of `zone` in `places`, if any.
std::optional<ZonePlace> findZonePlace(const QList<ZonePlace> &places, const QString &zone);

// The place of `zone` from zone1970.tab, else from zone.tab.
std::optional<GeoPlace> placeOfZone(const QString &zone);

} // namespace halvane::link
