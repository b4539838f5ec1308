#pragma once

// The files the desktop benchmarks give the programs: application folders of
// their own, so no setting of the user is read or written.

#include <QString>

namespace bench {

// Halvane's folder with a project of 30 animations of 300 frames (see
// halvane_folder.h), so all fifteen thumbnails play; every port of the search
// leads to no device, so the search ends at once. Returns the project's path.
QString makeHalvaneDesktopFolder(const QString &app);

// Dravelle's folder (64 x 64, no start-up question) with an animation of
// `pages` pages; returns the animation's path.
QString makeDravelleFolder(const QString &app, int pages);

// Halvane's folder with a project of one animation, a 300-frame 240 x 240
// GIF, also written as `gifPath`. Returns the project's path.
QString makeConversionFolder(const QString &app, const QString &gifPath);

} // namespace bench
