// Sunrise, sunset and the brightness rows built from them, against times
// published for the places and dates (timeanddate.com, to the minute).

#include "halvane/link/sun_schedule.h"
#include "halvane/link/zone_places.h"

#include "tests/common/temp_dir.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace halvane::link;
using Kind = SunCrossing::Kind;

namespace {

constexpr GeoPlace kParis{48.8566, 2.3522};
constexpr GeoPlace kHelsinki{60.1699, 24.9384};
constexpr GeoPlace kQuito{-0.2299, -78.5249};
constexpr GeoPlace kTromso{69.6492, 18.9553};
constexpr GeoPlace kTrondheim{63.4305, 10.3951};

// Minutes after local midnight of an event given in minutes after 00:00 UTC.
int localMinutes(QDate date, double utcMinutes, const char *zone)
{
    const QDateTime utc = QDateTime(date, QTime(0, 0), QTimeZone::utc()).addSecs(qint64(utcMinutes * 60));
    const QTime t = utc.toTimeZone(QTimeZone(zone)).time();
    return t.hour() * 60 + t.minute();
}

void expectSun(const GeoPlace &place, QDate date, const char *zone, ClockTime rise, ClockTime set)
{
    const SunCrossing sun = sunCrossing(place, date, kSunriseAltitude);
    ASSERT_EQ(sun.kind, Kind::Crosses);
    EXPECT_NEAR(localMinutes(date, sun.rising, zone), rise.minutes(), 2) << "sunrise " << zone;
    EXPECT_NEAR(localMinutes(date, sun.setting, zone), set.minutes(), 2) << "sunset " << zone;
}

TEST(SunTimes, PublishedSunrisesAndSunsets)
{
    expectSun(kParis, QDate(2024, 6, 21), "Europe/Paris", {5, 47}, {21, 58});
    expectSun(kHelsinki, QDate(2024, 12, 21), "Europe/Helsinki", {9, 24}, {15, 13});
    expectSun(kQuito, QDate(2018, 3, 21), "America/Guayaquil", {6, 18}, {18, 24});
}

TEST(SunTimes, PolarDayAndNightHaveNoCrossing)
{
    EXPECT_EQ(sunCrossing(kTromso, QDate(2024, 6, 21), kSunriseAltitude).kind, Kind::AlwaysAbove);
    EXPECT_EQ(sunCrossing(kTromso, QDate(2024, 12, 21), kSunriseAltitude).kind, Kind::AlwaysBelow);
    EXPECT_EQ(sunCrossing(kTromso, QDate(2024, 12, 21), kCivilTwilightAltitude).kind, Kind::Crosses)
        << "Tromsø has civil twilight around noon in its polar night";
}

TEST(SunSchedule, FourRowsFromDawnToDusk)
{
    const QDate date(2024, 6, 21);
    const QTimeZone paris("Europe/Paris");
    const SunSchedule s = sunSchedule(kParis, date, paris);
    EXPECT_TRUE(s.note.isEmpty());
    ASSERT_EQ(s.schedule.mode, BrightnessSchedule::Mode::Times);
    const SunCrossing sun = sunCrossing(kParis, date, kSunriseAltitude);
    const SunCrossing civil = sunCrossing(kParis, date, kCivilTwilightAltitude);
    const auto &rows = s.schedule.rows;
    EXPECT_NEAR(rows[0].start.minutes(), localMinutes(date, civil.rising, "Europe/Paris"), 1);
    EXPECT_NEAR(rows[1].start.minutes(), localMinutes(date, sun.rising, "Europe/Paris") + 30, 1);
    EXPECT_NEAR(rows[2].start.minutes(), localMinutes(date, sun.setting, "Europe/Paris") - 30, 1);
    EXPECT_NEAR(rows[3].start.minutes(), localMinutes(date, civil.setting, "Europe/Paris"), 1);
    EXPECT_EQ(rows[0].level, 1) << "2 rate";
    EXPECT_EQ(rows[1].level, 3) << "4 rate";
    EXPECT_EQ(rows[2].level, 1) << "2 rate";
    EXPECT_EQ(rows[3].level, 0) << "1 rate";
    EXPECT_TRUE(validateBrightness(s.schedule));

    const SunSchedule chosen = sunSchedule(kParis, date, paris, {0, 1, 2, 3});
    EXPECT_EQ(chosen.schedule.rows[1].level, 1);
    EXPECT_EQ(chosen.schedule.rows[3].level, 3);
}

TEST(SunSchedule, ADuskPastMidnightStartsTheCycle)
{
    // Paris's sun on a clock nine hours ahead: sunset - 30 min falls at about
    // 04:28, dusk at 05:40, dawn at 12:06 and sunrise + 30 min at 13:17, so
    // the evening rows come first, each with its own level.
    const SunSchedule s = sunSchedule(kParis, QDate(2024, 6, 21), QTimeZone("Asia/Tokyo"), {0, 1, 2, 3});
    ASSERT_EQ(s.schedule.mode, BrightnessSchedule::Mode::Times);
    EXPECT_TRUE(validateBrightness(s.schedule)) << "rows rise through the day";
    EXPECT_NEAR(s.schedule.rows[0].start.minutes(), 4 * 60 + 28, 3);
    EXPECT_EQ(s.schedule.rows[0].level, 2) << "sunset - 30 min";
    EXPECT_EQ(s.schedule.rows[1].level, 3) << "dusk";
    EXPECT_EQ(s.schedule.rows[2].level, 0) << "dawn";
    EXPECT_EQ(s.schedule.rows[3].level, 1) << "sunrise + 30 min";
}

TEST(SunSchedule, PolarFallBacksAreStated)
{
    const QTimeZone oslo("Europe/Oslo");
    const SunSchedule day = sunSchedule(kTromso, QDate(2024, 6, 21), oslo, {0, 2, 1, 3});
    EXPECT_EQ(day.schedule.mode, BrightnessSchedule::Mode::Always);
    EXPECT_EQ(day.schedule.alwaysLevel, 2) << "the day row's level";
    EXPECT_FALSE(day.note.isEmpty());

    const SunSchedule night = sunSchedule(kTromso, QDate(2024, 12, 21), oslo, {0, 2, 1, 3});
    EXPECT_EQ(night.schedule.mode, BrightnessSchedule::Mode::Always);
    EXPECT_EQ(night.schedule.alwaysLevel, 3) << "the night row's level";
    EXPECT_FALSE(night.note.isEmpty());
    EXPECT_NE(night.note, day.note);
}

TEST(SunSchedule, WhiteNightKeepsTheDawnLevelAtNight)
{
    const QDate date(2024, 6, 21);
    ASSERT_EQ(sunCrossing(kTrondheim, date, kCivilTwilightAltitude).kind, Kind::AlwaysAbove);
    const SunSchedule s = sunSchedule(kTrondheim, date, QTimeZone("Europe/Oslo"), {1, 3, 2, 0});
    ASSERT_EQ(s.schedule.mode, BrightnessSchedule::Mode::Times);
    EXPECT_FALSE(s.note.isEmpty());
    const SunCrossing sun = sunCrossing(kTrondheim, date, kSunriseAltitude);
    const auto &rows = s.schedule.rows;
    EXPECT_NEAR(rows[0].start.minutes(), localMinutes(date, sun.rising, "Europe/Oslo"), 1);
    EXPECT_NEAR(rows[3].start.minutes(), localMinutes(date, sun.setting, "Europe/Oslo"), 1);
    EXPECT_EQ(rows[0].level, 1);
    EXPECT_EQ(rows[3].level, 1) << "no night level without a night";
    EXPECT_TRUE(validateBrightness(s.schedule));
}

TEST(ZonePlaces, CoordinatesInDegreesMinutesAndSeconds)
{
    const auto paris = parseZoneCoordinates(QStringLiteral("+4852+00220"));
    ASSERT_TRUE(paris);
    EXPECT_NEAR(paris->latitude, 48.8667, 1e-3);
    EXPECT_NEAR(paris->longitude, 2.3333, 1e-3);
    const auto newYork = parseZoneCoordinates(QStringLiteral("+404251-0740023"));
    ASSERT_TRUE(newYork);
    EXPECT_NEAR(newYork->latitude, 40.7142, 1e-3);
    EXPECT_NEAR(newYork->longitude, -74.0064, 1e-3);
    EXPECT_FALSE(parseZoneCoordinates(QStringLiteral("+4852+0022")));
    EXPECT_FALSE(parseZoneCoordinates(QStringLiteral("+404251-07400")));
    EXPECT_FALSE(parseZoneCoordinates(QStringLiteral("+9952+00220")));
}

class ZoneTableTest : public TempDirTest {};

TEST_F(ZoneTableTest, TableLinesAreReadSortedAndDamagedOnesSkipped)
{
    writeFile(QStringLiteral("zone1970.tab"),
              "# tzdb timezone descriptions\n"
              "FI,AX\t+6010+02458\tEurope/Helsinki\n"
              "EC\t-0210-07950\tAmerica/Guayaquil\tEcuador (mainland)\n"
              "XX\tnonsense\tNowhere/Town\n"
              "FR,MC\t+4852+00220\tEurope/Paris\n");
    const QList<ZonePlace> places = readZonePlaces(path(QStringLiteral("zone1970.tab")));
    ASSERT_EQ(places.size(), 3);
    EXPECT_EQ(places[0].zone, QStringLiteral("America/Guayaquil"));
    EXPECT_NEAR(places[0].place.latitude, -2.1667, 1e-3);
    EXPECT_EQ(places[2].zone, QStringLiteral("Europe/Paris"));
    EXPECT_FALSE(findZonePlace(places, QStringLiteral("Nowhere/Town")));
    EXPECT_TRUE(readZonePlaces(path(QStringLiteral("missing.tab"))).isEmpty());
}

TEST(ZonePlaces, SystemTableNamesParisAndTheFoldedOslo)
{
    EXPECT_TRUE(placeOfZone(QStringLiteral("Europe/Paris")));
    const auto oslo = placeOfZone(QStringLiteral("Europe/Oslo"));
    ASSERT_TRUE(oslo) << "zone.tab still lists the zones zone1970.tab folds";
    EXPECT_NEAR(oslo->latitude, 59.9, 0.1);
}

} // namespace
