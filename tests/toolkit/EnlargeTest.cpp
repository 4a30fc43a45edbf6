// Whole-number zoom: every pixel becomes a k x k block of its own colour,
// and a zoomed rectangle maps back to the pixels that cover it.
#include "Enlarge.h"

#include <gtest/gtest.h>

TEST(Enlarge, EachPixelBecomesABlockOfItsOwnColour)
{
    // Three by two, with the coloured pixels in opposite corners, so that swapped axes or a wrong
    // row length cannot pass unnoticed.
    Raster small(3, 2, White);
    small.set(0, 0, Red);
    small.set(2, 1, Black);
    for (int zoom : {1, 2, 3}) {
        FrameBuffer source = FrameBuffer::of(small, PixelFormat::Xrgb32);
        // Starts at 1 x 1 on purpose: enlargeBuffer has to give the target its size, which the two
        // asserts on width and height check before any pixel is read.
        FrameBuffer target(1, 1, PixelFormat::Xrgb32);
        enlargeBuffer(source, zoom, target);
        const Raster big = target.toRaster();
        ASSERT_EQ(big.width(), 3 * zoom);
        ASSERT_EQ(big.height(), 2 * zoom);
        for (int y = 0; y < big.height(); ++y)
            for (int x = 0; x < big.width(); ++x)
                ASSERT_EQ(big.at(x, y), small.at(x / zoom, y / zoom)) << zoom << ": " << x << ", " << y;
        EXPECT_EQ(enlargedRaster(small, zoom).at(3 * zoom - 1, 2 * zoom - 1), Black);
    }
}

TEST(Enlarge, AZoomedAreaMapsBackToThePixelsThatCoverIt)
{
    const struct {
        Rect zoomed;
        int zoom;
        Rect cover;
    } cases[] = {
        {{0, 0, 4, 4}, 2, {0, 0, 2, 2}},
        {{1, 1, 2, 2}, 2, {0, 0, 2, 2}},  // straddles four pixels
        {{3, 0, 1, 1}, 2, {1, 0, 1, 1}},
        {{5, 7, 4, 1}, 3, {1, 2, 2, 1}},
        {{0, 0, 873, 489}, 1, {0, 0, 873, 489}},
    };
    // For {5, 7, 4, 1} at zoom 3, columns 5 to 8 fall in source columns 1 to 2 and row 7 in source
    // row 2, hence {1, 2, 2, 1}. Scaled up again, that is {3, 6, 6, 3}: it may exceed the area
    // asked for, but must contain it.
    for (const auto& c : cases) {
        EXPECT_EQ(c.zoomed.unscaledCover(c.zoom), c.cover);
        EXPECT_TRUE(c.cover.scaled(c.zoom).contains(c.zoomed));
    }
}

// The zoomed scene, band by band, is the enlargement of the plain one.
TEST(Enlarge, AZoomedSceneIsTheEnlargementOfThePlainOne)
{
    Scene scene(40, 70);
    Raster dot(3, 3, Red);
    scene.addFrame({5, 60, 3, 3, true, false}, std::make_shared<Picture>(Picture::encode(dot)));
    const Raster want = enlargedRaster(scene.render(), 2);
    FrameBuffer small(1, 1, PixelFormat::Xrgb32);
    FrameBuffer band(1, 1, PixelFormat::Xrgb32);
    Raster got(80, 140, Black);
    // Each call finds in `band` only the pixels of `r`, counted from the band's own corner, while
    // `r` is in zoomed coordinates; hence the offset when copying. The buffer is shared by the
    // calls, so its pixels are taken out here.
    composeZoomed(scene, scene.bounds(), 2, small, band, [&](const Rect& r) {
        const Raster pixels = band.toRaster();
        ASSERT_EQ(pixels.width(), r.width);
        ASSERT_EQ(pixels.height(), r.height);
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x)
                got.set(r.left + x, r.top + y, pixels.at(x, y));
    });
    EXPECT_EQ(got, want);
}
