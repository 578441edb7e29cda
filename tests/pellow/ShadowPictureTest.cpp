#include <gtest/gtest.h>

// A layered window's pixels cannot be read back, so the painter is compiled into the test.
#include "../../core/pellow/ShadowPicture.cpp"  // NOLINT(bugprone-suspicious-include)

namespace {

TEST(ShadowPictureTest, FadesOutwardsFromTheShapeAndIsClearBehindIt) {
    // A window of 100 x 60 whose region is its left 60 pixels; the picture has 8 more on every side.
    const pellow::ShadowLook look{{100, 60}, {{0, 0, 60, 60}}, 8, 150, {0, 2}};
    const SIZE size = look.PictureSize();
    std::vector<std::uint32_t> pixels(static_cast<size_t>(size.cx) * size.cy, 0xFFFFFFFF);
    PaintShadow(look, pixels);
    const auto alpha = [&](int x, int y) { return pixels[y * size.cx + x] >> 24; };

    EXPECT_TRUE(std::ranges::all_of(pixels, [](std::uint32_t pixel) { return (pixel & 0xFFFFFF) == 0; }));
    EXPECT_GT(alpha(7, 38), 20U);
    EXPECT_LE(alpha(0, 38), 1U);
    for (int x = 0; x < 7; ++x) {
        EXPECT_LE(alpha(x, 38), alpha(x + 1, 38));
        EXPECT_EQ(alpha(x, 38), alpha(75 - x, 38));
    }
    EXPECT_EQ(alpha(8, 38), 0U);             // behind the window
    EXPECT_EQ(alpha(108, 38), 0U);           // beside the part that the region cuts away
    EXPECT_GT(alpha(38, 66), alpha(38, 5));  // darker just below the window than just above it
    EXPECT_LT(alpha(7, 5), alpha(38, 5));    // and lighter at a corner
}

}  // namespace
