#include "dravelle/editor/effects.h"

#include <gtest/gtest.h>

using namespace dravelle::document;
using namespace dravelle::editor;

namespace {

int at(int x, int y, int r = 48)
{
    return x + y * r;
}

bool lit(const DotPage &page, int x, int y, int r = 48)
{
    return page.colourAt(at(x, y, r)) == kColourWhite;
}

} // namespace

TEST(Effects, PageCountsAt48And64)
{
    EffectParameters p;
    p.steps = 5;
    for (int r : {48, 64}) {
        EXPECT_EQ(effectPageCount(Effect::Twinkle, p, r), 24);
        EXPECT_EQ(effectPageCount(Effect::Rain, p, r), r);
        EXPECT_EQ(effectPageCount(Effect::Pulse, p, r), 10);
        EXPECT_EQ(effectPageCount(Effect::Heartbeat, p, r), 7);
        EXPECT_EQ(effectPageCount(Effect::Spiral, p, r), 24);
        EXPECT_EQ(effectPageCount(Effect::ScrollPicture, p, r), r);
        for (Effect effect : kEffects) {
            const EffectAnimation a = effectAnimation(effect, p, r);
            EXPECT_EQ(int(a.pages.size()), effectPageCount(effect, p, r)) << effectName(effect).toStdString();
            EXPECT_EQ(a.delays.size(), a.pages.size());
            for (const DotPage &page : a.pages)
                EXPECT_EQ(page.dotCount(), r * r);
        }
    }
    p.steps = 500;
    EXPECT_EQ(effectPageCount(Effect::Pulse, p, 64), 2 * EffectParameters::kMaxSteps) << "bounded";
}

// The centre lies between dots 23 and 24: the first page lights the dots
// whose middles are less than 48 / 2 / steps from it in both directions.
TEST(Effects, PulseBreathesFromTheCentre)
{
    EffectParameters p;
    p.steps = 4;
    const EffectAnimation a = effectAnimation(Effect::Pulse, p, 48);
    EXPECT_EQ(a.pages[0].litDotCount(), 12 * 12);
    EXPECT_TRUE(lit(a.pages[0], 18, 29));
    EXPECT_FALSE(lit(a.pages[0], 17, 24));
    EXPECT_EQ(a.pages[3].litDotCount(), 1280) << "the whole cross at the top of the breath";
    EXPECT_EQ(a.pages[4], a.pages[3]);
    EXPECT_EQ(a.pages[7], a.pages[0]);
}

TEST(Effects, HeartbeatBeatsTwiceThenRests)
{
    const EffectAnimation a = effectAnimation(Effect::Heartbeat, {}, 48);
    EXPECT_EQ(a.delays, (std::vector<int>{300, 80, 120, 80, 120, 80, 600}));
    // The small plus: two dots thick, a quarter of the side out from the centre.
    EXPECT_TRUE(lit(a.pages[0], 23, 12));
    EXPECT_FALSE(lit(a.pages[0], 23, 11));
    EXPECT_TRUE(lit(a.pages[0], 12, 24));
    EXPECT_FALSE(lit(a.pages[0], 22, 22));
    // The big one reaches the ends of the arms, six dots thick.
    EXPECT_TRUE(lit(a.pages[2], 0, 21));
    EXPECT_FALSE(lit(a.pages[2], 0, 20));
    EXPECT_EQ(a.pages[2], a.pages[4]);
    EXPECT_EQ(a.pages[0], a.pages[6]);
}

// Every column of the vertical bar has a drop at density 100: three dots on
// every page; at speed 2 the loop repeats after R / 2 pages.
TEST(Effects, RainFallsDownEveryColumn)
{
    EffectParameters p;
    p.density = 100;
    p.speed = 2;
    const EffectAnimation a = effectAnimation(Effect::Rain, p, 64);
    for (int i : {0, 17, 63}) {
        for (int x = 16; x < 48; ++x) {
            int dots = 0;
            for (int y = 0; y < 64; ++y)
                dots += lit(a.pages[std::size_t(i)], x, y, 64) ? 1 : 0;
            EXPECT_EQ(dots, 3) << "page " << i << " column " << x;
        }
    }
    EXPECT_EQ(a.pages[40], a.pages[8]);
    EXPECT_NE(a.pages[1], a.pages[0]);
    // Falling: a dot lit on page 1 with nothing below it is the head, two rows lower on page 2.
    for (int y = 0; y < 61; ++y) {
        if (lit(a.pages[0], 20, y, 64) && !lit(a.pages[0], 20, y + 1, 64)) {
            EXPECT_TRUE(lit(a.pages[1], 20, y + 2, 64)) << y;
        }
    }
}

