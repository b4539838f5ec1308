#pragma once

#include <QDate>

#include <optional>

namespace halvane::link {

// Where the sun is seen from: degrees north and east (south and west negative).
struct GeoPlace {
    double latitude = 0;
    double longitude = 0;

    bool valid() const { return latitude >= -90 && latitude <= 90 && longitude >= -180 && longitude <= 180; }
};

// When the sun's centre crosses one altitude on one day. The times are
// minutes after 00:00 UTC of the date (they may fall outside 0..1440 far
// from Greenwich). With no crossing the sun stays on one side all day.
struct SunCrossing {
    enum class Kind { Crosses, AlwaysAbove, AlwaysBelow };

    Kind kind = Kind::Crosses;
    double rising = 0;  // minutes after 00:00 UTC; only when the sun crosses
    double setting = 0;
};

// The sun's centre 0.833 degrees below the horizon: sunrise and sunset with
// the refraction and the sun's radius counted in.
inline constexpr double kSunriseAltitude = -0.833;
// Civil dawn and dusk: 6 degrees below the horizon.
inline constexpr double kCivilTwilightAltitude = -6.0;

// The NOAA solar position algorithm (Jean Meeus's low-accuracy series): the
// rising and setting of the day whose local solar noon falls on `date`, each
// recomputed at its own moment. Good to about a minute between the polar circles.
SunCrossing sunCrossing(const GeoPlace &place, QDate date, double altitude);

// Minutes after 00:00 UTC of `date` at which the sun is highest.
double solarNoon(const GeoPlace &place, QDate date);

} // namespace halvane::link
