#include "halvane/link/sun_schedule.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace halvane::link {
namespace {

constexpr int kShortestDayMinutes = 2;

// An event in whole minutes after 00:00 UTC of the date, and its level.
struct Event {
    int minutes = 0;
    int level = 0;
};

SunSchedule always(int level, const char *why)
{
    SunSchedule s;
    s.schedule.mode = BrightnessSchedule::Mode::Always;
    s.schedule.alwaysLevel = level;
    s.note = QCoreApplication::translate("halvane::link", why);
    return s;
}

ClockTime clockTimeAt(QDate date, int minutes, const QTimeZone &zone)
{
    const QDateTime utc = QDateTime(date, QTime(0, 0), QTimeZone::utc()).addSecs(qint64(minutes) * 60);
    const QTime local = utc.toTimeZone(zone).time();
    return {local.hour(), local.minute()};
}

} // namespace

SunSchedule sunSchedule(const GeoPlace &place, QDate date, const QTimeZone &zone, const std::array<int, 4> &levels)
{
    const SunCrossing sun = sunCrossing(place, date, kSunriseAltitude);
    if (sun.kind == SunCrossing::Kind::AlwaysAbove)
        return always(levels[1], QT_TRANSLATE_NOOP("halvane::link",
                                                   "The sun does not set on this day: the day's level is kept all day."));
    const int rise = int(std::lround(sun.rising));
    const int set = int(std::lround(sun.setting));
    if (sun.kind == SunCrossing::Kind::AlwaysBelow || set - rise < kShortestDayMinutes)
        return always(levels[3], QT_TRANSLATE_NOOP("halvane::link",
                                                   "The sun does not rise on this day: the night's level is kept all day."));
    SunSchedule result;
    std::array<Event, 4> events{{{0, levels[0]}, {rise + kSunDayMarginMinutes, levels[1]},
                                 {set - kSunDayMarginMinutes, levels[2]}, {0, levels[3]}}};
    const SunCrossing civil = sunCrossing(place, date, kCivilTwilightAltitude);
    if (civil.kind == SunCrossing::Kind::Crosses) {
        events[0].minutes = int(std::lround(civil.rising));
        events[3].minutes = int(std::lround(civil.setting));
    } else {
        events[0].minutes = rise;
        events[3] = {set, levels[0]};
        result.note = QCoreApplication::translate(
            "halvane::link", "The sky stays light all night: dawn and dusk are taken at sunrise and sunset, "
                             "and the night keeps the dawn's level.");
    }
    if (events[1].minutes >= events[2].minutes) {
        const int noon = (rise + set) / 2;
        events[1].minutes = noon;
        events[2].minutes = noon + 1;
        result.note = QCoreApplication::translate(
            "halvane::link", "The day is shorter than an hour: the day's rows are at noon and a minute after.");
    }
    result.schedule.mode = BrightnessSchedule::Mode::Times;
    for (std::size_t i = 0; i < events.size(); ++i)
        result.schedule.rows[i] = {clockTimeAt(date, events[i].minutes, zone), events[i].level};
    // The cycle starts at the earliest clock time (a dusk past midnight comes first).
    std::sort(result.schedule.rows.begin(), result.schedule.rows.end(),
              [](const BrightnessRow &a, const BrightnessRow &b) { return a.start.minutes() < b.start.minutes(); });
    return result;
}

} // namespace halvane::link
