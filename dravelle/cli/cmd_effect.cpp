#include "dravelle/cli/commands.h"

#include "dravelle/document/animation_store.h"
#include "dravelle/editor/effects.h"

namespace dravelle::cli {

namespace {

using editor::EffectParameters;

// The whole-number options and their ranges.
struct IntOption {
    const char *name;
    int min;
    int max;
    int EffectParameters::*field;
};

constexpr IntOption kIntOptions[] = {
    {"--density", 1, EffectParameters::kMaxDensity, &EffectParameters::density},
    {"--speed", 1, EffectParameters::kMaxSpeed, &EffectParameters::speed},
    {"--steps", 2, EffectParameters::kMaxSteps, &EffectParameters::steps},
    {"--turns", 1, EffectParameters::kMaxTurns, &EffectParameters::turns},
};

// --direction: left, right, up or down for Scroll Picture, clockwise or
// anticlockwise for Spiral.
common::Status parseDirection(const QString &text, EffectParameters &p)
{
    if (text.compare(QLatin1String("clockwise"), Qt::CaseInsensitive) == 0)
        p.clockwise = true;
    else if (text.compare(QLatin1String("anticlockwise"), Qt::CaseInsensitive) == 0)
        p.clockwise = false;
    else if (const auto direction = editor::scrollDirectionByName(text))
        p.direction = *direction;
    else
        return common::Status::failure(
            QStringLiteral("--direction must be left, right, up, down, clockwise or anticlockwise"));
    return common::Status::success();
}

common::Status parseParameters(const Arguments &parsed, EffectParameters &p)
{
    for (const IntOption &option : kIntOptions) {
        const QString name = QString::fromLatin1(option.name);
        if (!parsed.has(name))
            continue;
        if (const common::Status s = parseInt(parsed.value(name), name, option.min, option.max, p.*option.field); !s)
            return s;
    }
    if (parsed.has(QStringLiteral("--seed"))) {
        int seed = 0;
        if (const common::Status s =
                parseInt(parsed.value(QStringLiteral("--seed")), QStringLiteral("--seed"), 0, 1 << 30, seed);
            !s)
            return s;
        p.seed = unsigned(seed);
    }
    if (parsed.has(QStringLiteral("--direction")))
        return parseDirection(parsed.value(QStringLiteral("--direction")), p);
    return common::Status::success();
}

} // namespace

// `effect NAME [--param value ...] -o OUT`: one of the ready-made effects.
// Scroll Picture scrolls the first page of --picture FILE (a picture or an
// animation, read as Open Animation reads it).
int runEffect(const Arguments &parsed)
{
    int resolution = 48;
    if (const int status = parseCommand(parsed, 1, true, resolution))
        return status;
    const auto effect = editor::effectByName(parsed.positional.at(0));
    if (!effect)
        return fail(QStringLiteral("unknown effect '%1' (twinkle, rain, pulse, heartbeat, spiral, scroll)")
                        .arg(parsed.positional.at(0)),
                    kExitUsage);
    EffectParameters parameters;
    if (const common::Status s = parseParameters(parsed, parameters); !s)
        return fail(s.message, kExitUsage);
    document::AnimationStore store(resolution);
    if (parsed.has(QStringLiteral("--picture"))) {
        if (const common::Status s = loadAnimation(store, parsed.value(QStringLiteral("--picture"))); !s)
            return fail(s.message, kExitFile);
        parameters.picture = store.page(1);
    }
    editor::applyEffect(store, *effect, parameters);
    return saveTo(store, parsed);
}

} // namespace dravelle::cli
