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

}  // namespace
}  // namespace lair::render
