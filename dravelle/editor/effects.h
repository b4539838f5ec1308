#pragma once

#include "dravelle/document/animation_store.h"
#include "dravelle/document/dot_page.h"

#include <QString>

#include <optional>
#include <vector>

namespace dravelle::editor {

// The ready-made effects of Template > Effects... and `dravelle-cli effect`:
// moving animations made from a few parameters, the same pages for the same
// parameters on every machine (their randomness is a seeded generator of our
// own). Each replaces the animation like a template, in one undoable step.
enum class Effect { Twinkle, Rain, Pulse, Heartbeat, Spiral, ScrollPicture };

inline constexpr Effect kEffects[] = {Effect::Twinkle, Effect::Rain,   Effect::Pulse,
                                      Effect::Heartbeat, Effect::Spiral, Effect::ScrollPicture};

enum class ScrollDirection { Left, Right, Up, Down };

// Every effect's parameters; each effect reads only its own.
struct EffectParameters {
    static constexpr int kMaxDensity = 100;
    static constexpr int kMaxSpeed = 4;
    static constexpr int kMaxSteps = 32;
    static constexpr int kMaxTurns = 4;

    // Twinkle: stars over the loop, in percent of the cross dots; Rain: the
    // share of columns with a drop, in percent. 1..100.
    int density = 10;
    unsigned seed = 1;                // Twinkle, Rain
    int speed = 1;                    // Rain: dots a drop falls per page, 1..4
    int steps = 12;                   // Pulse: pages to breathe in (as many out), 2..32
    int turns = 1;                    // Spiral: windings of the arm, 1..4
    bool clockwise = true;            // Spiral
    ScrollDirection direction = ScrollDirection::Left;  // Scroll Picture
    // Scroll Picture: the page scrolled (a picture made into dots, or the
    // current page); an empty one scrolls a dark page.
    document::DotPage picture;
};

// "twinkle", "rain", "pulse", "heartbeat", "spiral", "scroll" in any case.
std::optional<Effect> effectByName(const QString &name);
QString effectName(Effect effect);
// "left", "right", "up", "down" in any case.
std::optional<ScrollDirection> scrollDirectionByName(const QString &name);

// Pages at R = 48 / 64: Twinkle 24 / 24, Rain 48 / 64 (a drop falls R rows
// in R / speed pages and the loop closes after R pages), Pulse 2 x steps,
// Heartbeat 7, Spiral 24, Scroll Picture 48 / 64 (one dot per page, wrapping).
int effectPageCount(Effect effect, const EffectParameters &parameters, int resolution);

struct EffectAnimation {
    std::vector<document::DotPage> pages;
    std::vector<int> delays;
};

// The effect's pages (white dots; Scroll Picture keeps the picture's colours)
// and delays. Out-of-range parameters are brought into their ranges.
EffectAnimation effectAnimation(Effect effect, EffectParameters parameters, int resolution);

// Replaces the animation with the effect, as a template does: the store is
// reset and page 1 becomes current; one undo step.
void applyEffect(document::AnimationStore &store, Effect effect, const EffectParameters &parameters);

} // namespace dravelle::editor
