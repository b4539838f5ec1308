#include "dravelle/editor/effects.h"

#include "dravelle/editor/templates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace dravelle::editor {

using namespace dravelle::document;

namespace {

constexpr int kLoopPages = 24;  // Twinkle and Spiral
constexpr int kHeartbeatSizes[] = {0, 1, 2, 1, 2, 1, 0};
constexpr int kHeartbeatDelays[] = {300, 80, 120, 80, 120, 80, 600};

struct EffectInfo {
    Effect effect;
    const char *name;
    int delayMs;  // of every page (Heartbeat has its own)
};

constexpr std::array<EffectInfo, 6> kInfo{{{Effect::Twinkle, "twinkle", 100},
                                           {Effect::Rain, "rain", 60},
                                           {Effect::Pulse, "pulse", 60},
                                           {Effect::Heartbeat, "heartbeat", 0},
                                           {Effect::Spiral, "spiral", 80},
                                           {Effect::ScrollPicture, "scroll", 60}}};

// SplitMix64: the same numbers from the same seed everywhere, unlike the
// distributions of the standard library.
class Random {
public:
    explicit Random(unsigned seed) : m_state(seed) {}
    int below(int n)
    {
        m_state += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = m_state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return int((z ^ (z >> 31)) % std::uint64_t(n));
    }

private:
    std::uint64_t m_state;
};

// Where dot (x, y)'s middle lies from the centre of the square, which is on
// the grid line between the two middle dots.
struct FromCentre {
    double dx;
    double dy;
};

FromCentre fromCentre(int x, int y, int r)
{
    return {x + 0.5 - r / 2.0, y + 0.5 - r / 2.0};
}

// A page whose cross dots are white where lit(x, y).
template <typename Lit>
DotPage whitePage(int r, Lit lit)
{
    DotPage page = DotPage::crossMask(r);
    for (int y = 0; y < r; ++y)
        for (int x = 0; x < r; ++x)
            if (lit(x, y))
                page.setColourAt(x + y * r, kColourWhite);
    return page;
}

// Stars at random cross dots and pages: each shows a dot, then a small plus,
// then the dot again.
std::vector<DotPage> twinkle(const EffectParameters &p, int r)
{
    const DotPage mask = DotPage::crossMask(r);
    std::vector<int> dots;
    for (int i = 0; i < mask.dotCount(); ++i)
        if (mask.isCrossDot(i))
            dots.push_back(i);
    Random random(p.seed);
    std::vector<DotPage> pages(kLoopPages, mask);
    const int stars = std::max(1, int(dots.size()) * p.density / 100);
    for (int s = 0; s < stars; ++s) {
        const int dot = dots[std::size_t(random.below(int(dots.size())))];
        const int born = random.below(kLoopPages);
        const int x = dot % r;
        const int y = dot / r;
        for (int age = 0; age < 3; ++age) {
            DotPage &page = pages[std::size_t((born + age) % kLoopPages)];
            page.setColourAt(dot, kColourWhite);
            if (age != 1)
                continue;
            for (QPoint n : {QPoint(x + 1, y), QPoint(x - 1, y), QPoint(x, y + 1), QPoint(x, y - 1)})
                if (n.x() >= 0 && n.y() >= 0 && n.x() < r && n.y() < r)
                    page.setColourAt(n.x() + n.y() * r, kColourWhite);
        }
    }
    return pages;
}

// Drops of three dots falling down every column that has one: the full
// height in the vertical bar, across the band beside it. After R pages each
// drop is back where it started.
std::vector<DotPage> rain(const EffectParameters &p, int r)
{
    Random random(p.seed);
    std::vector<int> start(std::size_t(r), -1);  // the head's row on page 1, -1: no drop
    for (int x = 0; x < r; ++x)
        if (random.below(100) < p.density)
            start[std::size_t(x)] = random.below(r);
    std::vector<DotPage> pages;
    for (int i = 0; i < r; ++i)
        pages.push_back(whitePage(r, [&](int x, int y) {
            if (start[std::size_t(x)] < 0)
                return false;
            const int head = (start[std::size_t(x)] + i * p.speed) % r;
            return (head - y + r) % r < 3;
        }));
    return pages;
}

// A square of dots growing from the centre to the whole cross and back.
std::vector<DotPage> pulse(const EffectParameters &p, int r)
{
    std::vector<DotPage> pages;
    for (int i = 0; i < 2 * p.steps; ++i) {
        const int k = i < p.steps ? i : 2 * p.steps - 1 - i;
        const double reach = (k + 1) * (r / 2.0) / p.steps;
        pages.push_back(whitePage(r, [&](int x, int y) {
            const FromCentre d = fromCentre(x, y, r);
            return std::max(std::abs(d.dx), std::abs(d.dy)) < reach;
        }));
    }
    return pages;
}

// A plus in three sizes: arms 2, 4 and 6 dots thick reaching half, three
// quarters and all of the way to the edges.
DotPage heartbeatPage(int size, int r)
{
    const double thick = 1 + size;
    const double reach = (r / 2.0) * (size + 2) / 4;
    return whitePage(r, [&](int x, int y) {
        const FromCentre d = fromCentre(x, y, r);
        const double ax = std::abs(d.dx);
        const double ay = std::abs(d.dy);
        return (ax < thick && ay < reach) || (ay < thick && ax < reach);
    });
}

// An arm a quarter turn wide, wound `turns` times from the centre to the
// corners of the square, turning once around the centre over the loop.
// Anticlockwise is the mirror image of clockwise.
std::vector<DotPage> spiral(const EffectParameters &p, int r)
{
    constexpr double kTurn = 2 * std::numbers::pi;
    const double farthest = (r / 2.0) * std::numbers::sqrt2;
    std::vector<DotPage> pages;
    for (int i = 0; i < kLoopPages; ++i)
        pages.push_back(whitePage(r, [&](int x, int y) {
            const FromCentre d = fromCentre(p.clockwise ? x : r - 1 - x, y, r);
            // Rows grow downwards, so a growing angle turns clockwise on the cross.
            const double angle = std::atan2(d.dy, d.dx) - kTurn * i / kLoopPages
                                 - kTurn * p.turns * std::hypot(d.dx, d.dy) / farthest;
            const double share = angle / kTurn - std::floor(angle / kTurn);
            return share < 0.25;
        }));
    return pages;
}

// The picture moved one dot per page, what leaves on one side coming back on
// the other; the corners of the picture have no dots and count as dark.
std::vector<DotPage> scroll(const EffectParameters &p, int r)
{
    DotPage picture = p.picture;
    if (picture.dotCount() != r * r)
        picture = DotPage::crossMask(r);
    std::vector<DotPage> pages;
    for (int i = 0; i < r; ++i) {
        DotPage page = DotPage::crossMask(r);
        for (int y = 0; y < r; ++y)
            for (int x = 0; x < r; ++x) {
                int sx = x;
                int sy = y;
                switch (p.direction) {
                case ScrollDirection::Left:
                    sx = (x + i) % r;
                    break;
                case ScrollDirection::Right:
                    sx = (x - i + r) % r;
                    break;
                case ScrollDirection::Up:
                    sy = (y + i) % r;
                    break;
                case ScrollDirection::Down:
                    sy = (y - i + r) % r;
                    break;
                }
                page.setColourAt(x + y * r, picture.colourAt(sx + sy * r));
            }
        pages.push_back(std::move(page));
    }
    return pages;
}

EffectParameters clamped(EffectParameters p)
{
    p.density = std::clamp(p.density, 1, EffectParameters::kMaxDensity);
    p.speed = std::clamp(p.speed, 1, EffectParameters::kMaxSpeed);
    p.steps = std::clamp(p.steps, 2, EffectParameters::kMaxSteps);
    p.turns = std::clamp(p.turns, 1, EffectParameters::kMaxTurns);
    return p;
}

} // namespace

