#pragma once

#include "common/gif/picture.h"
#include "common/status.h"
#include "dravelle/document/animation_store.h"
#include "dravelle/document/dot_page.h"
#include "dravelle/editor/dot_conversion.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

namespace dravelle::editor {

// Open Animation: a GIF (every .crs is one), JPG, BMP or video becomes pages. Each
// frame of an animated GIF is stretched into the chosen region of the R x R
// square, the rest of it black; a single picture (JPG, BMP, one-frame GIF) is
// stretched over the whole square whatever the region. A cross dot's channel is
// on when the pixel's 8-bit value is above the threshold; the corners stay
// outside the cross (or the channels are dithered, or the threshold is chosen
// from the animation's histogram: dot_conversion.h). Delays: 10 x the frame's delay field when it is 5 or more,
// else 100 ms; a single picture gives one page of 200 ms. A video's frames are
// taken as video_import.h says.

enum class ImportRegion { Full, Horizontal, Vertical };

inline constexpr int kDefaultThreshold = 64;

// Full (0, 0, R, R), Horizontal (0, 16, R, R - 32), Vertical (16, 0, R - 32, R).
QRect importRegionRect(ImportRegion region, int resolution);
// "full", "horizontal", "vertical" in any case.
std::optional<ImportRegion> importRegionByName(const QString &name);

struct ImportOptions {
    QString path;
    ImportRegion region = ImportRegion::Full;
    int threshold = kDefaultThreshold;  // 0..255
    int resolution = 48;
    // The most pages taken; 0: document::maxPageCount(resolution).
    int maxPages = 0;
    // Automatic replaces `threshold` by Otsu's threshold over every frame's
    // region, which costs a second pass over the frames.
    ThresholdMode mode = ThresholdMode::Gray;
    // Videos only: the part taken (seconds; an end of 0 is the video's end)
    // and every frameStep-th frame of it.
    double startSeconds = 0;
    double endSeconds = 0;
    int frameStep = 1;
    // The file as already read and checked (the import dialog's picture):
    // then `path` is not read again.
    std::optional<common::gif::Picture> picture = std::nullopt;
};

struct ImportResult {
    std::vector<document::DotPage> pages;
    std::vector<int> delays;
    // The file could not be read as a picture: `pages` is then one dark page
    // of 200 ms, as the editor shows it, and `error` says why.
    bool loaded = true;
    QString error;
    // Stopped by a cancel request: `pages` holds only the frames done so far
    // and should not be used.
    bool cancelled = false;
    // The picture had more frames than an animation may have pages: the
    // first maxPageCount() were taken, and this says so.
    QString notice;
};

// Frame i drawn as the import draws it: into `region` of the canvas for an
// animation (over what the canvas holds), over a fresh black square for a
// single picture (an empty region).
void drawImportFrame(QImage &canvas, const common::gif::Picture &picture, int i, const QRect &region);

// The first page the import would make of a picture already loaded, for the
// import dialog to show before GetAnimations (Automatic takes its threshold
// from the first frame alone).
document::DotPage firstPagePreview(const common::gif::Picture &picture, const ImportOptions &options);

// Called after each page with the number done and the total.
using ImportProgress = std::function<void(int done, int total)>;

// Reads the file and makes its pages. Runs on any thread; touches nothing
// shared but `cancel`, which it checks before each frame. The caller hands a
// finished, not cancelled result to the store on the store's thread with
// AnimationStore::replacePages().
ImportResult importPictureFile(const ImportOptions &options, const std::atomic_bool *cancel = nullptr,
                               const ImportProgress &progress = {});

// Open Animation once the import has finished: a new animation whose pages
// are the import's. A cancelled import leaves the store untouched. A file
// that could not be read still gives the one dark page the editor shows, and
// the status says why it failed.
common::Status openAnimation(document::AnimationStore &store, ImportResult result);

} // namespace dravelle::editor
