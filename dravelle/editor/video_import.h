#pragma once

#include "dravelle/editor/import_frames.h"

#include <QString>

#include <memory>

namespace dravelle::editor {

struct ImportOptions;

// Videos (MP4, WebM, MKV, AVI, MOV, animated WebP and APNG where the libraries
// read them) decoded with FFmpeg's libavformat, libavcodec and libswscale.

// Whether Open Animation takes the file as a video: by its ending, in any case.
bool isVideoPath(const QString &path);
// The endings, for the open dialog's filter: "*.mp4 *.webm ...".
QString videoPatterns();

struct VideoInfo {
    bool readable = false;
    QString error;
    double durationSeconds = 0;
    double frameRate = 0;  // frames a second
    int frameCount = 0;    // as the container says, else duration x rate
};

// What the container says, without decoding a frame.
VideoInfo probeVideo(const QString &path);

// The page delay of every frame taken: step frames of 1 / rate seconds,
// rounded to 10 ms, at least 20 ms (and at most 655,350 ms, the longest a
// GIF frame can be shown).
int videoPageDelayMs(double frameRate, int step);

// The frames between options.startSeconds and options.endSeconds (0: the
// end), every options.frameStep-th of them. The number of pages is worked out
// from the container before anything is decoded; more than the page bound
// (options.maxPages, else document::maxPageCount) are cut, and `notice` says
// so. Nothing when the file cannot be read: `error` says why.
std::unique_ptr<ImportFrames> openVideoFrames(const ImportOptions &options, QString &error, QString &notice);

} // namespace dravelle::editor
