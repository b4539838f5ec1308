#pragma once

// The application folder of Halvane's window benchmarks: a play project of 30
// entries.

#include "bench/bench_support.h"
#include "halvane/project/play_project.h"

#include <QDir>
#include <QFile>
#include <QStringList>

// What the first group of the project holds.
enum class FirstGroup {
    Mixed,          // animations, the four data messages and three texts, as users mix them
    AllAnimations,  // fifteen animations: every thumbnail plays
};

// Fills the folder `app` (ending with '/') with Halvane.ini and a project of
// 30 entries, animations of `frames` pages and 48 x 48 dots (23 of them with
// a mixed first group, else 30). Returns the project's path. `extraIni` is
// appended to Halvane.ini.
inline QString makeHalvaneFolder(const QString &app, int frames, FirstGroup first = FirstGroup::Mixed,
                                 const QByteArray &extraIni = {})
{
    constexpr int kSide = 48;
    constexpr int kEntries = 30;
    QDir(app).mkpath(QStringLiteral("animations"));
    QFile ini(app + QStringLiteral("Halvane.ini"));
    if (ini.open(QIODevice::WriteOnly))
        ini.write("[BOOT]\nCROSSSTYLE=0\n[FONT]\nFONTNUM=1\nFONT1=Liberation Sans\n" + extraIni);
    ini.close();
    const QStringList messages = first == FirstGroup::Mixed
                                     ? QStringList{"Hour", "Text1", "Date", "Text2", "Temperature", "Text3", "Humidity"}
                                     : QStringList{};
    QStringList names;
    for (int i = 0; i < kEntries - int(messages.size()); ++i) {
        names << QStringLiteral("a%1.crs").arg(i, 2, 10, QLatin1Char('0'));
        writeRunningDotAnimation(app + QStringLiteral("animations/") + names.back(), kSide, 100, i, frames);
    }
    halvane::project::PlayProject project(halvane::project::AnimationLibrary(app + QStringLiteral("animations/")));
    (void)project.newProject(0);
    for (int i = 0; i < 8; ++i)
        (void)project.appendToPlayList(names[i]);
    for (int t = 0; t < 3; ++t)
        (void)project.setText(t, QStringLiteral("Open every day"));
    for (const QString &message : messages)
        (void)project.appendToPlayList(message);
    for (qsizetype i = 8; i < names.size(); ++i)
        (void)project.appendToPlayList(names[i]);
    const QString path = app + QStringLiteral("bench.plst");
    (void)project.saveAs(path);
    return path;
}