std::optional<Effect> effectByName(const QString &name)
{
    for (const EffectInfo &info : kInfo)
        if (name.compare(QLatin1String(info.name), Qt::CaseInsensitive) == 0)
            return info.effect;
    return std::nullopt;
}

QString effectName(Effect effect)
{
    for (const EffectInfo &info : kInfo)
        if (info.effect == effect)
            return QString::fromLatin1(info.name);
    return {};
}

std::optional<ScrollDirection> scrollDirectionByName(const QString &name)
{
    const std::pair<const char *, ScrollDirection> names[] = {{"left", ScrollDirection::Left},
                                                              {"right", ScrollDirection::Right},
                                                              {"up", ScrollDirection::Up},
                                                              {"down", ScrollDirection::Down}};
    for (auto [text, direction] : names)
        if (name.compare(QLatin1String(text), Qt::CaseInsensitive) == 0)
            return direction;
    return std::nullopt;
}

int effectPageCount(Effect effect, const EffectParameters &parameters, int resolution)
{
    switch (effect) {
    case Effect::Twinkle:
    case Effect::Spiral:
        return kLoopPages;
    case Effect::Rain:
    case Effect::ScrollPicture:
        return resolution;
    case Effect::Pulse:
        return 2 * clamped(parameters).steps;
    case Effect::Heartbeat:
        return int(std::size(kHeartbeatSizes));
    }
    return 0;
}

EffectAnimation effectAnimation(Effect effect, EffectParameters parameters, int r)
{
    const EffectParameters p = clamped(std::move(parameters));
    EffectAnimation animation;
    switch (effect) {
    case Effect::Twinkle:
        animation.pages = twinkle(p, r);
        break;
    case Effect::Rain:
        animation.pages = rain(p, r);
        break;
    case Effect::Pulse:
        animation.pages = pulse(p, r);
        break;
    case Effect::Heartbeat:
        for (int size : kHeartbeatSizes)
            animation.pages.push_back(heartbeatPage(size, r));
        animation.delays.assign(std::begin(kHeartbeatDelays), std::end(kHeartbeatDelays));
        return animation;
    case Effect::Spiral:
        animation.pages = spiral(p, r);
        break;
    case Effect::ScrollPicture:
        animation.pages = scroll(p, r);
        break;
    }
    for (const EffectInfo &info : kInfo)
        if (info.effect == effect)
            animation.delays.assign(animation.pages.size(), info.delayMs);
    return animation;
}

void applyEffect(AnimationStore &store, Effect effect, const EffectParameters &parameters)
{
    EffectAnimation animation = effectAnimation(effect, parameters, store.resolution());
    replaceAnimation(store, std::move(animation.pages), std::move(animation.delays));
}

} // namespace dravelle::editor
