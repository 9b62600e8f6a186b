// Area: platform
#include <gmock/gmock.h>

#include "platform/render/Bitmap.h"

namespace lair::render {
namespace {

TEST(Bitmap, AnAreaIsOpaqueUnlessOnePixelInItIsNot) {
    // Rows of odd lengths, so that a clear pixel may fall in a run of four or in what is left after them.
    Bitmap bitmap(11, 3);
    for (Color& color : bitmap.pixels) color = {10, 20, 30, 255};
    EXPECT_TRUE(bitmap.opaqueIn(0, 0, 11, 3));
    for (const auto& [x, y] : {std::pair{0, 0}, {3, 1}, {7, 2}, {8, 0}, {10, 1}}) {
        Bitmap dented = bitmap;
        dented.at(x, y).a = 254;
        EXPECT_FALSE(dented.opaqueIn(0, 0, 11, 3)) << x << "," << y;
        EXPECT_FALSE(dented.opaqueIn(x, y, 1, 1)) << x << "," << y;
        EXPECT_TRUE(dented.opaqueIn(x + 1, 0, 10 - x, 3)) << "right of " << x << "," << y;
        EXPECT_TRUE(dented.opaqueIn(0, 0, x, 3)) << "left of " << x << "," << y;
    }
}

TEST(Bitmap, ALonePixelKeepsItsColourWhereverItSitsInAClearPicture) {
    // At the edges and inside, so that a row's inked span is right at both of its ends; shrunk and enlarged.
    constexpr Color kInk{200, 40, 10, 255};
    for (const auto& [x, y] : {std::pair{0, 0}, {7, 0}, {0, 5}, {7, 5}, {3, 2}, {4, 3}}) {
        for (const auto& [columns, rows] : {std::pair{4, 3}, {12, 9}}) {
            Bitmap bitmap(8, 6);
            bitmap.at(x, y) = kInk;
            const Bitmap resampled = bitmap.resampled(columns, rows);
            const Color nearest = resampled.at(x * columns / 8, y * rows / 6);
            EXPECT_GT(nearest.a, 0) << x << "," << y << " at " << columns << "x" << rows;
            EXPECT_EQ((Color{nearest.r, nearest.g, nearest.b, 255}), kInk) << x << "," << y << " at " << columns;
            int inked = 0;
            for (const Color color : resampled.pixels) inked += color.a > 0 ? 1 : 0;
            EXPECT_LT(inked, columns * rows / 2) << "the ink stays near " << x << "," << y;
        }
    }
}

TEST(Bitmap, AnOverlayBlendsEachPixelOverWhatIsBelowIt) {
    struct Case {
        Color above, below, expected;
    };
    for (const auto& [above, below, expected] : {
             Case{{255, 0, 0, 255}, {0, 0, 255, 128}, {255, 0, 0, 255}},    // opaque hides
             Case{{255, 0, 0, 0}, {0, 0, 255, 128}, {0, 0, 255, 128}},      // clear leaves
             Case{{255, 0, 0, 0}, {0, 90, 255, 0}, {0, 0, 0, 0}},           // clear on clear has no colour
             Case{{255, 0, 0, 128}, {0, 0, 255, 255}, {128, 0, 127, 255}},  // half over opaque
             Case{{255, 0, 0, 128}, {0, 0, 255, 0}, {255, 0, 0, 128}},      // half over clear
         }) {
        Bitmap bitmap(2, 1);
        bitmap.at(1, 0) = below;
        Bitmap top(1, 1);
        top.at(0, 0) = above;
        bitmap.overlay(top, 1, 0);
        EXPECT_EQ(bitmap.at(1, 0), expected) << int{above.a} << " over " << int{below.a};
        EXPECT_EQ(bitmap.at(0, 0), (Color{0, 0, 0, 0})) << "outside the overlay";
    }
}

}  // namespace
}  // namespace lair::render
