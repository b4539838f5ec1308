// The compositor draws a frame handed over decoded exactly as it draws the
// same frame decoded from the file, whichever frames a loader kept.

#include "common/gif/gif_compositor.h"

#include "tests/common/gif/gif_test_file.h"

#include <gtest/gtest.h>

using namespace common::gif;
using namespace gif_test;

namespace {

// Frame i's indices as decodeGifFrame hands them out.
std::shared_ptr<const DecodedFrame> decoded(const QByteArray &data, const GifFrameBlock &frame)
{
    auto d = std::make_shared<DecodedFrame>();
    d->width = frame.info.rect.width();
    d->height = frame.info.rect.height();
    d->indices.resize(size_t(d->width * d->height));
    const bool ok = decodeGifFrame(data, frame, d->palette, [&](int y, const quint8 *indices) {
        std::copy_n(indices, d->width, d->indices.begin() + y * d->width);
    });
    return ok ? d : nullptr;
}

} // namespace

TEST(GifCompositor, KeptFramesComposeAsFramesDecodedAgain)
{
    // Rows of different colours, partial and interlaced frames, transparency,
    // both restoring disposals and a frame reaching past the screen.
    Frame stripes = solid(QRect(0, 0, 5, 4), 0);
    for (int i = 0; i < 20; ++i)
        stripes.pixels[size_t(i)] = std::uint8_t(1 + (i / 5 + i) % 6);
    Frame window = solid(QRect(1, 1, 3, 2), 2, 3);
    window.pixels = {2, 7, 4, 1, 7, 6};
    window.transparent = 7;
    Frame tall = solid(QRect(3, 0, 2, 6), 4, 2);
    tall.interlaced = true;
    for (int i = 0; i < 12; ++i)
        tall.pixels[size_t(i)] = std::uint8_t(i % 7);
    Frame local = solid(QRect(0, 2, 4, 2), 1);
    local.localColours = {kBlack, kWhite};
    const QByteArray data = build(5, 4, pureColours(), {stripes, window, tall, local, solid(QRect(2, 1, 1, 1), 5)});
    const GifLayout layout = walkGifBlocks(data);
    ASSERT_EQ(layout.frames.size(), 5u);

    std::vector<std::shared_ptr<const DecodedFrame>> all, some;
    for (size_t i = 0; i < layout.frames.size(); ++i) {
        all.push_back(decoded(data, layout.frames[i]));
        ASSERT_TRUE(all.back());
        some.push_back(i % 2 ? all.back() : nullptr);
    }
    GifCompositor fromFile(data, layout.logicalSize, layout.frames);
    GifCompositor kept(data, layout.logicalSize, layout.frames, all);
    GifCompositor mixed(data, layout.logicalSize, layout.frames, some);
    for (int i : {0, 1, 2, 3, 4, 2, 0, 4}) {
        const QImage expected = fromFile.compose(i);
        EXPECT_EQ(kept.compose(i), expected) << i;
        EXPECT_EQ(mixed.compose(i), expected) << i;
    }
    // Frame 1 leaves its transparent pixels and is undone; frame 3 uses its own table.
    EXPECT_EQ(fromFile.compose(1).pixel(2, 1), fromFile.compose(0).pixel(2, 1));
    EXPECT_EQ(fromFile.compose(3).pixel(1, 3), kWhite);
}
