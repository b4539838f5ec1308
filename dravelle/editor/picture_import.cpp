#include "dravelle/editor/picture_import.h"

#include "common/cross_geometry.h"
#include "common/gif/picture.h"
#include "dravelle/document/animation_store.h"
#include "dravelle/editor/import_frames.h"
#include "dravelle/editor/video_import.h"

#include <QCoreApplication>
#include <QPainter>

namespace dravelle::editor {

using namespace dravelle::document;

namespace {

constexpr int kCorner = common::CrossGeometry::kCorner;

QImage blackSquare(int resolution)
{
    QImage canvas(resolution, resolution, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    return canvas;
}

} // namespace

QRect importRegionRect(ImportRegion region, int r)
{
    switch (region) {
    case ImportRegion::Horizontal:
        return {0, kCorner, r, r - 2 * kCorner};
    case ImportRegion::Vertical:
        return {kCorner, 0, r - 2 * kCorner, r};
    case ImportRegion::Full:
        break;
    }
    return {0, 0, r, r};
}

std::optional<ImportRegion> importRegionByName(const QString &name)
{
    const std::pair<const char *, ImportRegion> names[] = {
        {"full", ImportRegion::Full}, {"horizontal", ImportRegion::Horizontal}, {"vertical", ImportRegion::Vertical}};
    for (auto [text, region] : names)
        if (name.compare(QLatin1String(text), Qt::CaseInsensitive) == 0)
            return region;
    return std::nullopt;
}

void drawImportFrame(QImage &canvas, const common::gif::Picture &picture, int i, const QRect &region)
{
    if (region.isEmpty()) {
        canvas = blackSquare(canvas.width());
        QPainter painter(&canvas);
        picture.drawSingle(painter, canvas.rect());
    } else {
        QPainter painter(&canvas);
        picture.drawFrame(painter, i, region);
    }
}

DotPage firstPagePreview(const common::gif::Picture &picture, const ImportOptions &options)
{
    const int r = options.resolution;
    const bool animation = picture.frameCount() > 1;
    const QRect region = animation ? importRegionRect(options.region, r) : QRect(0, 0, r, r);
    QImage canvas = blackSquare(r);
    drawImportFrame(canvas, picture, 0, animation ? region : QRect());
    int threshold = options.threshold;
    if (options.mode == ThresholdMode::Automatic) {
        Histogram histogram{};
        addToHistogram(histogram, canvas, region);
        threshold = otsuThreshold(histogram, options.threshold);
    }
    return convertedPage(canvas, options.mode, threshold, animation);
}

namespace {

// A GIF's frames, or a single picture as one frame.
class PictureFrames : public ImportFrames {
public:
    PictureFrames(common::gif::Picture picture, int count) : m_picture(std::move(picture)), m_count(count) {}

    int count() const override { return m_count; }
    bool isAnimation() const override { return m_count > 1; }
    int delayMs(int i) const override
    {
        return isAnimation() ? m_picture.frameDelayMs(i) : AnimationStore::kDefaultDelayMs;
    }
    void walk(QImage &canvas, const QRect &region, const std::function<bool(int)> &visit) override
    {
        for (int i = 0; i < m_count; ++i) {
            drawImportFrame(canvas, m_picture, i, isAnimation() ? region : QRect());
            if (!visit(i))
                return;
        }
    }

private:
    common::gif::Picture m_picture;
    int m_count;
};

// The picture's frames up to the page bound (the dialog's picture when it
// holds one, else the file read now); a file that cannot be read gives the
// one black frame the editor shows, and `result` says why. Null when
// `cancel` stopped the reading.
std::unique_ptr<ImportFrames> openPictureFrames(const ImportOptions &options, const std::atomic_bool *cancel,
                                                ImportResult &result)
{
    common::gif::Picture::LoadWatch watch;
    watch.cancel = cancel;
    common::gif::Picture picture =
        options.picture ? *options.picture : common::gif::Picture::fromFile(options.path, watch);
    if (cancel && cancel->load()) {
        result.cancelled = true;
        return nullptr;
    }
    if (picture.isNull()) {
        result.loaded = false;
        result.error = picture.errorString();
    }
    int frames = std::max(1, picture.frameCount());
    const int maxPages = options.maxPages > 0 ? options.maxPages : maxPageCount(options.resolution);
    if (frames > maxPages) {
        result.notice = QCoreApplication::translate("dravelle::editor",
                                                    "The picture has %1 frames: the first %2 were taken, the most "
                                                    "pages an animation of %3 x %3 dots may have.")
                            .arg(frames)
                            .arg(maxPages)
                            .arg(options.resolution);
        frames = maxPages;
    }
    return std::make_unique<PictureFrames>(std::move(picture), frames);
}

} // namespace

ImportResult importPictureFile(const ImportOptions &options, const std::atomic_bool *cancel,
                               const ImportProgress &progress)
{
    ImportResult result;
    const int r = options.resolution;
    std::unique_ptr<ImportFrames> frames;
    if (isVideoPath(options.path)) {
        frames = openVideoFrames(options, result.error, result.notice);
        if (!frames) {
            // As for a picture that cannot be read: the one dark page.
            result.loaded = false;
            frames = std::make_unique<PictureFrames>(common::gif::Picture(), 1);
        }
    } else {
        frames = openPictureFrames(options, cancel, result);
        if (!frames)
            return result;
    }
    const int count = frames->count();
    const bool animation = frames->isAnimation();
    const QRect region = animation ? importRegionRect(options.region, r) : QRect(0, 0, r, r);
    // Automatic looks at every frame first to choose its threshold.
    const int passes = options.mode == ThresholdMode::Automatic ? 2 : 1;
    int threshold = options.threshold;
    for (int pass = 1; pass <= passes; ++pass) {
        Histogram histogram{};
        // The square is not cleared between frames: each frame overdraws the
        // region and the rest of the square stays black.
        QImage canvas = blackSquare(r);
        frames->walk(canvas, region, [&](int i) {
            if (cancel && cancel->load()) {
                result.cancelled = true;
                return false;
            }
            if (pass < passes) {
                addToHistogram(histogram, canvas, region);
            } else {
                result.pages.push_back(convertedPage(canvas, options.mode, threshold, animation));
                result.delays.push_back(frames->delayMs(i));
            }
            if (progress)
                progress((pass - 1) * count + i + 1, passes * count);
            return true;
        });
        if (result.cancelled)
            return result;
        if (pass < passes)
            threshold = otsuThreshold(histogram, options.threshold);
    }
    if (result.pages.empty() && result.loaded) {
        result.loaded = false;
        result.error = QCoreApplication::translate("dravelle::editor", "No frame of the file could be decoded.");
    }
    return result;
}

common::Status openAnimation(document::AnimationStore &store, ImportResult result)
{
    if (result.cancelled)
        return common::Status::failure(QCoreApplication::translate("Dravelle", "The import was cancelled."));
    {
        document::AnimationStore::Step step(store);
        store.newAnimation();
        store.replacePages(std::move(result.pages), std::move(result.delays));
    }
    if (!result.loaded)
        return common::Status::failure(result.error);
    return common::Status::success();
}

} // namespace dravelle::editor
