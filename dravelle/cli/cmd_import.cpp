#include "dravelle/cli/commands.h"

#include "dravelle/document/animation_store.h"

#include <cmath>

namespace dravelle::cli {

namespace {

// A number of seconds, 0 or more.
common::Status parseSeconds(const Arguments &parsed, const QString &name, double &seconds)
{
    if (!parsed.has(name))
        return common::Status::success();
    bool ok = false;
    seconds = parsed.value(name).toDouble(&ok);
    if (!ok || seconds < 0 || !std::isfinite(seconds))
        return common::Status::failure(QStringLiteral("%1 must be a number of seconds").arg(name));
    return common::Status::success();
}

// --start S --end S --step N: the part of a video taken.
common::Status parseVideoPart(const Arguments &parsed, editor::ImportOptions &options)
{
    if (const common::Status s = parseSeconds(parsed, QStringLiteral("--start"), options.startSeconds); !s)
        return s;
    if (const common::Status s = parseSeconds(parsed, QStringLiteral("--end"), options.endSeconds); !s)
        return s;
    if (!parsed.has(QStringLiteral("--step")))
        return common::Status::success();
    return parseInt(parsed.value(QStringLiteral("--step")), QStringLiteral("--step"), 1, 1000, options.frameStep);
}

} // namespace

// `import IN -o OUT`: Open Animation with the import dialog's region and
// threshold ("Gray:", or --threshold auto|dither|N); for a video the part
// taken.
int runImport(const Arguments &parsed)
{
    int resolution = 48;
    if (const int status = parseCommand(parsed, 1, true, resolution))
        return status;
    editor::ImportOptions options;
    options.path = parsed.positional.at(0);
    options.resolution = resolution;
    if (parsed.has(QStringLiteral("--region"))) {
        const auto region = editor::importRegionByName(parsed.value(QStringLiteral("--region")));
        if (!region)
            return fail(QStringLiteral("--region must be full, horizontal or vertical"), kExitUsage);
        options.region = *region;
    }
    if (parsed.has(QStringLiteral("--gray"))) {
        const common::Status s =
            parseInt(parsed.value(QStringLiteral("--gray")), QStringLiteral("--gray"), 0, 255, options.threshold);
        if (!s)
            return fail(s.message, kExitUsage);
    }
    if (parsed.has(QStringLiteral("--threshold"))) {
        const auto choice = editor::thresholdByName(parsed.value(QStringLiteral("--threshold")));
        if (!choice)
            return fail(QStringLiteral("--threshold must be auto, dither or a number from 0 to 255"), kExitUsage);
        options.mode = choice->mode;
        if (choice->mode == editor::ThresholdMode::Gray)
            options.threshold = choice->threshold;
    }
    if (const common::Status s = parseVideoPart(parsed, options); !s)
        return fail(s.message, kExitUsage);
    document::AnimationStore store(resolution);
    if (const common::Status s = loadAnimation(store, options); !s)
        return fail(s.message, kExitFile);
    return saveTo(store, parsed);
}

} // namespace dravelle::cli