TEST(Effects, TwinkleIsTheSameForTheSameSeed)
{
    EffectParameters p;
    p.seed = 7;
    const EffectAnimation a = effectAnimation(Effect::Twinkle, p, 48);
    EXPECT_EQ(effectAnimation(Effect::Twinkle, p, 48).pages, a.pages);
    p.seed = 8;
    EXPECT_NE(effectAnimation(Effect::Twinkle, p, 48).pages, a.pages);
    int total = 0;
    for (const DotPage &page : a.pages)
        total += page.litDotCount();
    // 128 stars, each a dot, a plus of up to five and a dot again.
    EXPECT_GT(total, 128 * 3);
    EXPECT_LE(total, 128 * 7);
}

// A quarter turn takes 6 of the 24 pages: the arm's root moves from below
// right of the centre to below left of it (clockwise on the cross).
TEST(Effects, SpiralTurnsItsWay)
{
    EffectParameters p;
    const EffectAnimation a = effectAnimation(Effect::Spiral, p, 48);
    EXPECT_TRUE(lit(a.pages[0], 24, 24));
    EXPECT_FALSE(lit(a.pages[0], 23, 24));
    EXPECT_FALSE(lit(a.pages[0], 24, 23));
    EXPECT_TRUE(lit(a.pages[6], 23, 24));
    EXPECT_FALSE(lit(a.pages[6], 24, 24));
    p.clockwise = false;
    const EffectAnimation back = effectAnimation(Effect::Spiral, p, 48);
    EXPECT_TRUE(lit(back.pages[0], 23, 24));
    EXPECT_TRUE(lit(back.pages[6], 24, 24));
}

TEST(Effects, ScrollPictureWrapsAroundAndIsOneUndoStep)
{
    EffectParameters p;
    p.picture = DotPage::crossMask(48);
    p.picture.setColourAt(at(20, 20), kColourBitGreen);
    const auto page5 = [&p](ScrollDirection direction) {
        p.direction = direction;
        return effectAnimation(Effect::ScrollPicture, p, 48).pages[5];
    };
    EXPECT_EQ(page5(ScrollDirection::Left).colourAt(at(15, 20)), kColourBitGreen);
    EXPECT_EQ(page5(ScrollDirection::Right).colourAt(at(25, 20)), kColourBitGreen);
    EXPECT_EQ(page5(ScrollDirection::Up).colourAt(at(20, 15)), kColourBitGreen);
    EXPECT_EQ(page5(ScrollDirection::Down).litDotCount(), 1);
    p.picture.setColourAt(at(47, 20), kColourBitRed);
    p.direction = ScrollDirection::Right;
    EXPECT_EQ(effectAnimation(Effect::ScrollPicture, p, 48).pages[1].colourAt(at(0, 20)), kColourBitRed);

    AnimationStore store(48);
    store.newAnimation();
    store.workingPage().setColourAt(at(30, 30), kColourBitBlue);
    store.commitWorkingPage();
    p.picture = store.page(1);
    applyEffect(store, Effect::ScrollPicture, p);
    EXPECT_EQ(store.pageCount(), 48);
    EXPECT_EQ(store.page(2).colourAt(at(31, 30)), kColourBitBlue);
    EXPECT_EQ(store.delay(1), 60);
    ASSERT_TRUE(store.undo());
    EXPECT_EQ(store.pageCount(), 1);
    EXPECT_EQ(store.page(1).colourAt(at(30, 30)), kColourBitBlue);
}
