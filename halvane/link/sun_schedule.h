#pragma once

#include "halvane/link/settings_codec.h"
#include "halvane/link/solar_times.h"

#include <QDate>
#include <QString>
#include <QTimeZone>

#include <array>

namespace halvane::link {

// A brightness schedule that follows the sun: four rows at civil dawn,
// sunrise plus 30 minutes, sunset minus 30 minutes and civil dusk, at the
// clock time of `zone` (the cross's clock keeps the computer's local time).
//
// The rows are sorted by clock time, so a dusk after midnight comes first
// with its level; the schedule is a daily cycle, so nothing changes for the
// cross. Where the sun does not do all four, a stated fall-back is used and
// `note` says which:
//  - the sun stays up all day: always the level of the day row;
//  - the sun stays down all day (or is up less than two minutes): always
//    the level of the night row;
//  - the sky never gets darker than civil twilight (white nights): dawn and
//    dusk are taken at sunrise and sunset, and the night keeps the dawn's level;
//  - the day is shorter than an hour: the day rows are at solar noon and a
//    minute after.

// "2 rate", "4 rate", "2 rate", "1 rate" as list positions.
inline constexpr std::array<int, 4> kSunDefaultLevels{1, 3, 1, 0};
// The minutes between sunrise and the day's level, and the day's level and sunset.
inline constexpr int kSunDayMarginMinutes = 30;

struct SunSchedule {
    BrightnessSchedule schedule;
    QString note; // the fall-back used, in the user's words; empty when the four rows stand
};

SunSchedule sunSchedule(const GeoPlace &place, QDate date, const QTimeZone &zone,
                        const std::array<int, 4> &levels = kSunDefaultLevels);

} // namespace halvane::link
