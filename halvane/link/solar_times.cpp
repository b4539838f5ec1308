#include "halvane/link/solar_times.h"

#include <cmath>
#include <numbers>

namespace halvane::link {
namespace {

constexpr double kJ2000 = 2451545.0;
constexpr double kDaysPerCentury = 36525.0;
constexpr double kMinutesPerDay = 1440.0;
constexpr int kRefinements = 3;

double rad(double degrees) { return degrees * std::numbers::pi / 180.0; }
double deg(double radians) { return radians * 180.0 / std::numbers::pi; }

// The two quantities the rising and setting need, at one moment.
struct SunPosition {
    double declination = 0;    // degrees
    double equationOfTime = 0; // minutes
};

SunPosition sunPosition(double julianDay)
{
    const double t = (julianDay - kJ2000) / kDaysPerCentury;
    const double meanLongitude = std::fmod(280.46646 + t * (36000.76983 + t * 0.0003032), 360.0);
    const double meanAnomaly = 357.52911 + t * (35999.05029 - 0.0001537 * t);
    const double eccentricity = 0.016708634 - t * (0.000042037 + 0.0000001267 * t);
    const double centre = std::sin(rad(meanAnomaly)) * (1.914602 - t * (0.004817 + 0.000014 * t))
                          + std::sin(rad(2 * meanAnomaly)) * (0.019993 - 0.000101 * t)
                          + std::sin(rad(3 * meanAnomaly)) * 0.000289;
    const double node = 125.04 - 1934.136 * t;
    const double apparentLongitude = meanLongitude + centre - 0.00569 - 0.00478 * std::sin(rad(node));
    const double meanObliquity = 23.0 + (26.0 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60.0) / 60.0;
    const double obliquity = meanObliquity + 0.00256 * std::cos(rad(node));

    SunPosition p;
    p.declination = deg(std::asin(std::sin(rad(obliquity)) * std::sin(rad(apparentLongitude))));
    const double y = std::pow(std::tan(rad(obliquity / 2)), 2);
    const double l = rad(meanLongitude);
    const double m = rad(meanAnomaly);
    p.equationOfTime = 4.0 * deg(y * std::sin(2 * l) - 2 * eccentricity * std::sin(m)
                                 + 4 * eccentricity * y * std::sin(m) * std::cos(2 * l)
                                 - 0.5 * y * y * std::sin(4 * l) - 1.25 * eccentricity * eccentricity * std::sin(2 * m));
    return p;
}

// Julian day of `minutes` after 00:00 UTC of `date`.
double julianDayAt(QDate date, double minutes)
{
    return double(date.toJulianDay()) - 0.5 + minutes / kMinutesPerDay;
}

double noonMinutes(const GeoPlace &place, const SunPosition &sun)
{
    return 720.0 - 4.0 * place.longitude - sun.equationOfTime;
}

// The cosine of the hour angle at which the sun stands at `altitude`;
// outside -1..1 when it never does.
double hourAngleCosine(const GeoPlace &place, const SunPosition &sun, double altitude)
{
    const double lat = rad(place.latitude);
    const double dec = rad(sun.declination);
    return (std::sin(rad(altitude)) - std::sin(lat) * std::sin(dec)) / (std::cos(lat) * std::cos(dec));
}

// One event (rising: sign -1, setting: +1), refined at its own moment; the
// sun's kind of day as seen at that moment when it does not cross.
SunCrossing::Kind refine(const GeoPlace &place, QDate date, double altitude, int sign, double &minutes)
{
    minutes = solarNoon(place, date);
    for (int i = 0; i < kRefinements; ++i) {
        const SunPosition sun = sunPosition(julianDayAt(date, minutes));
        const double c = hourAngleCosine(place, sun, altitude);
        if (c > 1)
            return SunCrossing::Kind::AlwaysBelow;
        if (c < -1)
            return SunCrossing::Kind::AlwaysAbove;
        minutes = noonMinutes(place, sun) + sign * 4.0 * deg(std::acos(c));
    }
    return SunCrossing::Kind::Crosses;
}

} // namespace

double solarNoon(const GeoPlace &place, QDate date)
{
    double noon = 720.0 - 4.0 * place.longitude;
    for (int i = 0; i < 2; ++i)
        noon = noonMinutes(place, sunPosition(julianDayAt(date, noon)));
    return noon;
}

SunCrossing sunCrossing(const GeoPlace &place, QDate date, double altitude)
{
    SunCrossing result;
    const SunCrossing::Kind rising = refine(place, date, altitude, -1, result.rising);
    const SunCrossing::Kind setting = refine(place, date, altitude, +1, result.setting);
    // On the edge of a polar day one end may cross while the other, a few
    // hours later, no longer does: the day counts as one without a crossing.
    if (rising != SunCrossing::Kind::Crosses)
        result.kind = rising;
    else if (setting != SunCrossing::Kind::Crosses)
        result.kind = setting;
    return result;
}

} // namespace halvane::link
